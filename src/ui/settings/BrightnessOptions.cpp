#include "ui/settings/BrightnessOptions.h"

#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "ui/Translation.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QLabel>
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
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [&setting](bool on) { setting = on; });
    subscriptions.push_back(setting.subscribe([toggle](bool on) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    }));
    return toggle;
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
    show();
    subscriptions_.push_back(
        ambient.sensorStatus.subscribe([show](LightSensor::Status) { show(); }));
}

} // namespace glowmere::ui
