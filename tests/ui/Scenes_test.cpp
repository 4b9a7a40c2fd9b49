/*
 * Drives scenes, linked brightness, transitions and the schedule through the widgets a user
 * touches: popover, tray menu, save dialog and settings window. The tests click, type or emit a
 * widget's signal, let the loop settle, and then compare the widgets with the manager, the stored
 * defaults or the simulated monitors. Values pass through all these layers, so a check made before
 * settling could see the old state. The fixture starts every test with two basic monitors, Left
 * and Right, next to the lab's built-in display.
 */
#include "PopoverFixture.h"
#include "manager/LinkedBrightness.h"
#include "manager/Pause.h"
#include "manager/SceneBook.h"
#include "manager/ScheduleRunner.h"
#include "manager/Transitions.h"
#include "model/BrightnessSettings.h"
#include "model/SceneStore.h"
#include "support/ScratchFolder.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/controls/ValueSlider.h"
#include "ui/popover/AllDisplaysSlider.h"
#include "ui/popover/ScenesMenu.h"
#include "ui/settings/CitySearch.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/SaveSceneDialog.h"
#include "ui/settings/ScenesSection.h"
#include "ui/settings/ScheduleSection.h"
#include "ui/settings/SettingsView.h"
#include "ui/tray/TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

class ScenesViewTest : public testing::PopoverTest {
protected:
    // The monitors differ in name, so that cards and menu items can be told apart. They must be in
    // place before the manager starts.
    void SetUp() override {
        sim::MonitorSpec left = testing::basicMonitor();
        left.name = "Left";
        sim::MonitorSpec right = testing::basicMonitor();
        right.name = "Right";
        useDisplays({left, right});
        startManager();
    }

    // Goes by way of the popover's own settings button, so the popover is opened first. The
    // reference is valid only as long as the controller keeps its settings view.
    SettingsView& openSettings() {
        open();
        controller->content().settingsButton().click();
        settle();
        return *controller->settingsView();
    }

    // Without a name the first descendant of the type is taken, so a name is needed where several
    // exist. Throwing ends the test with a message where a null pointer would crash it.
    template <typename View> View& find(QWidget& root, const char* name = nullptr) {
        auto* view = name ? root.findChild<View*>(name) : root.findChild<View*>();
        if (view == nullptr) {
            throw std::logic_error(std::string("no view ") + (name ? name : ""));
        }
        return *view;
    }

    // Reads feature 0x10, brightness, from the simulated monitor itself and not from the manager,
    // so it proves that a value really arrived.
    std::uint16_t held(std::size_t index) { return lab->monitor(index).feature(0x10)->current; }
};

TEST_F(ScenesViewTest, TheSharedSliderShowsWhileLinkedAndSetsEveryDisplay) {
    MenuContent& content = open();
    auto& shared = find<AllDisplaysSlider>(content);
    // Linking is off at first, so the slider exists but is hidden; the same widget is looked at
    // again after the switch.
    EXPECT_FALSE(shared.isVisible());

    SettingsView& settings = openSettings();
    find<ToggleSwitch>(settings, "linkBrightness").click();
    settle();
    open();
    EXPECT_TRUE(shared.isVisible());

    QSlider& slider = shared.slider().slider();
    // Pressing, moving and releasing imitates a drag, so that code reacting to the release runs
    // too.
    slider.setSliderDown(true);
    // Multiplied before dividing, so integer division loses nothing early: a maximum of 100 gives
    // 300 / 10 = 30.
    slider.setValue(slider.maximum() * 3 / 10);
    slider.setSliderDown(false);
    settle();
    EXPECT_EQ(held(0), 30);
    EXPECT_EQ(held(1), 30);
    // The built-in display counts from 0 to 1, so 30 percent is 0.3 here and 30 on the monitors.
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.3F);

    // A display's own range, from its settings section.
    QSpinBox& minimum = find<QSpinBox>(*settings.sections().at(1), "rangeMinimum");
    // QSpinBox does not emit editingFinished for a value set in code, so the signal is sent by
    // hand. Only the minimum changes, and the range becomes 50 to 100.
    minimum.setValue(50);
    Q_EMIT minimum.editingFinished();
    settle();
    EXPECT_EQ(manager->linkedBrightness().range(shown(1)->key), (LinkedBrightness::Range{50, 100}));
    testing::saveScreenshot(content, "all-displays", testing::ScreenshotSize::asIs);
}

