/*
 * Computes the output order after one output leaves or returns, working on copies so the caller's
 * order stays untouched.
 */
#include "platform/linux/wayland/OutputOrder.h"

#include <algorithm>

namespace glowmere::linux_backend::OutputOrder {

Order withoutOutput(const Order& now, const std::string& connector) {
    Order after = now;
    std::erase(after, connector);
    return after;
}

Order withOutput(const Order& now, const std::string& connector, const Order& departed) {
    if (std::find(now.begin(), now.end(), connector) != now.end()) {
        return now;
    }
    Order after = now;
    const auto was = std::find(departed.begin(), departed.end(), connector);
    // In front of the earliest, in the order now, of those that followed it.
    auto place = after.end();
    for (auto next = was == departed.end() ? departed.end() : std::next(was);
         next != departed.end(); ++next) {
        // Searching only up to place makes a miss return place itself. With departed A, B, C and
        // now C, B, a returning A finds B at 1, then C at 0, giving A, C, B.
        place = std::min(place, std::find(after.begin(), place, *next));
    }
    after.insert(place, connector);
    return after;
}

} // namespace glowmere::linux_backend::OutputOrder
