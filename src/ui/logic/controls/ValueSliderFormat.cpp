/*
 * Writes a slider's value as its label, rounding fractions but truncating raw values.
 */
#include "ui/logic/controls/ValueSliderFormat.h"

#include <cmath>

namespace glowmere::ui::logic::ValueSlider {

std::string label(double value, const Format& format) {
    // NaN and infinity have no integer to convert to, so they are shown as 0.
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (format.kind == Format::Kind::percent) {
        return std::to_string(std::llround(value * 100)) + "%";
    }
    const auto whole = static_cast<long long>(std::trunc(value));
    return std::to_string(whole) + (format.max == 100 ? "%" : "");
}

} // namespace glowmere::ui::logic::ValueSlider
