/*
 * Checks the wait before each new connection attempt as a function of the failures so far.
 */
#include "platform/linux/wayland/ReconnectingOutputs.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using std::chrono::milliseconds;

TEST(ReconnectDelay, DoublesFromATenthOfASecondUpToTheBound) {
    // Five failures give 100 * 2^5 = 3200 ms; from six on the bound holds, even for counts far too
    // large to shift by.
    const struct {
        unsigned failures;
        milliseconds delay;
    } cases[] = {
        {0, milliseconds(100)}, {1, milliseconds(200)},
        {2, milliseconds(400)}, {5, milliseconds(3200)},
        {6, reconnectBound},    {7, reconnectBound},
        {64, reconnectBound},   {4'000'000'000U, reconnectBound},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(reconnectDelay(each.failures), each.delay) << each.failures << " failures";
    }
}

} // namespace
} // namespace glowmere::linux_backend