TEST_F(ScenesViewTest, SavingWithCheckboxesThenApplyingFromTheHeaderMenu) {
    // Two different values, so that a scene mixing up the displays would be noticed.
    shown(0)->set(shown(0)->feature(0x10), 25);
    shown(1)->set(shown(1)->feature(0x10), 35);
    settle();
    SettingsView& settings = openSettings();
    auto& section = find<ScenesSection>(settings);
    EXPECT_TRUE(find<QLabel>(section, "noScenes").isVisibleTo(&section));

    // The dialog is used without exec(), which would block the test in a nested event loop.
    SaveSceneDialog dialog(manager->scenes());
    // Saving with the name still empty must leave the dialog usable and show the error.
    dialog.save();
    EXPECT_TRUE(dialog.errorText().isVisibleTo(&dialog));
    EXPECT_EQ(dialog.errorText().text(), "Type a name for the scene.");
    dialog.nameField().setText("Reading & Writing");
    // Leaves the second display's brightness out of the scene. It is stored as nullopt, which is
    // different from storing 0.
    dialog.checkBox(shown(1)->key, SceneFeature::brightness)->setChecked(false);
    dialog.saveButton().click();
    settle();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto scene = manager->scenes().find("Reading & Writing");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->displays.at(0).brightness, 25);
    EXPECT_EQ(scene->displays.at(1).brightness, std::nullopt);
    // The section was built before the scene existed, so this shows that an open settings window
    // follows the scene book.
    ASSERT_EQ(section.nameFields().size(), 1U);

    // Both displays move away from the saved values; applying the scene must then bring back the
    // first and leave the second.
    shown(0)->set(shown(0)->feature(0x10), 90);
    shown(1)->set(shown(1)->feature(0x10), 90);
    settle();
    MenuContent& content = open();
    auto& button = find<ScenesButton>(content, "scenes");
    EXPECT_TRUE(button.isVisible());
    // The menu is not really opened here, so the signal that comes before showing it is emitted by
    // hand.
    Q_EMIT button.scenesMenu().aboutToShow();
    ASSERT_EQ(button.scenesMenu().actions().size(), 1);
    // In a menu text a single & marks a shortcut letter, so it has to be doubled to appear. The
    // icon text has the mark-up removed again and gives the name as typed.
    EXPECT_EQ(button.scenesMenu().actions().at(0)->text(), "Reading && Writing");
    EXPECT_EQ(button.scenesMenu().actions().at(0)->iconText(), "Reading & Writing");
    button.scenesMenu().actions().at(0)->trigger();
    settle();
    EXPECT_EQ(held(0), 25);
    // Still 90 and not the 35 held while saving, because its box was unchecked.
    EXPECT_EQ(held(1), 90);
}

TEST_F(ScenesViewTest, TheTrayMenuListsTheScenesBetweenTheDisplaysAndTheProgram) {
    shown(0)->set(shown(0)->feature(0x10), 15);
    settle();
    // Saved while Left is at 15. Left then goes to 80, so applying the scene makes a visible
    // difference.
    manager->scenes().save("Low", manager->scenes().everything());
    shown(0)->set(shown(0)->feature(0x10), 80);
    settle();
    TrayMenu* menu = build().trayMenu();
    ASSERT_NE(menu, nullptr);
    // The items are made on rebuild, so it has to run before the actions are read.
    menu->rebuild();
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        items.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    }
    EXPECT_THAT(items,
                ElementsAre("Open Glowmere", "---", "Left   80%", "Right   50%",
                            "Built-in Display   50%", "---", "Low", "---", "Settings…", "Quit"));

    // Separators count as actions: 0 is "Open Glowmere", 1 a separator, 2 to 4 the displays, 5 a
    // separator and 6 "Low".
    menu->actions().at(6)->trigger();
    settle();
    EXPECT_EQ(held(0), 15);
}

