#pragma once

#include <string>

namespace glowmere::ui::logic::ValueSlider {

// How a slider's value label is written.
struct Format {
    enum class Kind { raw, percent };

    Kind kind = Kind::percent;
    // For raw: the slider's maximum; 100 shows a percent sign.
    double max = 1;

    static constexpr Format raw(double maximum) { return {Kind::raw, maximum}; }
    // A fraction from 0 to 1 shown as a whole percentage.
    static constexpr Format percent() { return {Kind::percent, 1}; }

    bool operator==(const Format&) const = default;
};

// "46%" for percent 0.456 (rounded, halves away from zero), "37%" for raw
// 37.9 of 100 and "212" for raw 212 of 255 (both truncated toward zero).
std::string label(double value, const Format& format);

} // namespace glowmere::ui::logic::ValueSlider
