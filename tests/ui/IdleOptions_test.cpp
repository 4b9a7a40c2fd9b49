/*
 * Checks the idle rows of the settings window: after how many minutes the displays dim, and
 * whether idling dims them or applies a stored scene. start() puts a simulated idle monitor, or
 * none, under the manager and builds the view over it; the tests then choose entries and compare
 * the view with the manager, the store and the idle monitor.
 */
#include "UiFixture.h"
#include "manager/IdleDimming.h"
#include "manager/SceneBook.h"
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
        // The idle monitor has to be in the lab and installed before the manager starts.
        lab->useIdleMonitor(std::move(idle));
        lab->install();
        startManager();
        view = std::make_unique<SettingsView>(*manager);
        settle();
    }
    void TearDown() override {
        // The view was built on a reference to the manager, so it goes before the base class takes
        // the fixture down.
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
    // Setting the index does not count as a user's choice; this signal does.
    Q_EMIT picker()->activated(index);

    EXPECT_EQ(idle->watchedFor(), std::chrono::minutes(5));
    EXPECT_EQ(Store::idleDimMinutes(*lab->services().defaults), 5);
}

TEST_F(IdleOptionsTest, WhileIdleOffersTheShareAndEveryStoredScene) {
    start(std::make_shared<sim::SimIdleMonitor>());
    auto* target = view->findChild<QComboBox*>("idleTarget");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->currentText(), "Dim to 30 % of the level");
    EXPECT_EQ(target->count(), 1);

    SceneBook& book = manager->scenes();
    ASSERT_EQ(book.save("Night", book.everything()), SceneBook::SaveResult::saved);
    ASSERT_EQ(target->count(), 2);
    EXPECT_EQ(target->itemText(1), "Apply “Night”");
    target->setCurrentIndex(1);
    Q_EMIT target->activated(1);
    EXPECT_EQ(manager->idleDimming().scene.get(), "Night");

    // Renamed away, the choice falls back to the share in the row.
    ASSERT_EQ(book.rename("Night", "Late"), SceneBook::EditResult::done);
    EXPECT_EQ(target->currentText(), "Dim to 30 % of the level");
    EXPECT_EQ(target->itemText(1), "Apply “Late”");
}

TEST_F(IdleOptionsTest, WithoutTheSessionsIdleTimeThereIsNoRow) {
    start(nullptr);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(view->findChild<QComboBox*>("idleTarget"), nullptr);
}

} // namespace
} // namespace glowmere::ui
