/*
 * Drives the settings view through its widgets and checks that each edit arrives where it belongs:
 * in the display's model, the popover's card, the stored settings or the autostart entry. A test
 * sets up displays, starts the manager, opens the settings, then clicks, types or picks and lets
 * the loop settle before reading the result. Replacements for the settings store or the login item
 * are installed before the manager starts. Later tests cover a model rebuilt by a refresh,
 * accessible names, and the drawing of one button compared pixel by pixel.
 */
#include "PopoverFixture.h"
#include "model/Store.h"
#include "platform/linux/session/AutostartLoginItem.h"
#include "platform/seam/Platform.h"
#include "platform/store/FileDefaults.h"
#include "support/ScratchFolder.h"
#include "ui/cards/CardControls.h"
#include "ui/controls/BusyIndicator.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/InputSettingsRow.h"
#include "ui/settings/SettingsView.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Adds a settings file, a replaceable login item and a few lookups to the popover fixture. Tests
// that need neither the file nor the item leave those helpers alone and run on what the lab
// provides.
class SettingsViewTest : public testing::PopoverTest {
protected:
    // The settings in a real settings file, with its gathered writes on the
    // loop, as in the program.
    void keepSettingsInAFile() {
        settings = std::make_shared<FileDefaults>(folder.path() / "defaults.json", clock);
        // Delayed writes are handed to the fixture's loop, so they wait until that loop runs them
        // or flush() is called. The job captures the fixture itself and must not be scheduled
        // after it is gone.
        settings->setScheduler(
            [this](Duration delay, std::function<void()> job) { loop.postAfter(delay, job); });
        lab->useDefaults(settings);
        lab->install();
    }
    void useLoginItem(std::shared_ptr<LoginItem> item) {
        lab->useLoginItem(std::move(item));
        lab->install();
    }

    // The settings button sits in the popover's content, so the popover has to be opened first.
    // The returned reference belongs to the controller's view; tests keep using it after showing
    // the popover again.
    SettingsView& openSettings() {
        open();
        controller->content().settingsButton().click();
        settle();
        return *controller->settingsView();
    }

    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by a user, so
    // the signal is sent by hand to act like a real pick. The title must match exactly. A missing
    // title fails the test but returns only from this helper, and the caller carries on.
    static void choose(QComboBox& picker, const QString& title) {
        const int index = picker.findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        picker.setCurrentIndex(index);
        Q_EMIT picker.activated(index);
    }
    // Compares the whole text and gives null when no item has it. Tests use the null to show that
    // an input is not on offer, and must rule it out before triggering an item.
    static QAction* menuItem(QMenu& menu, const QString& title) {
        for (QAction* action : menu.actions()) {
            if (action->text() == title) {
                return action;
            }
        }
        return nullptr;
    }
    // Keeps the order of the section's rows, so a comparison with ElementsAre also checks where an
    // added input lands.
    static std::vector<std::uint16_t> rowInputs(const DisplaySettings& section) {
        std::vector<std::uint16_t> inputs;
        for (const InputSettingsRow* row : section.inputRows()) {
            inputs.push_back(row->input());
        }
        return inputs;
    }
    // The titles of the input grid in the popover's card of the display.
    std::vector<std::string> gridTitles(std::size_t card) {
        std::vector<std::string> titles;
        for (const InputButton* button :
             listedView<ExternalCard>(card).controls().inputs()->buttons()) {
            titles.push_back(button->state().title);
        }
        return titles;
    }

    // The settings file and the login item's config folders all live under this folder, which
    // keeps the tests away from the user's own files.
    testing::ScratchFolder folder{"glowmere-settings-view"};
    std::shared_ptr<FileDefaults> settings;
};

