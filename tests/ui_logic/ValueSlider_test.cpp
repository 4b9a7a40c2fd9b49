/*
 * Checks the text beside a slider for its two formats: percent takes a share from 0 to 1, raw
 * takes the monitor's own number.
 */
#include "ui/logic/controls/ValueSliderFormat.h"

#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

using ValueSlider::Format;

TEST(ValueSliderLabel, FollowsTheFormat) {
    // The formats round differently: 0.125 is 12.5 percent and reads 13%, while a raw 99.99 stays
    // at 99%, so 100% appears only once the maximum is really reached.
    const struct {
        double value;
        Format format;
        const char* label;
    } cases[] = {
        // Percent rounds, halves away from zero.
        {0.456, Format::percent(), "46%"},
        {0.005, Format::percent(), "1%"},
        {0.004, Format::percent(), "0%"},
        {0.125, Format::percent(), "13%"},
        {1.0, Format::percent(), "100%"},
        {0.0, Format::percent(), "0%"},
        // Raw truncates toward zero; a maximum of 100 reads as percent.
        {37.9, Format::raw(100), "37%"},
        {99.99, Format::raw(100), "99%"},
        {212.0, Format::raw(255), "212"},
        {212.99, Format::raw(255), "212"},
        {0, Format::raw(10), "0"},
        {65535, Format::raw(65535), "65535"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueSlider::label(c.value, c.format), c.label) << c.value;
    }
}

} // namespace
} // namespace glowmere::ui::logic
