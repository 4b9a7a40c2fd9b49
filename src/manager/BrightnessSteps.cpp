/*
 * Turns a request for brighter or dimmer into a signed share of the range and applies it to the
 * chosen displays. step() computes the share and calls move(), which asks targets() for display
 * ids, steps them through DisplayBrightness and collects those that took it. A refusal, from
 * targets() or because nothing could be stepped, comes back as a sentence in the Outcome. One
 * notification through shown covers the whole move.
 */
#include "manager/BrightnessSteps.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"

#include <fmt/format.h>

namespace glowmere {

namespace {

// Every display that could take a step: the external monitors in the
// manager's order, then the built-in panel.
std::vector<DisplayID> everyDisplay(const DisplayManager& manager) {
    std::vector<DisplayID> ids;
    for (const auto& display : manager.externals.get()) {
        ids.push_back(display->id);
    }
    if (const auto& panel = manager.builtIn.get()) {
        ids.push_back(panel->id);
    }
    return ids;
}

} // namespace

BrightnessSteps::BrightnessSteps(DisplayManager& manager)
    : showOSD(Store::showOSD(*manager.context().platform.defaults),
              [defaults = manager.context().platform.defaults](bool on) {
                  Store::setShowOSD(*defaults, on);
              }),
      manager_(manager) {}

double BrightnessSteps::share(Direction direction, bool fine) {
    const double size = fine ? fineShare : normalShare;
    return direction == Direction::up ? size : -size;
}

BrightnessSteps::Outcome BrightnessSteps::step(Direction direction, bool fine, Target target,
                                               bool showLevel) {
    return move(share(direction, fine), target, showLevel);
}

BrightnessSteps::Outcome BrightnessSteps::move(double share, Target target, bool showLevel) {
    Outcome chosen = targets(target);
    // Only the refusal is taken over; an id joins stepped once its display has taken the step.
    Outcome outcome{{}, chosen.refusal};
    for (const DisplayID id : chosen.stepped) {
        bool moved = false;
        for (const auto& display : manager_.externals.get()) {
            if (display->id == id) {
                moved = DisplayBrightness::step(*display, share);
            }
        }
        // The panel's step reports nothing, so finding the panel counts as moved, even at an end
        // of its range.
        if (const auto& panel = manager_.builtIn.get(); panel && panel->id == id) {
            DisplayBrightness::step(*panel, share);
            moved = true;
        }
        if (moved) {
            outcome.stepped.push_back(id);
        }
    }
    // Covers targets that could take no step, such as a monitor whose level is not known yet, and
    // having no displays at all. A refusal from targets() is kept, as it is more exact.
    if (outcome.stepped.empty() && !outcome.refusal) {
        outcome.refusal = target == Target::pointer
                              ? "The display under the pointer has no brightness to change."
                              : "No display has a brightness to change.";
    }
    if (showLevel && showOSD.get() && !outcome.stepped.empty()) {
        shown.notify(outcome.stepped);
    }
    return outcome;
}

BrightnessSteps::Outcome BrightnessSteps::focusedTarget(const OutputFocus& focus,
                                                        const std::vector<DisplayID>& every) const {
    const auto connector = focus.focusedConnector();
    if (!connector) {
        return {{},
                fmt::format("{} did not say which output has the focus; step every display "
                            "instead.",
                            focus.compositor())};
    }
    const auto& displays = manager_.context().platform.displays;
    for (const DisplayID id : every) {
        if (displays->connectorName(id) == *connector) {
            return {{id}, std::nullopt};
        }
    }
    return {
        {},
        fmt::format("The focused output, {}, is no display that Glowmere controls.", *connector)};
}

BrightnessSteps::Outcome BrightnessSteps::targets(Target target) const {
    const std::vector<DisplayID> every = everyDisplay(manager_);
    if (target == Target::all) {
        return {every, std::nullopt};
    }
    // Where the platform has an outputFocus it decides alone: the pointer is not consulted, even
    // when no focused output is found.
    if (const auto& focus = manager_.context().platform.outputFocus) {
        return focusedTarget(*focus, every);
    }
    const auto keys = manager_.context().platform.brightnessKeys;
    const auto pointer = keys ? keys->pointer() : std::nullopt;
    if (!pointer) {
        return {every, std::nullopt};
    }
    const auto displays = manager_.context().platform.displays;
    std::vector<DisplayID> under;
    // Tells two cases apart: no display has known bounds, so all are stepped, or bounds are known
    // but the pointer is outside them, which is refused.
    bool anyBounds = false;
    for (const DisplayID id : every) {
        const auto bounds = displays->bounds(id);
        anyBounds = anyBounds || bounds.has_value();
        if (bounds && bounds->contains(pointer->x, pointer->y)) {
            under.push_back(id);
        }
    }
    if (!anyBounds) {
        return {every, std::nullopt};
    }
    if (under.empty()) {
        return {{}, "The pointer is on no display that Glowmere controls."};
    }
    // Two mirrored displays that both start at 0, 0 both contain a pointer at 100, 100, so `under`
    // holds two ids and neither display is stepped.
    if (under.size() > 1) {
        return {{},
                "The pointer is on displays that show the same picture; step them all instead."};
    }
    return {under, std::nullopt};
}

} // namespace glowmere
