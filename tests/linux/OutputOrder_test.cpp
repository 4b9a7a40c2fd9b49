#include "platform/linux/wayland/OutputOrder.h"

#include <gtest/gtest.h>
#include <map>

namespace glowmere::linux_backend::OutputOrder {
namespace {

std::string described(const Order& order) {
    std::string text;
    for (const std::string& connector : order) {
        text += (text.empty() ? "" : " ") + connector;
    }
    return text;
}

// Runs switches such as "A off" and "A on" as WaylandDisplays does: the
// order an output left is the hint when it comes back.
std::string afterSwitches(Order order, const std::vector<std::string>& switches) {
    std::map<std::string, Order> departed;
    for (const std::string& change : switches) {
        const std::string connector = change.substr(0, change.find(' '));
        if (change.ends_with(" off")) {
            departed[connector] = order;
            order = withoutOutput(order, connector);
        } else {
            order = withOutput(order, connector, departed[connector]);
            departed.erase(connector);
        }
    }
    return described(order);
}

TEST(OutputOrder, TheFirstPlaceMovesOnAndTheUsersOrderComesBack) {
    const struct {
        std::vector<std::string> switches;
        const char* order;
    } cases[] = {
        {{"A off"}, "B C"},
        {{"B off"}, "A C"},
        {{"A off", "A on"}, "A B C"},
        {{"B off", "B on"}, "A B C"},
        {{"C off", "C on"}, "A B C"},
        // Returning in either order, the user's order is whole again.
        {{"A off", "B off", "A on"}, "A C"},
        {{"A off", "B off", "A on", "B on"}, "A B C"},
        {{"A off", "B off", "B on", "A on"}, "A B C"},
        {{"A off", "C off", "A on", "C on"}, "A B C"},
        {{"C off", "A off", "C on", "A on"}, "A B C"},
        {{"A off", "B off", "C off"}, ""},
        {{"A off", "B off", "C off", "B on", "A on", "C on"}, "A B C"},
        // Never known to the order: last.
        {{"D on"}, "A B C D"},
        // Already lit: nothing moves.
        {{"B on"}, "A B C"},
    };
    for (const auto& each : cases) {
        std::string sequence;
        for (const std::string& change : each.switches) {
            sequence += change + "; ";
        }
        SCOPED_TRACE(sequence);
        EXPECT_EQ(afterSwitches({"A", "B", "C"}, each.switches), each.order);
    }
}

TEST(OutputOrder, AnOrderTheUserChangedMeanwhileIsKept) {
    // A went off from A B C; the user then put C before B. A comes back in
    // front of both, and C stays before B.
    EXPECT_EQ(described(withOutput({"C", "B"}, "A", {"A", "B", "C"})), "A C B");
}

} // namespace
} // namespace glowmere::linux_backend::OutputOrder
