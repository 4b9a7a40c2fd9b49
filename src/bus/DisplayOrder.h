#pragma once

#include "model/ExternalDisplay.h"

#include <string_view>

namespace glowmere::bus {

// The order the bus lists displays in, which the command line's indexes
// follow: by connector (numbers in it compared as numbers, so "DP-2" comes
// before "DP-10"), then by key, then by id. It depends neither on whether
// an output is on nor on which display was found first.
bool listedBefore(const ExternalDisplay& first, const ExternalDisplay& second);

// "DP-2" before "DP-10": runs of digits compare by their value.
bool naturallyBefore(std::string_view first, std::string_view second);

} // namespace glowmere::bus