// Makes one edit in each kind of field, checks the model and the popover, then quits and reads
// everything back through a second settings object. What it finds at the end can therefore only
// have come from the file.
TEST_F(SettingsViewTest, EditsReachThePopoverAtOnceAndTheSettingsFileByTheEnd) {
    useDisplays({testing::fullMonitor()});
    keepSettingsInAFile();
    startManager();
    SettingsView& view = openSettings();
    ASSERT_EQ(view.sections().size(), 1U);
    DisplaySettings& section = *view.sections().front();
    const auto model = section.display();
    EXPECT_EQ(section.heading()->text(), "Studio Display");
    EXPECT_THAT(rowInputs(section), ElementsAre(0x0F, 0x11, 0x1B));
    EXPECT_EQ(section.inputRow(0x11)->standardName().text(), "HDMI 1");
    EXPECT_EQ(section.inputRow(0x11)->nickname().placeholderText(), "Nickname (e.g. Windows PC)");
    EXPECT_EQ(section.inputRow(0x11)->removeButton().toolTip(), "Remove this input");

    QLineEdit& nickname = section.inputRow(0x11)->nickname();
    QTest::keyClicks(&nickname, "Windows PC");
    section.inputRow(0x1B)->shownSwitch().click();
    choose(section.macInputPicker(), "DisplayPort 1");
    // This title exists only because the nickname typed above has already renamed input 0x11 in
    // the picker. Choosing before typing would find no such entry.
    choose(section.focusInputPicker(), "Windows PC");
    choose(section.controlModePicker(), "Software");
    settle();

    EXPECT_EQ(model->inputAliases.get(),
              (std::map<std::uint16_t, std::string>{{0x11, "Windows PC"}}));
    EXPECT_EQ(model->hiddenInputs.get(), std::set<std::uint16_t>{0x1B});
    EXPECT_EQ(model->macInput.get(), 0x0F);
    EXPECT_EQ(model->focusInput.get(), 0x11);
    EXPECT_EQ(model->controlMode.get(), ControlMode::software);
    // The popover shows the nickname and leaves the hidden input out.
    open();
    EXPECT_THAT(gridTitles(0), ElementsAre("DisplayPort 1", "Windows PC"));

    // Clearing the field takes the nickname away; "Not sure" stores nothing.
    controller->content().settingsButton().click();
    // The field is the one taken before the popover was shown again, so this relies on the row not
    // having been rebuilt in between.
    nickname.selectAll();
    QTest::keyClick(&nickname, Qt::Key_Backspace);
    QTest::keyClicks(&nickname, "Work");
    choose(section.macInputPicker(), "Not sure");
    EXPECT_EQ(model->inputAliases.get(), (std::map<std::uint16_t, std::string>{{0x11, "Work"}}));
    EXPECT_EQ(model->macInput.get(), std::nullopt);
    // Puts a value back after "Not sure" had cleared it, so that the file has a Mac input, 0x0F,
    // to be checked after reopening.
    choose(section.macInputPicker(), "DisplayPort 1");

    // "Quit", and the end of the run writes what is still waiting.
    quit = [] { QCoreApplication::quit(); };
    // The click is queued because exec() blocks, and a quit() called before the loop runs would
    // have no effect. Tying the job to the view drops it if the view is destroyed first.
    QTimer::singleShot(0, &view, [this] {
        open();
        controller->content().quitButton().click();
    });
    ASSERT_EQ(QCoreApplication::exec(), 0);
    // Has to come before the file is opened a second time, or an edit still waiting for its
    // delayed write would be missing there.
    settings->flush();

    const auto reopened = std::make_shared<FileDefaults>(settings->path(), clock);
    EXPECT_EQ(reopened->values(), settings->values());
    // From here on the store's lookups go to the reopened settings instead of the object that took
    // the edits.
    lab->useDefaults(reopened);
    lab->install();
    const std::string& key = model->key;
    EXPECT_EQ(Store::inputAliases(*lab->services().defaults, key),
              (std::map<std::uint16_t, std::string>{{0x11, "Work"}}));
    EXPECT_EQ(Store::hiddenInputs(*lab->services().defaults, key), std::set<std::uint16_t>{0x1B});
    EXPECT_EQ(Store::macInput(*lab->services().defaults, key), 0x0F);
    EXPECT_EQ(Store::focusInput(*lab->services().defaults, key), 0x11);
    EXPECT_EQ(Store::controlModeText(*lab->services().defaults, key), "software");
}

