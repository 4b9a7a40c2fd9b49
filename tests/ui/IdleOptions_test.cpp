#include "UiFixture.h"
#include "manager/IdleDimming.h"
#include "model/IdleSettings.h"
#include "platform/sim/SimIdleMonitor.h"
#include "ui/settings/SettingsView.h"

#include <QComboBox>

namespace glowmere::ui {
namespace {

class IdleOptionsTest : public testing::CardTest {
protected:
    void start(std::shared_ptr<IdleMonitor> idle) {
        useDisplays({testing::basicMonitor()});
        lab->useIdleMonitor(std::move(idle));
        lab->install();
        startManager();
        view = std::make_unique<SettingsView>(*manager);
        settle();
    }
    void TearDown() override {
        view.reset();
        CardTest::TearDown();
    }
    QComboBox* picker() const { return view->findChild<QComboBox*>("dimWhenIdle"); }

    std::unique_ptr<SettingsView> view;
};

TEST_F(IdleOptionsTest, DimWhenIdleStartsAtNeverAndWatchesTheChosenMinutes) {
    const auto idle = std::make_shared<sim::SimIdleMonitor>();
    start(idle);
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->currentText(), "Never");
    EXPECT_EQ(idle->watchedFor(), std::nullopt);

    const int index = picker()->findText("After 5 min");
    ASSERT_GE(index, 0);
    picker()->setCurrentIndex(index);
    Q_EMIT picker()->activated(index);

    EXPECT_EQ(idle->watchedFor(), std::chrono::minutes(5));
    EXPECT_EQ(Store::idleDimMinutes(*lab->services().defaults), 5);
}

TEST_F(IdleOptionsTest, WithoutTheSessionsIdleTimeThereIsNoRow) {
    start(nullptr);
    EXPECT_EQ(picker(), nullptr);
}

} // namespace
} // namespace glowmere::ui
