/*
 * Translates between the feature codes used on the bus and where a display keeps their values: a
 * dimmer level held as a fraction, or a feature of the monitor. The function target makes that
 * choice once for set, adjusted and fromPercent, which then work on the same Target whichever
 * source it has. The two calculating functions write nothing; the caller passes their result to
 * set, which checks it again before writing. These functions don't wait for a load, so a value may
 * still be unknown when they run.
 */
#include "bus/DisplayFeatures.h"

#include "model/FeaturePercent.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::bus::DisplayFeatures {

namespace {

using Kind = VCPInfo::Kind;

// The top of the dimmer's scale on the bus; set divides by it to get back to the fraction the
// dimmer holds.
constexpr std::uint16_t percentMaximum = 100;

// What a code of the display stands for: a dimmer value or a feature.
struct Target {
    // Exactly one of dimmerValue and feature is set. The pointer leads into the display's own
    // dimmer, so a Target must not outlive the display.
    Observable<double>* dimmerValue = nullptr;
    std::shared_ptr<VCPFeature> feature;
    std::string name;
    Kind kind = Kind::continuous;
    std::uint16_t current = 0;
    // Tells a real 0 from a value not read yet, as current is 0 in both cases.
    bool known = false;
    std::uint16_t maximum = percentMaximum;
};

// A fraction of 0.456 becomes 46, and anything above 1 becomes 100.
std::uint16_t percentOf(double fraction) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
}

std::variant<Target, Refusal> target(ExternalDisplay& display, std::uint8_t code) {
    auto& dimmer = display.dimmer;
    const bool dimmerCode = code == brightnessCode || code == contrastCode;
    // Comes before the other sources: when the display gives a reason for having no brightness,
    // both brightness and contrast are refused with it, even if a feature with that code exists.
    if (const auto absence = display.brightnessAbsence(); absence && dimmerCode) {
        return Refusal{Reason::UnknownFeature, fmt::format("{}: {}.", display.name, *absence)};
    }
    // With software controls these two codes mean the dimmer, even where the monitor has features
    // of its own under them. The dimmer's value is at hand without a load, so it is marked as
    // known.
    if (display.usesSoftwareControls() && dimmerCode) {
        auto& value = code == brightnessCode ? dimmer.brightness : dimmer.contrast;
        return Target{&value,
                      nullptr,
                      code == brightnessCode ? "Brightness" : "Contrast",
                      Kind::continuous,
                      percentOf(value.get()),
                      true,
                      percentMaximum};
    }
    const auto feature = display.feature(code);
    if (!feature) {
        return Refusal{
            Reason::UnknownFeature,
            Localization::localizedFormat("%1 has no feature 0x%2.", {display.name, hex2(code)})};
    }
    return Target{nullptr,
                  feature,
                  feature->info.name,
                  feature->info.kind,
                  feature->current.get().value_or(0),
                  feature->current.get().has_value(),
                  feature->maximum.get()};
}

} // namespace

std::map<std::uint8_t, View> views(const ExternalDisplay& display) {
    std::map<std::uint8_t, View> result;
    for (const auto& [code, feature] : display.features.get()) {
        result[code] = {feature->info.name, feature->current.get().value_or(0),
                        feature->maximum.get()};
    }
    // Runs after the loop so that the dimmer's entries replace those the monitor has under the
    // same codes, matching what target picks for a write.
    if (display.usesSoftwareControls() && !display.brightnessAbsence()) {
        result[brightnessCode] = {"Brightness", percentOf(display.dimmer.brightness.get()),
                                  percentMaximum};
        result[contrastCode] = {"Contrast", percentOf(display.dimmer.contrast.get()),
                                percentMaximum};
    }
    return result;
}

Outcome set(ExternalDisplay& display, std::uint8_t code, std::uint16_t value) {
    auto found = target(display, code);
    if (auto* refusal = std::get_if<Refusal>(&found)) {
        return *refusal;
    }
    const auto& what = std::get<Target>(found);
    if (what.kind == Kind::readOnly) {
        return Refusal{Reason::ReadOnly, Localization::localizedFormat("%1 of %2 can only be read.",
                                                                       {what.name, display.name})};
    }
    // Only a monitor feature can be an action, since dimmer targets are continuous, so feature is
    // set here and in the choice branch below.
    if (what.kind == Kind::action) {
        display.trigger(what.feature);
        return std::nullopt;
    }
    if (what.kind == Kind::choice) {
        const auto& options = what.feature->options.get();
        // A choice without a list of options takes any value, because there is nothing to check it
        // against; the maximum is not applied to choices either.
        if (!options.empty() && std::find(options.begin(), options.end(), value) == options.end()) {
            return Refusal{
                Reason::OutOfRange,
                Localization::localizedFormat("%1 is not one of the values of %2 on %3.",
                                              {std::to_string(value), what.name, display.name})};
        }
    } else if (value > what.maximum) {
        return Refusal{Reason::OutOfRange, Localization::localizedFormat(
                                               "%1 is over the maximum %2 of %3 on %4.",
                                               {std::to_string(value), std::to_string(what.maximum),
                                                what.name, display.name})};
    }
    if (what.dimmerValue != nullptr) {
        // The bus value 45 is stored as 0.45. The range check above keeps the fraction between 0
        // and 1.
        what.dimmerValue->set(static_cast<double>(value) / percentMaximum);
    } else {
        display.set(what.feature, value);
    }
    return std::nullopt;
}

std::variant<std::uint16_t, Refusal> adjusted(ExternalDisplay& display, std::uint8_t code,
                                              long delta) {
    auto found = target(display, code);
    if (auto* refusal = std::get_if<Refusal>(&found)) {
        return *refusal;
    }
    const auto& what = std::get<Target>(found);
    // Choices, actions and read-only features have no scale on which a step would mean anything.
    if (what.kind != Kind::continuous) {
        return Refusal{
            Reason::NotAdjustable,
            Localization::localizedFormat("%1 of %2 is not a level; set one of its values instead.",
                                          {what.name, display.name})};
    }
    // Without this check the change would start from the placeholder 0, and a small step up could
    // throw a bright display down to almost nothing.
    if (!what.known) {
        return Refusal{Reason::NotAvailable,
                       Localization::localizedFormat("The current %1 of %2 is not known yet.",
                                                     {what.name, display.name})};
    }
    // With a maximum of 100, 90 plus 20 gives 100 and 10 minus 25 gives 0. The sum is formed as a
    // long so that it can go below 0 before the clamp, and the result fits the 16 bits again.
    const long value = std::clamp<long>(what.current + delta, 0, what.maximum);
    return static_cast<std::uint16_t>(value);
}

std::variant<std::uint16_t, Refusal> fromPercent(ExternalDisplay& display, std::uint8_t code,
                                                 double percent) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(percent >= 0 && percent <= 100)) {
        return Refusal{Reason::OutOfRange,
                       Localization::localizedFormat("%1 is not a percentage from 0 to 100.",
                                                     fmt::format("{}", percent))};
    }
    auto found = target(display, code);
    if (auto* refusal = std::get_if<Refusal>(&found)) {
        return *refusal;
    }
    const auto& what = std::get<Target>(found);
    if (what.kind != Kind::continuous) {
        return Refusal{
            Reason::NotAdjustable,
            Localization::localizedFormat("%1 of %2 is not a level; set one of its values instead.",
                                          {what.name, display.name})};
    }
    // Only the maximum matters here, so a percentage can be set while the current value is still
    // unknown, unlike a relative change.
    return FeaturePercent::value(percent, what.maximum);
}

} // namespace glowmere::bus::DisplayFeatures
