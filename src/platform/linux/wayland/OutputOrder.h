#pragma once

#include <string>
#include <vector>

namespace glowmere::linux_backend::OutputOrder {

// The lit outputs in the order a compositor keeps for placing the desktop's
// parts (KWin's output order: panels and new windows go to the first), by
// connector, first first.
using Order = std::vector<std::string>;

// The order after the output goes off: the ones after it move up a place,
// so the first place, when it was the output's, goes to the next lit one.
Order withoutOutput(const Order& now, const std::string& connector);

// The order with the output lit again: in front of the earliest, in the
// order now, of the outputs that came after it when it went off
// (`departed`, the order it left), so that the user's order comes back
// whichever way the outputs return; last when none of those is lit. An output already in the order
// leaves it as it is.
Order withOutput(const Order& now, const std::string& connector, const Order& departed);

} // namespace glowmere::linux_backend::OutputOrder
