/*
 * Checks what a screen reader learns from the widgets and what it can change through them. The
 * tests look up a widget's accessible interface with Qt and compare its role, name, value and text
 * with literals, so a changed wording has to be changed here too. The card tests first build a lab
 * monitor and start the manager, then act on the card and let the pending work settle before
 * reading what depends on it. The other tests need no display and build bare widgets, and the last
 * one compares rendered pixels instead of accessible text.
 */
#include "UiFixture.h"
#include "ui/WindowAccessibles.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/ControlModeMenu.h"
#include "ui/cards/SoftwareControls.h"
#include "ui/controls/ComboBoxAccessible.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/controls/FeatureSlider.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/popover/Popover.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using testing::fullMonitor;

class AccessibilityTest : public testing::CardTest {
protected:
    // Qt creates the interface on the first query, keeps it in its own cache and drops it with the
    // widget, so callers borrow the reference and must not delete it.
    static QAccessibleInterface& face(QWidget& widget) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Only for widgets whose accessible interface offers a numeric value, such as sliders; the
    // plain text value is read through face instead.
    static QAccessibleValueInterface& value(QWidget& widget) {
        QAccessibleValueInterface* found = face(widget).valueInterface();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(AccessibilityTest, CardControlsAreNamedAfterTheirDisplayAndSpeakTheShownUnit) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    const CardControls& controls = view.controls();

    struct Case {
        QSlider* slider;
        QString name;
        double maximum;
        double current;
        QString spoken;
    };
    // The number and the spoken text are checked apart because they come from different calls: 50
    // on a scale of 0 to 100 must also be read as "50 percent".
    const Case cases[] = {
        {&controls.brightness()->slider(), "Studio Display brightness", 100, 50, "50 percent"},
        {&controls.contrast()->slider(), "Studio Display contrast", 100, 75, "75 percent"},
        {&controls.volume()->slider(), "Studio Display volume", 100, 30, "30 percent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(face(*c.slider).role(), QAccessible::Slider);
        EXPECT_EQ(face(*c.slider).text(QAccessible::Name), c.name);
        EXPECT_EQ(face(*c.slider).text(QAccessible::Value), c.spoken);
        EXPECT_DOUBLE_EQ(value(*c.slider).minimumValue().toDouble(), 0);
        EXPECT_DOUBLE_EQ(value(*c.slider).maximumValue().toDouble(), c.maximum);
        EXPECT_DOUBLE_EQ(value(*c.slider).currentValue().toDouble(), c.current);
    }
    EXPECT_EQ(face(*controls.mute()).text(QAccessible::Name), "Mute Studio Display");
    EXPECT_EQ(face(*view.controlModeMenu()).text(QAccessible::Name),
              "Control mode of Studio Display: Automatic");

    // One click has to change two names: the button then offers the opposite action, and the
    // volume slider adds the muted state to its own name.
    controls.mute()->click();
    settle();
    EXPECT_EQ(face(*controls.mute()).text(QAccessible::Name), "Unmute Studio Display");
    EXPECT_EQ(face(controls.volume()->slider()).text(QAccessible::Name),
              "Studio Display volume, muted");
}

TEST_F(AccessibilityTest, SoftwareSlidersSpeakPercentNotTheirPositions) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    // The mode is switched through the card's own menu, and the software controls are looked up
    // only after the switch has settled.
    view.controlModeMenu()->item(ControlMode::software).trigger();
    settle();
    auto* software = view.findChild<SoftwareControls*>("softwareControls");
    QSlider& slider = software->brightness().slider();

    EXPECT_EQ(face(slider).text(QAccessible::Name), "Studio Display brightness");
    EXPECT_DOUBLE_EQ(value(slider).maximumValue().toDouble(), 100);
    // The reader writes on the spoken scale of 0 to 100, and the model holds a fraction: 45
    // becomes 0.45 and is read back as "45 percent". The checks follow without settling, so the
    // change must reach the model within this call.
    value(slider).setCurrentValue(45);
    EXPECT_DOUBLE_EQ(view.display()->dimmer.brightness.get(), 0.45);
    EXPECT_EQ(face(slider).text(QAccessible::Value), "45 percent");
}

TEST_F(AccessibilityTest, AValueSetByAReaderReachesTheMonitor) {
    useDisplays({fullMonitor()});
    startManager();
    QSlider& slider = card(0).controls().brightness()->slider();

    value(slider).setCurrentValue(30);
    settle();

    // Asks only that 30 is among the values written to code 0x10, the brightness control, so
    // further writes to it do not fail the test.
    EXPECT_THAT(writes(0, 0x10), ::testing::Contains(30));
}

TEST_F(AccessibilityTest, ThePopoverIsAnnouncedAsAWindowOfItsOwn) {
    for (const Popover::Kind kind : {Popover::Kind::popup, Popover::Kind::window}) {
        Popover popover(kind);
        EXPECT_EQ(face(popover).role(), QAccessible::Window);
        EXPECT_EQ(face(popover).text(QAccessible::Name), QString::fromUtf8("Glowmere — displays"));
    }
}

// The application lists the popup while it is shown, as it lists windows.
TEST_F(AccessibilityTest, TheApplicationListsThePopoverWhileItIsShown) {
    WindowAccessibles::install();
    Popover popover(Popover::Kind::popup);
    popover.resize(200, 100);
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    // Walks the children afresh on each call, since the list changes with show and hide. A match
    // is made by the underlying widget, and the entry must then agree in both directions: its
    // index leads back to it, and its parent is the application.
    const auto listed = [&] {
        for (int i = 0; i < application->childCount(); ++i) {
            QAccessibleInterface* child = application->child(i);
            if (child != nullptr && child->object() == &popover) {
                EXPECT_EQ(application->indexOfChild(child), i);
                EXPECT_EQ(child->parent(), application);
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(listed());
    popover.show();
    EXPECT_TRUE(listed());
    popover.hide();
    EXPECT_FALSE(listed());
}

// A combo box is named by its name or the label beside it; the item it shows
// stays its value and is its text.
TEST_F(AccessibilityTest, ComboBoxesAreNamedByTheirLabelNotTheirItem) {
    ComboBoxAccessible::install();
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new QLabel("Picture mode");
    auto* labelled = new QComboBox;
    labelled->addItems({"Standard", "Movie"});
    // The buddy link, not the position in the row, ties the label to this combo box. The bare one
    // has neither a buddy nor a name of its own, so its item "Off" serves as both name and value.
    label->setBuddy(labelled);
    auto* named = new QComboBox;
    named->addItem("Automatic");
    named->setAccessibleName("Control mode of Studio Display");
    auto* bare = new QComboBox;
    bare->addItem("Off");
    // The list type is spelled out because the pointers are of different classes. Adding them to
    // the layout makes the row their parent, which deletes them at the end of the test.
    for (QWidget* widget : std::initializer_list<QWidget*>{label, labelled, named, bare}) {
        layout->addWidget(widget);
    }
    // Moves off the first item, so the expected "Movie" shows that the value follows the
    // selection.
    labelled->setCurrentIndex(1);

    struct Case {
        QComboBox* combo;
        QString name;
        QString value;
    };
    const Case cases[] = {
        {labelled, "Picture mode", "Movie"},
        {named, "Control mode of Studio Display", "Automatic"},
        {bare, "Off", "Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface& combo = face(*c.combo);
        EXPECT_EQ(combo.role(), QAccessible::ComboBox);
        EXPECT_EQ(combo.text(QAccessible::Name), c.name);
        EXPECT_EQ(combo.text(QAccessible::Value), c.value);
        ASSERT_NE(combo.textInterface(), nullptr);
        EXPECT_EQ(combo.textInterface()->text(0, -1), c.value);
        EXPECT_EQ(combo.childCount(), 1);
    }
}

// Focus shows on every control that takes it, a switch that is on included.
TEST_F(AccessibilityTest, FocusedControlsDrawARing) {
    struct Case {
        const char* name;
        // The maker hands the window to the control as its parent, so each control goes with the
        // window of its round.
        std::function<QAbstractButton*(QWidget&)> make;
    };
    const Case cases[] = {
        {"disclosure", [](QWidget& w) { return new DisclosureLabel("More Monitor Settings", &w); }},
        {"switch off", [](QWidget& w) { return new ToggleSwitch(&w); }},
        {"switch on",
         [](QWidget& w) {
             auto* toggle = new ToggleSwitch(&w);
             toggle->setChecked(true);
             return toggle;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QAbstractButton* control = c.make(window);
        control->resize(control->sizeHint());
        window.show();
        // A widget has keyboard focus only inside the active window, so the window is activated
        // before focus is set.
        QApplication::setActiveWindow(&window);
        // Showing the window may already have focused its only control; the reference picture must
        // be taken without focus.
        control->clearFocus();
        const QImage plain = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        // Stops here if focus was not gained, as the two pictures would then say nothing about the
        // ring. The size and the checked state stay the same between them, so focus is the one
        // thing the test changes.
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(control->grab().toImage(), plain);
    }
}

} // namespace
} // namespace glowmere::ui