TEST_F(SettingsViewTest, AddingRemovingAndRestoringInputs) {
    useDisplays({testing::fullMonitor()});
    startManager();
    SettingsView& view = openSettings();
    DisplaySettings& section = *view.sections().front();
    const auto model = section.display();
    EXPECT_FALSE(section.restoreButton().isVisible());

    QMenu& add = section.addInputMenu();
    // Inputs that already have a row must not be offered again, so each lookup is expected to find
    // nothing.
    for (const char* listed : {"DisplayPort 1 (0x0F)", "HDMI 1 (0x11)", "USB-C (0x1B)"}) {
        EXPECT_EQ(menuItem(add, listed), nullptr) << listed;
    }
    ASSERT_NE(menuItem(add, "HDMI 2 (0x12)"), nullptr);
    menuItem(add, "HDMI 2 (0x12)")->trigger();
    settle();
    // An added input goes to the end and is not sorted in: 0x12 follows 0x1B.
    EXPECT_THAT(rowInputs(section), ElementsAre(0x0F, 0x11, 0x1B, 0x12));
    EXPECT_EQ(menuItem(section.addInputMenu(), "HDMI 2 (0x12)"), nullptr);
    EXPECT_TRUE(section.restoreButton().isVisible());
    // The first change stores the complete list, including the three inputs the monitor reported,
    // and not just the added one.
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key),
              (std::vector<std::uint16_t>{0x0F, 0x11, 0x1B, 0x12}));

    // The focus input is set to the very input removed next, to show that removing a row also
    // clears a choice that pointed to it.
    model->focusInput.set(0x1B);
    section.inputRow(0x1B)->removeButton().click();
    settle();
    EXPECT_THAT(rowInputs(section), ElementsAre(0x0F, 0x11, 0x12));
    EXPECT_EQ(model->focusInput.get(), std::nullopt);
    EXPECT_EQ(section.focusInputPicker().currentText(), "Don't switch");
    // Three inputs are left, and "Not sure" makes the fourth entry.
    EXPECT_EQ(section.macInputPicker().count(), 4);
    open();
    EXPECT_THAT(gridTitles(0), ElementsAre("DisplayPort 1", "HDMI 1", "HDMI 2"));

    controller->content().settingsButton().click();
    section.restoreButton().click();
    settle();
    EXPECT_THAT(rowInputs(section), ElementsAre(0x0F, 0x11, 0x1B));
    EXPECT_FALSE(section.restoreButton().isVisible());
    // Restoring deletes the stored list instead of saving a copy of the reported one, so nothing
    // is left to override what the monitor says.
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key), std::nullopt);
}