TEST_F(ScenesViewTest, TheTrayMenuPausesTheScheduleAndResumesIt) {
    const auto items = [](QMenu& menu) {
        std::vector<std::string> texts;
        for (const QAction* action : menu.actions()) {
            texts.push_back(action->isSeparator() ? "---" : action->text().toStdString());
        }
        return texts;
    };
    TrayMenu* menu = build().trayMenu();
    ASSERT_NE(menu, nullptr);
    menu->rebuild();
    EXPECT_THAT(items(*menu), ::testing::Not(::testing::Contains("Pause for an Hour")))
        << "nothing to pause without schedule entries or the light followed";

    manager->scenes().save("Low", manager->scenes().everything());
    // One entry is enough to give the menu something to pause. It names the scene saved just
    // before.
    manager->schedules().schedule = Schedule{std::nullopt, {{ScheduleEntry::Kind::time, 0, "Low"}}};
    menu->rebuild();
    EXPECT_THAT(items(*menu), ElementsAre("Open Glowmere", "---", "Left   50%", "Right   50%",
                                          "Built-in Display   50%", "---", "Low", "---",
                                          "Pause for an Hour", "Pause until Tomorrow",
                                          "Pause until Resumed", "---", "Settings…", "Quit"));
    // Index 10 is "Pause until Resumed", after "Low" at 6, a separator at 7 and the two timed
    // pauses at 8 and 9.
    menu->actions().at(10)->trigger();
    menu->rebuild();
    EXPECT_THAT(items(*menu), ::testing::IsSupersetOf(
                                  {"Paused until resumed", "Resume Schedule and Ambient Light"}));
    EXPECT_TRUE(manager->pause().holds());
    // After the rebuild the state line stands at 8 and the resume item at 9, where "Pause until
    // Tomorrow" was before. Without that rebuild the index would pick the wrong action.
    menu->actions().at(9)->trigger();
    EXPECT_FALSE(manager->pause().holds());
    // Without entries the schedule stops looking at the clock.
    manager->schedules().schedule = Schedule{};
}

TEST_F(ScenesViewTest, RenamingAndDeletingInTheSettings) {
    manager->scenes().save("Day", manager->scenes().everything());
    manager->scenes().save("Night", manager->scenes().everything());
    SettingsView& settings = openSettings();
    auto& section = find<ScenesSection>(settings);
    ASSERT_EQ(section.nameFields().size(), 2U);

    QLineEdit& day = *section.nameFields().at(0);
    // "Night" is taken by the other scene, so the rename must be refused and both names kept.
    day.setText("Night");
    Q_EMIT day.editingFinished();
    settle();
    EXPECT_EQ(section.errorText().text(), "Another scene has that name.");
    EXPECT_THAT(manager->scenes().list(), ElementsAre("Day", "Night"));

    // Fetched again and not reused, since the section may have made new rows after the refused
    // rename.
    QLineEdit& renamed = *section.nameFields().at(0);
    renamed.setText("Morning");
    Q_EMIT renamed.editingFinished();
    settle();
    EXPECT_THAT(manager->scenes().list(), ElementsAre("Morning", "Night"));

    QList<QPushButton*> buttons;
    for (QPushButton* button : section.findChildren<QPushButton*>("deleteScene")) {
        // Only buttons directly inside a scene's row count, so others of the same object name in
        // the section are passed over.
        if (button->parentWidget()->objectName() == "sceneRow") {
            buttons.push_back(button);
        }
    }
    ASSERT_EQ(buttons.size(), 2);
    // The second button belongs to "Night", as the rows follow the order of the list.
    buttons.at(1)->click();
    settle();
    EXPECT_THAT(manager->scenes().list(), ElementsAre("Morning"));
    // The stored scenes are read back too, so a deletion made only in memory would fail.
    EXPECT_EQ(Store::scenes(*lab->services().defaults).size(), 1U);
}

