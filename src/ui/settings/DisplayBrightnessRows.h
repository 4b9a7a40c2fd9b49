#pragma once

#include "runtime/Observable.h"

#include <QObject>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace glowmere {
class DisplayManager;
class ExternalDisplay;
} // namespace glowmere

namespace glowmere::ui {

class SettingsSection;

// A display section's rows for working with the others: its "Brightness
// range" for linked brightness, and, where the machine has a light sensor,
// its curve from the room's light to its brightness.
class DisplayBrightnessRows : public QObject {
    Q_OBJECT

public:
    DisplayBrightnessRows(SettingsSection& section, DisplayManager& manager,
                          const std::shared_ptr<ExternalDisplay>& display);

    QSpinBox& minimum() const { return *minimum_; }
    QSpinBox& maximum() const { return *maximum_; }
    // Null without a light sensor.
    QLineEdit* curve() const { return curve_; }
    QLabel* curveError() const { return curveError_; }
    // "Use the Current Light for This Level", enabled while the light is
    // followed; null without a light sensor.
    QPushButton* useCurrentLight() const { return useCurrentLight_; }

private:
    void storeRange();
    void storeCurve();

    DisplayManager& manager_;
    const std::string key_;
    QSpinBox* minimum_;
    QSpinBox* maximum_;
    QLineEdit* curve_ = nullptr;
    QLabel* curveError_ = nullptr;
    QPushButton* useCurrentLight_ = nullptr;
    Subscription lux_;
};

} // namespace glowmere::ui
