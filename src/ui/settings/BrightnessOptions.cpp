#include "ui/settings/BrightnessOptions.h"

#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "ui/Translation.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/settings/SettingsSection.h"

#include <QSignalBlocker>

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
    if (ambient.sensorAvailable()) {
        ambient_ = settingSwitch("ambientLight", ambient.isOn, subscriptions_);
        ambient_->setAccessibleName(translated("Adjust brightness to ambient light"));
        general.addLabelledRow(translated("Adjust brightness to ambient light"), ambient_);
    }
}

} // namespace glowmere::ui