TEST_F(ScenesViewTest, TheTransitionTimeIsChosenInTheGeneralSection) {
    SettingsView& settings = openSettings();
    auto& picker = find<QComboBox>(settings, "transitionTime");
    EXPECT_EQ(picker.currentText(), "Instant");

    // From the keyboard: one down is half a second, End the longest.
    QTest::keyClick(&picker, Qt::Key_Down);
    // No settling is needed: the picker sets the time as the key is handled.
    EXPECT_EQ(manager->transitions().time.get(), 500ms);
    QTest::keyClick(&picker, Qt::Key_End);
    EXPECT_EQ(picker.currentText(), "10 s");
    EXPECT_EQ(manager->transitions().time.get(), 10s);
    EXPECT_EQ(Store::transitionTime(*lab->services().defaults), 10s);

    // A time set elsewhere shows, one the list lacks too.
    manager->transitions().time = 2s;
    EXPECT_EQ(picker.currentText(), "2 s");
    // 1.5 s is not among the offered times, yet the picker must show it and not keep the previous
    // text.
    manager->transitions().time = 1500ms;
    EXPECT_EQ(picker.currentText(), "1.5 s");
}

TEST_F(ScenesViewTest, ACityFoundByAFewLettersSetsThePlaceFromTheKeyboard) {
    const testing::ScratchFolder zones("glowmere-city-search");
    // Coordinates are in degrees and minutes: +4723 is 47 + 23/60 = 47.3833 and +00832 is 8 +
    // 32/60 = 8.5333, the values expected below.
    zones.write("zone1970.tab", "CH,DE,LI\t+4723+00832\tEurope/Zurich\tSwiss time\n"
                                "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n"
                                "PT\t+3843-00908\tEurope/Lisbon\tPortugal (mainland)\n");
    ::setenv("TZDIR", zones.path().c_str(), 1);
    // Opened only after TZDIR points to the scratch folder, so that the search reads these three
    // zones and not the system's.
    SettingsView& settings = openSettings();
    auto& schedule = find<ScheduleSection>(settings);
    CitySearch& search = schedule.citySearch();
    const auto labelOf = [&settings](const QWidget& field) {
        for (const QLabel* label : settings.findChildren<QLabel*>()) {
            // A label's buddy is the field it names, for keyboard and screen reader alike. An
            // empty string comes back if no label has this field.
            if (label->buddy() == &field) {
                return label->text();
            }
        }
        return QString();
    };
    // Typed key by key, letters with accents too (which QTest::keyClicks
    // takes only in ASCII); Qt's keys of Latin-1 letters are their capitals.
    const auto type = [&search](const QString& text) {
        for (const QChar letter : text) {
            const int key = letter.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(&search.field(), &press);
            QApplication::sendEvent(&search.field(), &release);
        }
    };
    EXPECT_EQ(labelOf(search.field()), "Find a city");
    EXPECT_EQ(search.field().accessibleName(), "Find a city");
    EXPECT_EQ(search.matches().accessibleName(), "Matching cities");
    EXPECT_FALSE(search.matches().isVisibleTo(&settings));

    // The accent is typed though the zone's name has none, so the match has to ignore accents as
    // well as case.
    type("zü");
    ASSERT_TRUE(search.matches().isVisibleTo(&settings));
    ASSERT_EQ(search.matches().count(), 1);
    EXPECT_EQ(search.matches().item(0)->text(), "Zurich — Europe/Zurich");
    // Down in the field moves into the list and selects its first row; Return is then sent to the
    // list and no longer to the field.
    QTest::keyClick(&search.field(), Qt::Key_Down);
    EXPECT_EQ(search.matches().currentRow(), 0);
    QTest::keyClick(&search.matches(), Qt::Key_Return);
    testing::settleWidgets();

    const Schedule& chosen = manager->schedules().schedule.get();
    ASSERT_TRUE(chosen.location);
    // The tolerance of 0.0001 degrees absorbs the rounding of 23/60 and 32/60 to four decimals.
    EXPECT_NEAR(chosen.location->latitude, 47.3833, 1e-4);
    EXPECT_NEAR(chosen.location->longitude, 8.5333, 1e-4);
    EXPECT_EQ(chosen.city, "Zurich");
    EXPECT_EQ(Store::schedule(*lab->services().defaults), chosen);
    EXPECT_EQ(schedule.placeSource().text(), "Zurich, chosen");
    EXPECT_TRUE(schedule.placeSource().isVisibleTo(&settings));
    // Only the first six characters are compared, so the number of decimals shown does not matter.
    EXPECT_EQ(schedule.latitude().text().left(6), "47.383");
    // Choosing a city also resets the search: the field is emptied and the list hidden.
    EXPECT_TRUE(search.field().text().isEmpty());
    EXPECT_FALSE(search.matches().isVisibleTo(&settings));

    // Return in the field takes the first match; accents typed or not.
    type("SÃO");
    // No row was selected with Down this time. The city's name comes from the zone's last part,
    // with the underscore turned into a space.
    QTest::keyClick(&search.field(), Qt::Key_Return);
    EXPECT_EQ(manager->schedules().schedule.get().city, "Sao Paulo");
    EXPECT_EQ(schedule.placeSource().text(), "Sao Paulo, chosen");

    // No zone here matches these letters, so the notice takes the place of the list; clearing the
    // field removes it.
    type("qx");
    EXPECT_TRUE(search.noMatch().isVisibleTo(&settings));
    EXPECT_FALSE(search.matches().isVisibleTo(&settings));
    search.field().clear();
    EXPECT_FALSE(search.noMatch().isVisibleTo(&settings));

    // A place typed in is nobody's city.
    schedule.latitude().setText("-23.6");
    Q_EMIT schedule.latitude().editingFinished();
    // The city's name is dropped as soon as a coordinate is edited, otherwise it would stand
    // beside a place it does not belong to.
    EXPECT_EQ(manager->schedules().schedule.get().city, "");
    EXPECT_FALSE(schedule.placeSource().isVisibleTo(&settings));
    ::unsetenv("TZDIR");
}

