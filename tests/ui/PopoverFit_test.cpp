/*
 * Lays out the popover and its cards over simulated monitors and measures the widgets, to check
 * that nothing is cut off, overlaps or leaves its container. One suite varies the number of
 * inputs, one the height of the screen and one the length of the monitors' names. Each test sets
 * up its displays, starts the manager and lets the layout settle before it measures. Rectangles
 * are first mapped into one common ancestor, since a widget's own geometry is relative to its
 * direct parent.
 */
#include "PopoverFixture.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/CardHeader.h"
#include "ui/cards/MoreSettings.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <fmt/format.h>
#include <string>

namespace glowmere::ui {
namespace {

class PopoverFitTest : public testing::PopoverTest {
protected:
    // A monitor offering the first `count` of six inputs, showing the first.
    static sim::MonitorSpec monitorWithInputs(std::size_t count) {
        // The order matters: a count of 3 offers 0F, 11 and 12, and the first code is also the one
        // the monitor reports as current.
        static constexpr std::uint16_t codes[] = {0x0F, 0x11, 0x12, 0x1B, 0x10, 0x13};
        std::string list;
        // The count must not exceed six, the length of the array. Codes are parted by single
        // spaces with none in front, so 3 gives "0F 11 12".
        for (std::size_t i = 0; i < count; ++i) {
            list += fmt::format("{}{:02X}", i == 0 ? "" : " ", codes[i]);
        }
        sim::MonitorSpec monitor = testing::fullMonitor();
        // The list goes into the brackets after 60, so the capabilities offer exactly the inputs
        // asked for; the remaining features stay the same for every count.
        monitor.capabilities =
            "(prot(monitor)vcp(10 12 60(" + list + ") 62 8D(01 02) AE D6(01 04))mccs_ver(2.2))";
        monitor.vcp[0x60] = {true, codes[0], 0x1B, 0};
        return monitor;
    }

    // The card must be an ancestor of the widget, as mapTo requires. The result is in the card's
    // coordinates, so rectangles of widgets at different depths can be compared.
    static QRect inCard(const QWidget& widget, const QWidget& card) {
        return QRect(widget.mapTo(&card, QPoint(0, 0)), widget.size());
    }
};

TEST_F(PopoverFitTest, EveryInputShowsWholeInTheGridAboveTheFurtherSettings) {
    for (std::size_t count = 1; count <= 6; ++count) {
        SCOPED_TRACE(fmt::format("{} inputs", count));
        // The controller holds on to the manager it was built with, so it goes first. Both are
        // built anew for each count.
        controller.reset();
        manager.reset();
        useDisplays({monitorWithInputs(count)});
        startManager();
        open();
        auto& card = listedView<ExternalCard>(0);
        InputPicker* picker = card.controls().inputs();
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->buttons().size(), count);
        // Taken after open() has settled the layout; earlier the picker would not have its final
        // size.
        const QRect grid = inCard(*picker, card);
        MoreSettings* more = card.controls().moreSettings();
        ASSERT_NE(more, nullptr);
        EXPECT_LE(grid.bottom(), inCard(*more, card).top());
        for (InputButton* button : picker->buttons()) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->isVisibleTo(&card));
            // QRect::contains accepts shared edges, so a button may fill the grid right up to its
            // border.
            EXPECT_TRUE(grid.contains(inCard(*button, card))) << "outside the grid";
            // Shown whole, the selected one in its heavier face too.
            const auto* title = button->findChild<QLabel*>("title");
            // The label's text is compared with the button's full text, so a title shortened with
            // an ellipsis fails here.
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), button->text());
        }
    }
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

class SmallScreenTest : public testing::CardTest {};