TEST_F(SettingsViewTest, RereadingTheCapabilitiesIsRefusedWhileItRuns) {
    sim::MonitorSpec silent = testing::basicMonitor();
    silent.name = "Quiet Monitor";
    // This monitor has no capabilities text, so its section shows the note where the other one
    // shows the disclosure.
    silent.capabilities.reset();
    useDisplays({testing::fullMonitor(), silent});
    startManager();
    SettingsView& view = openSettings();
    ASSERT_EQ(view.sections().size(), 2U);
    DisplaySettings& full = *view.sections().at(0);
    DisplaySettings& quiet = *view.sections().at(1);

    EXPECT_TRUE(full.capabilitiesDisclosure().isVisible());
    EXPECT_FALSE(full.capabilitiesText().isVisible());
    full.capabilitiesDisclosure().click();
    EXPECT_TRUE(full.capabilitiesText().isVisible());
    EXPECT_EQ(full.capabilitiesText().text().toStdString(), *testing::fullMonitor().capabilities);
    EXPECT_FALSE(full.missingCapabilitiesNote().isVisible());
    EXPECT_FALSE(quiet.capabilitiesDisclosure().isVisible());
    EXPECT_TRUE(quiet.missingCapabilitiesNote().isVisible());

    // Counts only lines that match in full. The display's name and the "true" are part of the
    // text, so loads of the other monitor and ordinary loads do not count.
    const auto forcedLoads = [this] {
        const auto texts = log->texts();
        return std::count(texts.begin(), texts.end(),
                          "Studio Display: loading features (force capabilities: true)");
    };
    EXPECT_TRUE(full.rereadButton().isEnabled());
    EXPECT_FALSE(full.rereadProgress().isVisible());
    // There is no settle() between this click and the second one, so the checks see the section
    // while the reading is still under way.
    full.rereadButton().click();
    EXPECT_FALSE(full.rereadButton().isEnabled());
    EXPECT_TRUE(full.rereadProgress().isVisible());
    // The features are read afresh: until then there are no inputs to pick.
    EXPECT_TRUE(full.inputRows().empty());
    EXPECT_FALSE(full.macInputPicker().isVisible());
    // click() does nothing on a disabled button, so this second press must not start another
    // reading. The count of one after settling proves it.
    full.rereadButton().click();
    settle();
    EXPECT_EQ(forcedLoads(), 1);
    EXPECT_TRUE(full.rereadButton().isEnabled());
    EXPECT_FALSE(full.rereadProgress().isVisible());
    EXPECT_TRUE(full.macInputPicker().isVisible());
    EXPECT_THAT(rowInputs(full), ElementsAre(0x0F, 0x11, 0x1B));
}

TEST_F(SettingsViewTest, OpenAtLoginWritesAndRemovesTheAutostartEntry) {
    useDisplays({});
    const fs::path config = folder.path() / "config";
    // The test keeps its own pointer to the item, to compare the switch with the entry on disk and
    // with what the item itself reports.
    const auto item = std::make_shared<linux_backend::AutostartLoginItem>(config);
    useLoginItem(item);
    startManager();
    SettingsView& view = openSettings();
    EXPECT_TRUE(view.noMonitorText().isVisible());
    EXPECT_EQ(view.noMonitorText().text(), "Connect an external monitor to set it up.");
    EXPECT_FALSE(view.openAtLogin().isChecked());

    view.openAtLogin().click();
    EXPECT_TRUE(view.openAtLogin().isChecked());
    EXPECT_TRUE(fs::exists(item->entryPath()));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(view.loginError(), nullptr);

    view.openAtLogin().click();
    EXPECT_FALSE(view.openAtLogin().isChecked());
    EXPECT_FALSE(fs::exists(item->entryPath()));
    EXPECT_EQ(view.loginError(), nullptr);
}

