#pragma once

#include "manager/DisplayManager.h"
#include "model/ExternalDisplay.h"

#include <string>
#include <string_view>

namespace glowmere::bus {

// How the bus lists the displays: their order and the keys that tell them
// apart.

// The order the bus lists displays in, which the command line's indexes
// follow: by connector (numbers in it compared as numbers, so "DP-2" comes
// before "DP-10"), then by key, then by id. It depends neither on whether
// an output is on nor on which display was found first.
bool listedBefore(const ExternalDisplay& first, const ExternalDisplay& second);

// The display's key on the bus: its settings key, with its connector after
// it where another display the manager shows or keeps turned off has the
// same key (monitors of one model without serial numbers, a compositor's
// virtual heads): "4268-41200-0-DP-1". A display without a twin keeps the
// key its settings are stored under.
std::string busKey(const ExternalDisplay& display, const DisplayManager& manager);

// "DP-2" before "DP-10": runs of digits compare by their value.
bool naturallyBefore(std::string_view first, std::string_view second);

} // namespace glowmere::bus
