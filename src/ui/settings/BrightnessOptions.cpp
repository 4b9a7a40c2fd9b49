/*
 * Builds rows in the general settings section that act on all displays, and ties each control to
 * an observable setting in both directions. A user's change writes the setting, and a change made
 * elsewhere comes back through a subscription that updates the control with its signals blocked.
 * The subscriptions are collected in one member vector. The ambient light row and its note are
 * shown or hidden from the sensor's state, which is read once at the start and again at each
 * status change.
 */
#include "ui/settings/BrightnessOptions.h"

#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "manager/Transitions.h"
#include "runtime/Localization.h"
#include "ui/Translation.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {

// A switch that shows the setting and sets it when flipped.
ToggleSwitch* settingSwitch(const char* name, Observable<bool>& setting,
                            std::vector<Subscription>& subscriptions) {
    auto* toggle = new ToggleSwitch;
    toggle->setObjectName(name);
    toggle->setChecked(setting.get());
    // The setting is captured by reference, so it must outlive the switch.
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [&setting](bool on) { setting = on; });
    subscriptions.push_back(setting.subscribe([toggle](bool on) {
        // Without the blocker, a change from elsewhere would emit toggled and write the setting a
        // second time.
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    }));
    return toggle;
}

// The transition times offered, in milliseconds.
constexpr int transitionChoices[] = {0, 500, 1000, 2000, 3000, 5000, 10000};

QString transitionTitle(Duration time) {
    if (time == Duration::zero()) {
        return translated("Instant");
    }
    // Three significant digits keep fractions short: 500 ms becomes 0.5 and reads "0.5 s", 10000
    // ms reads "10 s". The locale picks the decimal sign.
    const double seconds = std::chrono::duration<double>(time).count();
    return QString::fromStdString(
        Localization::localizedFormat("%1 s", QLocale().toString(seconds, 'g', 3).toStdString()));
}

// A picker of the transition time that shows the setting and sets it.
QComboBox* transitionPicker(Observable<Duration>& setting,
                            std::vector<Subscription>& subscriptions) {
    auto* picker = new QComboBox;
    picker->setObjectName("transitionTime");
    for (const int milliseconds : transitionChoices) {
        // The milliseconds travel as the item's data, which both the lookup and the write below
        // use; the title is for display alone.
        picker->addItem(transitionTitle(std::chrono::milliseconds(milliseconds)), milliseconds);
    }
    const auto show = [picker](Duration time) {
        const QSignalBlocker blocker(picker);
        const auto milliseconds =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
        int index = picker->findData(milliseconds);
        // A stored time outside the offered ones still has to be shown. For 1500 ms findData gives
        // -1, so "1.5 s" is appended after the last item and selected; the next time it is found
        // like the others.
        if (index < 0) {
            picker->addItem(transitionTitle(time), milliseconds);
            index = picker->count() - 1;
        }
        picker->setCurrentIndex(index);
    };
    show(setting.get());
    // The activated signal comes from a user's choice and not from setCurrentIndex, so showing a
    // setting never writes it back.
    QObject::connect(picker, &QComboBox::activated, picker, [picker, &setting](int index) {
        setting = std::chrono::milliseconds(picker->itemData(index).toInt());
    });
    // The subscription keeps its own copy of the lambda, which holds just the picker's pointer.
    subscriptions.push_back(setting.subscribe(show));
    return picker;
}

} // namespace

BrightnessOptions::BrightnessOptions(SettingsSection& general, DisplayManager& manager)
    : QObject(&general) {
    link_ = settingSwitch("linkBrightness", manager.linkedBrightness().isOn, subscriptions_);
    link_->setAccessibleName(translated("Link brightness"));
    general.addLabelledRow(translated("Link brightness"), link_);
    AmbientLight& ambient = manager.ambientLight();
    ambient_ = settingSwitch("ambientLight", ambient.isOn, subscriptions_);
    ambient_->setAccessibleName(translated("Adjust brightness to ambient light"));
    // The whole row is kept, not just the switch, so that the label disappears together with it.
    QWidget* row =
        general.addLabelledRow(translated("Adjust brightness to ambient light"), ambient_);
    auto* note = new QLabel;
    note->setObjectName("ambientLightNote");
    note->setWordWrap(true);
    note->setFont(Style::font(Style::TextStyle::caption));
    general.rows().addWidget(note);
    // The row follows the sensor: one plugged in later (or a sensor service
    // that starts late) shows it; one not in lux says why it is not followed.
    const auto show = [row, note, &ambient] {
        row->setVisible(ambient.sensorAvailable());
        const QString why = QString::fromStdString(ambient.sensorNote());
        note->setText(why);
        note->setVisible(!why.isEmpty());
    };
    // Gives the row and the note their first state, before any status change has come in.
    show();
    subscriptions_.push_back(
        ambient.sensorStatus.subscribe([show](LightSensor::Status) { show(); }));

    transition_ = transitionPicker(manager.transitions().time, subscriptions_);
    transition_->setAccessibleName(translated("Transition time"));
    transition_->setToolTip(translated("Scenes, the schedule and the ambient light move each "
                                       "display over this time; changing a display yourself "
                                       "ends its move."));
    general.addLabelledRow(translated("Transition time"), transition_);
}

} // namespace glowmere::ui