// Each round blocks the autostart entry in a different way, clicks the switch once and expects it
// to end up off, in line with the item. The error shown, if there is one, comes from the attempt
// to change back, while the failed registration is looked for in the log.
TEST_F(SettingsViewTest, AFailedLoginChangeShowsTheItemsRealStateAndTheLastFailure) {
    const struct {
        const char* name;
        // Puts something in the way of the entry under the config folder.
        std::function<void(const fs::path& autostart)> obstruct;
        // Empty when the change back succeeded.
        const char* error;
    } cases[] = {
        {"a file where the folder goes",
         [](const fs::path& autostart) {
             // Only the parent is made as a folder. A plain file then takes the name of the
             // autostart folder, so no entry can be created inside it.
             fs::create_directories(autostart.parent_path());
             std::ofstream(autostart) << "not a folder";
         },
         "Couldn't remove"},
        {"a dangling link as the entry",
         [](const fs::path& autostart) {
             fs::create_directories(autostart);
             // A relative target is resolved from the link's own folder. Nothing called "missing"
             // is created there, so the link exists but leads nowhere.
             fs::create_symlink("missing/entry.desktop",
                                autostart / "io.github.glowmere.Glowmere.desktop");
         },
         ""},
    };
    useDisplays({});
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round gets a folder of its own, config-0 and then config-1, so the obstacle of one
        // round cannot affect the next.
        const fs::path config = folder.path() / ("config-" + std::to_string(round++));
        c.obstruct(config / "autostart");
        useLoginItem(std::make_shared<linux_backend::AutostartLoginItem>(config));
        startManager();
        // Built directly on the manager, without popover or window, so each round starts with a
        // new view that reads the item just installed.
        SettingsView view(*manager);

        view.openAtLogin().click();
        EXPECT_FALSE(view.openAtLogin().isChecked());
        if (*c.error == '\0') {
            EXPECT_EQ(view.loginError(), nullptr);
        } else {
            ASSERT_NE(view.loginError(), nullptr);
            EXPECT_THAT(view.loginError()->text().toStdString(), HasSubstr(c.error));
        }
        const auto texts = log->texts();
        // Only the beginning is compared, since the reason after it may differ between the two
        // obstacles.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.starts_with("Couldn't register the login item: Couldn't ");
        }));
    }
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

TEST_F(SettingsViewTest, AMonitorWithoutDDCSaysItCannotReportItsInputs) {
    sim::MonitorSpec silent = testing::basicMonitor();
    silent.ddc = false;
    useDisplays({silent});
    startManager();
    SettingsView& view = openSettings();
    ASSERT_EQ(view.sections().size(), 1U);
    // Makes sure the display really ended up unavailable, so that the note below is not being
    // checked on a card that is still loading.
    ASSERT_EQ(shown(0)->loadState.get(), ExternalDisplay::LoadState::unavailable);
    const auto* note = view.sections().front()->findChild<QLabel*>("noInputs");
    ASSERT_NE(note, nullptr);
    // isVisibleTo() asks whether the note would show if its section did, which does not depend on
    // the window being on screen.
    EXPECT_TRUE(note->isVisibleTo(view.sections().front()));
    EXPECT_EQ(note->text().toStdString(),
              "The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones "
              "it has with Add Input.");
}

