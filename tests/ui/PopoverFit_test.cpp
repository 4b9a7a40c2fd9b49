#include "PopoverFixture.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/MoreSettings.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"

#include <QLabel>
#include <fmt/format.h>
#include <string>

namespace glowmere::ui {
namespace {

class PopoverFitTest : public testing::PopoverTest {
protected:
    // A monitor offering the first `count` of six inputs, showing the first.
    static sim::MonitorSpec monitorWithInputs(std::size_t count) {
        static constexpr std::uint16_t codes[] = {0x0F, 0x11, 0x12, 0x1B, 0x10, 0x13};
        std::string list;
        for (std::size_t i = 0; i < count; ++i) {
            list += fmt::format("{}{:02X}", i == 0 ? "" : " ", codes[i]);
        }
        sim::MonitorSpec monitor = testing::fullMonitor();
        monitor.capabilities =
            "(prot(monitor)vcp(10 12 60(" + list + ") 62 8D(01 02) AE D6(01 04))mccs_ver(2.2))";
        monitor.vcp[0x60] = {true, codes[0], 0x1B, 0};
        return monitor;
    }

    static QRect inCard(const QWidget& widget, const QWidget& card) {
        return QRect(widget.mapTo(&card, QPoint(0, 0)), widget.size());
    }
};

TEST_F(PopoverFitTest, EveryInputShowsWholeInTheGridAboveTheFurtherSettings) {
    for (std::size_t count = 1; count <= 6; ++count) {
        SCOPED_TRACE(fmt::format("{} inputs", count));
        controller.reset();
        manager.reset();
        useDisplays({monitorWithInputs(count)});
        startManager();
        open();
        auto& card = listedView<ExternalCard>(0);
        InputPicker* picker = card.controls().inputs();
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->buttons().size(), count);
        const QRect grid = inCard(*picker, card);
        MoreSettings* more = card.controls().moreSettings();
        ASSERT_NE(more, nullptr);
        EXPECT_LE(grid.bottom(), inCard(*more, card).top());
        for (InputButton* button : picker->buttons()) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->isVisibleTo(&card));
            EXPECT_TRUE(grid.contains(inCard(*button, card))) << "outside the grid";
            // Shown whole, the selected one in its heavier face too.
            const auto* title = button->findChild<QLabel*>("title");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), button->text());
        }
    }
}

} // namespace
} // namespace glowmere::ui
