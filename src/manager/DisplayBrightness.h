#pragma once

#include "model/ExternalDisplay.h"
#include "platform/locator/BuiltInDisplay.h"

#include <cstdint>
#include <memory>
#include <optional>

// The brightness of one display as a percent from 0 to 100, whatever sets
// it: the monitor's backlight over DDC/CI, the software dimmer, or the
// built-in panel. Linked brightness, scenes and the ambient light all go
// through here, and so through the models' own operations.
namespace glowmere::DisplayBrightness {

// Whether the display has a brightness that can be set and stepped: dimmed
// in software where something can dim it, or the monitor's own brightness
// control with a known range. Its level may not be known yet. Every caller
// that offers or moves a brightness asks here.
bool adjustable(const ExternalDisplay& display);

// Absent when the display has no brightness to show yet (a monitor still
// loading, or one without a brightness feature and not dimmed in software).
std::optional<double> percent(const ExternalDisplay& display);
std::optional<double> percent(const BuiltInDisplay& display);

// What the percent (clamped to 0 to 100) of the display's brightness is
// written as: a value of its brightness feature, or (with no feature) a
// fraction of its software dimmer. Absent when it is not adjustable.
struct Setting {
    std::shared_ptr<VCPFeature> feature;
    std::uint16_t value = 0;
    double fraction = 0;
};
std::optional<Setting> settingFor(const ExternalDisplay& display, double percent);

// Sets the display to the percent (clamped to 0 to 100); false when it is not
// adjustable.
bool setPercent(ExternalDisplay& display, double percent);
void setPercent(BuiltInDisplay& display, double percent);

// Moves the display's brightness by the share of its range (0.05 for 5 %,
// negative for down), by at least one step of the monitor's own scale, and
// within the range; false when it is not adjustable or its level is not known. The keys,
// `glowmere ctl step` and the tray's wheel and menu all step through here.
bool step(ExternalDisplay& display, double share);
void step(BuiltInDisplay& display, double share);

} // namespace glowmere::DisplayBrightness