TEST_F(SettingsViewTest, ASectionStaysWithItsDisplayWhenARefreshRebuildsTheModel) {
    useDisplays({testing::fullMonitor()});
    // The registry is away while the manager starts, so the first model is built without it. Its
    // return before refresh() is what leads to a different model for the same display.
    lab->setRegistryAvailable(false);
    startManager();
    SettingsView& view = openSettings();
    ASSERT_EQ(view.sections().size(), 1U);
    const auto bare = view.sections().front()->display();
    // Opened by hand as a piece of view state that the model does not provide; it has to survive
    // the change of model.
    view.sections().front()->capabilitiesDisclosure().setChecked(true);

    lab->setRegistryAvailable(true);
    manager->refresh();
    settle();
    ASSERT_EQ(view.sections().size(), 1U);
    // Taken from the view again instead of being kept from before, as the refresh may have
    // replaced the section.
    DisplaySettings& section = *view.sections().front();
    EXPECT_NE(section.display(), bare);
    EXPECT_EQ(section.display(), shown(0));
    EXPECT_TRUE(section.capabilitiesDisclosure().isChecked());
    EXPECT_TRUE(section.rereadButton().isEnabled());
    // Every row of the section is there again, the brightness range too.
    EXPECT_NE(section.findChild<QSpinBox*>("rangeMinimum"), nullptr);
    EXPECT_NE(section.findChild<QSpinBox*>("rangeMaximum"), nullptr);
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

// The label beside a field is its buddy, which a reader takes as its name.
TEST_F(SettingsViewTest, FieldsAreTiedToTheLabelsBesideThem) {
    useDisplays({testing::fullMonitor()});
    startManager();
    SettingsView& view = openSettings();
    const InputSettingsRow& row = *view.sections().front()->inputRow(0x11);
    EXPECT_EQ(row.nickname().accessibleName(), "Nickname of Studio Display, HDMI 1");
    EXPECT_EQ(row.standardName().buddy(), &row.nickname());
    EXPECT_EQ(row.removeButton().accessibleName(), "Remove Studio Display, HDMI 1");
    // A display's row names its display too, as the same row repeats in
    // every display's section.
    struct Case {
        const char* picker;
        QString label;
        QString name;
    };
    const Case cases[] = {
        {"trayIcon", "Tray icon", "Tray icon"},
        {"controlMode", "Control mode", "Control mode of Studio Display"},
        {"transitionTime", "Transition time", "Transition time"},
    };
    for (const Case& c : cases) {
        auto* picker = view.findChild<QComboBox*>(c.picker);
        ASSERT_NE(picker, nullptr) << c.picker;
        EXPECT_EQ(picker->accessibleName(), c.name);
        bool labelled = false;
        // The view holds many labels, so one of them has to match on both counts, being the
        // picker's buddy and having the expected text. Once found, the match is kept for the rest
        // of the loop.
        for (const QLabel* label : view.findChildren<QLabel*>()) {
            labelled = labelled || (label->buddy() == picker && label->text() == c.label);
        }
        EXPECT_TRUE(labelled) << c.picker;
    }
}

// The columns where two pictures of one size differ: first and last, or
// nothing when they are alike.
std::optional<std::pair<int, int>> differingColumns(const QImage& one, const QImage& other) {
    // Columns are scanned from left to right, so the first difference sets both ends and later
    // ones move only the last. Pictures that differ in columns 3, 4 and 9 give 3 and 9, and the
    // gap between is not reported.
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < one.width(); ++x) {
        for (int y = 0; y < one.height(); ++y) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                columns = columns ? std::pair(columns->first, x) : std::pair(x, x);
                // One differing pixel is enough to count the column.
                break;
            }
        }
    }
    return columns;
}

TEST_F(SettingsViewTest, TheAddInputArrowStandsClearOfItsText) {
    useDisplays({testing::fullMonitor()});
    startManager();
    SettingsView& view = openSettings();
    DisplaySettings& section = *view.sections().front();
    auto* add = section.findChild<QPushButton*>("addInput");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isVisible());
    // Drawn at its laid-out size with and without its text and its menu:
    // where the text inks and where the arrow inks must not meet.
    add->setFixedSize(add->size());
    // Both are kept to be put back at the end. A push button does not own its menu, so taking the
    // menu off does not delete it.
    const QString text = add->text();
    QMenu* menu = add->menu();
    // Each picture has one thing less than the one before: first everything, then no text, then no
    // arrow either. Comparing neighbours isolates the text and then the arrow. The size fixed
    // above keeps the pictures equally large when the text goes.
    const QImage whole = add->grab().toImage();
    add->setText(QString());
    const QImage arrowOnly = add->grab().toImage();
    add->setMenu(nullptr);
    const QImage frameOnly = add->grab().toImage();
    add->setMenu(menu);
    add->setText(text);

    const auto textColumns = differingColumns(whole, arrowOnly);
    const auto arrowColumns = differingColumns(arrowOnly, frameOnly);
    // An empty result means the text or the arrow left no mark at all, and the columns read below
    // would not exist.
    ASSERT_TRUE(textColumns && arrowColumns);
    // The comparison is strict: text ending in column 70 passes with an arrow starting at 71 and
    // fails with one starting at 70.
    EXPECT_LT(textColumns->second, arrowColumns->first)
        << "the text inks columns " << textColumns->first << " to " << textColumns->second
        << ", the arrow " << arrowColumns->first << " to " << arrowColumns->second << " of "
        << add->width();
}

} // namespace
} // namespace glowmere::ui
