/*
 * Checks how raw scroll deltas from tray hosts become whole notches, up positive. A HostScroll
 * remembers a scale and a remainder for each host name, so results depend on the earlier calls for
 * that name. The table replays one host's deltas in order; the last test mixes two hosts.
 */
#include "ui/logic/tray/HostScroll.h"

#include <gtest/gtest.h>
#include <vector>

namespace glowmere::ui::logic {
namespace {

struct Sequence {
    const char* what;
    bool knownAngleHost;
    std::vector<int> deltas;
    // The notches of each request in turn, up positive.
    std::vector<int> notches;
};

class HostScrollTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(HostScrollTest, CountsEachHostsRequestsInNotches) {
    const Sequence& sequence = GetParam();
    HostScroll scroll;
    // Comes before the first delta, because the flag decides how a small first step reads: for a
    // known host 60 is half a notch. Later, -60 and -70 add up to -130, which gives -1 and leaves
    // -10.
    scroll.meet(":1.7", sequence.knownAngleHost);
    std::vector<int> counted;
    for (const int delta : sequence.deltas) {
        counted.push_back(scroll.notches(":1.7", delta, true));
    }
    EXPECT_EQ(counted, sequence.notches) << sequence.what;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, HostScrollTest,
    ::testing::Values(
        Sequence{"a GTK host's notches, down positive", false, {-1, -1, 1}, {1, 1, -1}},
        Sequence{"a GTK host's fast turn counts each of its notches", false, {-3, 2}, {3, -2}},
        Sequence{"a Qt host's wheel, up positive", false, {120, 240, -120}, {1, 2, -1}},
        // Once a whole notch has shown the host's scale, its touchpad's
        // small steps add up to notches instead of counting one each.
        Sequence{
            "a Qt host's touchpad after its wheel", false, {120, 40, 40, 40, -30}, {1, 0, 0, 1, 0}},
        Sequence{"a known Qt host's touchpad from the start",
                 true,
                 {60, 60, -60, -70, -50},
                 {0, 1, 0, -1, 0}}));

TEST(HostScrollHosts, KeepsEachHostsScaleApartAndIgnoresTheSidewaysWheel) {
    HostScroll scroll;
    EXPECT_FALSE(scroll.knows("qt"));
    EXPECT_EQ(scroll.notches("qt", 120, true), 1);
    EXPECT_TRUE(scroll.knows("qt"));
    // A delta of 1 still counts as a full notch here, with its sign turned, although "qt" has
    // already shown steps of 120.
    EXPECT_EQ(scroll.notches("gtk", 1, true), -1);
    EXPECT_EQ(scroll.notches("qt", 60, true), 0);
    EXPECT_EQ(scroll.notches("qt", 60, true), 1);
    EXPECT_EQ(scroll.notches("qt", 120, false), 0);
    EXPECT_EQ(scroll.notches("qt", 0, true), 0);
}

} // namespace
} // namespace glowmere::ui::logic