TEST_F(ScenesViewTest, TheScheduleSaysWhyASunsetIsSkippedInTheArcticSummer) {
    manager->scenes().save("Evening", manager->scenes().everything());
    // Shifting by the difference sets the wall clock to midnight UTC of 21 June 2026, whatever it
    // showed before.
    clock.shiftWall(std::chrono::sys_days{std::chrono::year{2026} / 6 / 21} - clock.wallNow());
    SettingsView& settings = openSettings();
    auto& schedule = find<ScheduleSection>(settings);
    // The comma is deliberate: a decimal comma and a decimal point must both be read, giving 69.65
    // and 18.96. At this latitude the midsummer sun stays up.
    schedule.latitude().setText("69,65");
    // One signal after both fields are filled is enough, as latitude and longitude are stored
    // together.
    schedule.longitude().setText("18.96");
    Q_EMIT schedule.longitude().editingFinished();
    schedule.addButton().click();
    // From here the schedule looks at the clock every minute: the loop is
    // only run until idle.
    const auto settleNow = [this] {
        // With a look due every minute there is always another timer waiting, so waiting for none
        // to be left would not end.
        loop.runUntilIdle();
        testing::settleWidgets();
    };
    settleNow();
    ASSERT_EQ(schedule.entryRows().size(), 1U);

    auto& kind = find<QComboBox>(*schedule.entryRows().at(0), "kind");
    // Index 2 is sunset. Setting the index in code does not emit activated, which QComboBox keeps
    // for choices by the user, so it is sent by hand.
    kind.setCurrentIndex(2);
    Q_EMIT kind.activated(2);
    settleNow();

    const Schedule& stored = manager->schedules().schedule.get();
    ASSERT_EQ(stored.entries.size(), 1U);
    EXPECT_EQ(stored.entries[0].kind, ScheduleEntry::Kind::sunset);
    // The new entry took the only scene there is without its being picked.
    EXPECT_EQ(stored.entries[0].scene, "Evening");
    EXPECT_EQ(stored.location, (GeoLocation{69.65, 18.96}));
    ASSERT_EQ(schedule.entryRows().size(), 1U);
    // The row is looked up again, as changing the kind may have replaced it.
    EXPECT_EQ(find<QLabel>(*schedule.entryRows().at(0), "skipReason").text(),
              "Skipped today: the sun does not set at this place.");
    EXPECT_EQ(Store::schedule(*lab->services().defaults), stored);

    // Latitudes end at 90 degrees, so 95 must bring up the error.
    schedule.latitude().setText("95");
    Q_EMIT schedule.latitude().editingFinished();
    EXPECT_TRUE(schedule.placeError().isVisibleTo(&schedule));
    testing::saveScreenshot(*controller->settingsWindow(), "settings-scenes");
    // An empty schedule ends the looks at the clock before the fixture is torn down.
    manager->schedules().schedule = Schedule{};
}

} // namespace
} // namespace glowmere::ui
