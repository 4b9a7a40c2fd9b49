/*
 * Translates between a VCP feature's integer values and what the controls work with: doubles for
 * sliders, titled items for choices and text for read-only rows. Nothing is cached, so each call
 * reads the feature as it is at that moment. An unknown current value becomes 0 on a slider, the
 * placeholder in a choice and a dash in text.
 */
#include "ui/logic/controls/FeatureControls.h"

#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::ui::logic {

using Localization::localized;

namespace FeatureSlider {

double value(const VCPFeature& feature) {
    return feature.current.get() ? static_cast<double>(*feature.current.get()) : 0.0;
}

double maximum(const VCPFeature& feature) {
    return static_cast<double>(feature.maximum.get());
}

ValueSlider::Format format(const VCPFeature& feature) {
    return ValueSlider::Format::raw(maximum(feature));
}

std::uint16_t writtenValue(double sliderValue) {
    // The negated comparison also catches NaN, which "sliderValue <= 0" would let through to the
    // integer cast.
    if (!(sliderValue > 0)) {
        return 0;
    }
    // The cap comes before the cast, since converting a double beyond 65535 to this type is
    // undefined: 70000 gives 65535, and 49.5 gives 50.
    return static_cast<std::uint16_t>(std::min(std::round(sliderValue), 65535.0));
}

} // namespace FeatureSlider

namespace FeatureRow {

std::vector<ChoiceItem> choiceItems(const VCPFeature& feature) {
    std::vector<ChoiceItem> items;
    // choiceSelection() returns this same placeholder value under the same condition, so the
    // selection has an item to match.
    if (!feature.current.get()) {
        items.push_back({localized("—"), placeholderValue});
    }
    for (const std::uint16_t option : feature.options.get()) {
        items.push_back({feature.label(option), option});
    }
    return items;
}

std::uint16_t choiceSelection(const VCPFeature& feature) {
    return feature.current.get().value_or(placeholderValue);
}

namespace {
constexpr std::uint8_t verticalFrequencyCode = 0xAE;
constexpr std::uint8_t firmwareCode = 0xC9;
} // namespace

std::string readOnlyText(const VCPFeature& feature) {
    const auto& current = feature.current.get();
    if (!current) {
        return localized("—");
    }
    // A named value wins over the special formats below, whatever the code.
    if (const auto name = feature.info.valueNames.find(*current);
        name != feature.info.valueNames.end()) {
        return name->second;
    }
    switch (feature.code) {
    // 5994 becomes "59.94 Hz"; the two-digit padding keeps 6005 from reading as "60.5 Hz".
    case verticalFrequencyCode:
        // In hundredths of a hertz.
        return fmt::format("{}.{:02} Hz", *current / 100, *current % 100);
    case firmwareCode:
        // The major version in the high byte, the minor in the low one.
        return fmt::format("{}.{}", *current >> 8U, *current & 0xFFU);
    default:
        return std::to_string(*current);
    }
}

} // namespace FeatureRow

} // namespace glowmere::ui::logic
