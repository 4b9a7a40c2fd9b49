#pragma once

#include "platform/linux/x11/RandrLayout.h"
#include "platform/linux/x11/X11Handles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace glowmere::linux_backend {

// The screen as the server has it now, with the resources that requests
// about it refer to.
struct RandrSnapshot {
    ScreenResources resources;
    RandrScreen screen;
};

// Reads the screen's outputs, CRTCs and modes as the server knows them
// (without making it probe the hardware again); absent when it cannot. Call
// under an X11ErrorTrap of the connection.
std::optional<RandrSnapshot> readRandrScreen(Display* display, Window root);

// The output's details; null when it is not one of the screen's outputs.
OutputInfo randrOutputInfo(Display* display, XRRScreenResources* resources, RandrID output);

// The bytes of the output's "EDID" property; empty when it has none.
std::vector<std::uint8_t> readOutputEdid(Display* display, RandrID output, Atom edid);

// Sends the plan's requests with the server grabbed, so that no other client
// sees the screen half-changed. A refused request ends the plan there.
std::optional<RandrFailure> applyRandrPlan(Display* display, Window root,
                                           const RandrSnapshot& snapshot, const RandrPlan& plan);

} // namespace glowmere::linux_backend
