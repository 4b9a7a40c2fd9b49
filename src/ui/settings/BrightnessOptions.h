#pragma once

#include "runtime/Observable.h"

#include <QObject>

class QComboBox;
#include <vector>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class SettingsSection;
class ToggleSwitch;

// The General section's rows of every display at once: "Link brightness",
// "Adjust brightness to ambient light", shown while the machine has a light
// sensor, with a note when the sensor is not followed, and "Transition time"
// for scenes, the schedule and the light. Lives as a child of the section it
// adds its rows to.
class BrightnessOptions : public QObject {
    Q_OBJECT

public:
    BrightnessOptions(SettingsSection& general, DisplayManager& manager);

    ToggleSwitch& linkBrightness() const { return *link_; }
    // Hidden without a light sensor.
    ToggleSwitch* ambientLight() const { return ambient_; }
    QComboBox& transitionTime() const { return *transition_; }

private:
    ToggleSwitch* link_ = nullptr;
    ToggleSwitch* ambient_ = nullptr;
    QComboBox* transition_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
