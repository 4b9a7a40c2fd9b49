/*
 * Checks the natural ordering of connector names with a table of pairs: runs of digits compare as
 * numbers, so DP-2 comes before DP-10 although plain text comparison would reverse them, and a
 * name is not before itself.
 */
#include "bus/DisplayOrder.h"

#include <gtest/gtest.h>

namespace glowmere::testing {
namespace {

TEST(DisplayOrder, ConnectorsCompareTheirNumbersByValue) {
    const struct {
        const char* first;
        const char* second;
        bool before;
    } cases[] = {
        {"DP-1", "DP-2", true},     {"DP-2", "DP-10", true},          {"DP-10", "DP-2", false},
        {"DP-3", "HDMI-A-1", true}, {"DP-1", "DP-1", false},          {"DP-1", "DP-1-1", true},
        {"DVI-I-1", "DP-1", false}, {"Virtual-1", "Virtual-2", true}, {"SIM-9", "SIM-10", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(bus::naturallyBefore(c.first, c.second), c.before);
    }
}

} // namespace
} // namespace glowmere::testing
