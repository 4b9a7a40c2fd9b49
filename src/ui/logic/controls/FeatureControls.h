#pragma once

#include "model/VCPFeature.h"
#include "ui/logic/controls/ValueSliderFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::ui::logic {

// A slider bound to one continuous VCP feature.
namespace FeatureSlider {

// The feature's current value, 0 while none is known.
double value(const VCPFeature& feature);
double maximum(const VCPFeature& feature);
// raw with the feature's maximum: a maximum of 100 reads as percent.
ValueSlider::Format format(const VCPFeature& feature);
// The value a slider position writes: the nearest integer, halves away from
// zero, within 0 to 65535.
std::uint16_t writtenValue(double sliderValue);

} // namespace FeatureSlider

// One row of the further settings, by the feature's kind.
namespace FeatureRow {

inline constexpr std::string_view sliderSymbol = "slider.horizontal.3";
// Selected in a choice while the feature has no current value.
inline constexpr std::uint16_t placeholderValue = 0xFFFF;

struct ChoiceItem {
    std::string title;
    std::uint16_t value;

    bool operator==(const ChoiceItem&) const = default;
};

// The placeholder first while the current value is unknown, then one item
// per option with the feature's label for it.
std::vector<ChoiceItem> choiceItems(const VCPFeature& feature);
std::uint16_t choiceSelection(const VCPFeature& feature);
// "—" without a value, else the value's name, else the value with its unit
// where it has one (the vertical frequency in hertz, the firmware's major
// and minor version), else the value in decimal.
std::string readOnlyText(const VCPFeature& feature);

} // namespace FeatureRow

} // namespace glowmere::ui::logic