TEST_F(SmallScreenTest, ThePopoverStaysOnTheScreenAndItsEndScrollsIntoSight) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor(), testing::fullMonitor()});
    startManager();
    // The same three monitors are shown on ever lower screens, with a new MenuContent each time,
    // so no scroll position or size carries over.
    for (const double screen : {700.0, 400.0, 300.0}) {
        SCOPED_TRACE(screen);
        MenuContent::Callbacks callbacks;
        callbacks.screenHeight = [screen] { return screen; };
        MenuContent content(*manager, callbacks);
        // A long error takes room from the list, not from the screen.
        manager->lastError.set("A long error that wraps over a few lines of the popover, as "
                               "errors naming a monitor with a long name do now and then.");
        // The size is set twice: once to show the content at all, and again after settling,
        // because wrapped text and loaded cards can change the ideal size.
        content.resize(content.idealSize());
        content.show();
        settle();
        content.resize(content.idealSize());
        settle();
        EXPECT_LE(content.height(), screen);

        QScrollArea& list = content.listArea();
        // Without an overflowing list the scrolling below would prove nothing, so the test stops
        // here if everything fits.
        ASSERT_GT(list.verticalScrollBar()->maximum(), 0);
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
        settle();
        QWidget* last = content.listedViews().back();
        // Mapped to the viewport, the position includes the scroll offset: a card still below the
        // visible part would have a bottom beyond the viewport's height.
        const QRect lastInView(last->mapTo(list.viewport(), QPoint()), last->size());
        EXPECT_TRUE(list.viewport()->rect().contains(lastInView))
            << "last card ends at " << lastInView.bottom() << " of " << list.viewport()->height();
        // The cards keep clear of the scroll bar.
        EXPECT_LE(last->mapTo(&list, QPoint(last->width(), 0)).x(),
                  list.verticalScrollBar()->mapTo(&list, QPoint()).x() - 4);
        // The quit button stands for the footer, which lies outside the scrolled list and must
        // stay in sight however low the screen is.
        const QRect footer(content.quitButton().mapTo(&content, QPoint()),
                           content.quitButton().size());
        EXPECT_TRUE(content.rect().contains(footer));
        // The error belongs to the manager, which outlives this content, so it is cleared before
        // the next round.
        manager->lastError.set(std::nullopt);
    }
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

class LongNameTest : public testing::PopoverTest {};

TEST_F(LongNameTest, ALongNameIsCutAndEveryControlOfEveryCardStaysInThePopover) {
    const std::string longName = "Conference Room Ultrawide Display North 4";
    std::vector<sim::MonitorSpec> monitors;
    for (std::uint32_t index = 0; index < 6; ++index) {
        sim::MonitorSpec monitor = testing::fullMonitor();
        // The first 39 characters end with "North", so the names run from "…North0" to "…North5":
        // alike up to the last character, which is the part that gets cut.
        monitor.name = longName.substr(0, 39) + std::to_string(index);
        // Distinct serials, 5000 to 5005, tell apart monitors that are otherwise equal but for the
        // name.
        monitor.serial = 5000 + index;
        monitors.push_back(monitor);
    }
    useDisplays(monitors);
    startManager();
    open();
    const QWidget& popover = controller->popover();
    // Six external cards and one further view; the loop below looks at the six, which come first.
    ASSERT_EQ(listed().size(), 7U);
    for (std::size_t index = 0; index < 6; ++index) {
        auto& card = listedView<ExternalCard>(index);
        SCOPED_TRACE(card.display()->name);
        ASSERT_TRUE(card.controls().isVisible());
        const auto* title = card.header().findChild<QLabel*>("title");
        ASSERT_NE(title, nullptr);
        // U+2026 is the ellipsis. The label is shortened, while the tooltip and the header's
        // title() still give the whole name.
        EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
        EXPECT_EQ(title->toolTip().toStdString(), card.display()->name);
        EXPECT_EQ(card.header().title().toStdString(), card.display()->name);
        const int left = card.mapTo(&popover, QPoint()).x();
        EXPECT_GE(left, 0);
        EXPECT_LE(left + card.width(), popover.width());
        for (const QWidget* part : card.findChildren<QWidget*>()) {
            // Hidden parts may have stale geometry, so only those that would show with the card
            // are measured.
            if (!part->isVisibleTo(&card)) {
                continue;
            }
            const QRect area(part->mapTo(&card, QPoint()), part->size());
            EXPECT_GE(area.left(), 0)
                << part->metaObject()->className() << " " << part->objectName().toStdString();
            // QRect::right() is left + width - 1, so in a card 300 wide the last column allowed is
            // 299.
            EXPECT_LE(area.right(), card.width() - 1)
                << part->metaObject()->className() << " " << part->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace glowmere::ui
