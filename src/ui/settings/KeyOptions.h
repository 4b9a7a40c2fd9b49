#pragma once

#include "runtime/Observable.h"

#include <QObject>
#include <vector>

class QComboBox;
class QLabel;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class SettingsSection;
class ToggleSwitch;

// The General section's rows of the brightness keys: "Brightness keys"
// (off, the display under the pointer, every display) with a sentence on
// what that does on this session, and "Show the level on screen". Lives as a
// child of the section it adds its rows to.
class KeyOptions : public QObject {
    Q_OBJECT

public:
    KeyOptions(SettingsSection& general, DisplayManager& manager);

    QComboBox& brightnessKeys() const { return *keys_; }
    QLabel& explanation() const { return *explanation_; }
    ToggleSwitch& showOSD() const { return *showOSD_; }

private:
    void explain();

    DisplayManager& manager_;
    QComboBox* keys_ = nullptr;
    QLabel* explanation_ = nullptr;
    ToggleSwitch* showOSD_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
