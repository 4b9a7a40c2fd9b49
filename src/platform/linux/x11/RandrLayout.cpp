/*
 * Works out which requests turn a set of outputs on or off, without talking to the server.
 * planEnabled hands each change to one Planner, which edits its own copies of the CRTCs and
 * remembered placements, so a later change sees what earlier ones did. Each change also updates
 * the plan's release or engage list and its record of placements. finish() comes last: it derives
 * the screen size from the CRTCs' end state and moves the plan out. The first failure ends the
 * planning, and no partial plan is returned.
 */
#include "platform/linux/x11/RandrLayout.h"

#include <algorithm>
#include <cmath>

namespace glowmere::linux_backend {

namespace {

// The pointer leads into the vector and holds only while the vector is left unchanged; null when
// no item has the id.
template <typename T> const T* findByID(const std::vector<T>& items, RandrID id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

bool contains(const std::vector<RandrID>& ids, RandrID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// turnOff() resets an emptied CRTC to this state, so a later change in the same plan can pick it
// again.
bool isFree(const RandrCrtc& crtc) {
    return crtc.mode == 0 && crtc.outputs.empty();
}

// Replaces an earlier request for the same CRTC, so each CRTC is set once per
// phase with its final state.
void setCrtc(std::vector<RandrCrtcSetting>& settings, const RandrCrtc& crtc) {
    RandrCrtcSetting setting{crtc.id, crtc.mode, crtc.x, crtc.y, crtc.rotation, crtc.outputs};
    const auto earlier =
        std::find_if(settings.begin(), settings.end(),
                     [&](const RandrCrtcSetting& other) { return other.crtc == crtc.id; });
    if (earlier != settings.end()) {
        *earlier = std::move(setting);
    } else {
        settings.push_back(std::move(setting));
    }
}

// Keeps the present density: with 1920 pixels over 508 mm, 3840 pixels become 1016 mm. When either
// current value is zero or negative, 96 dpi is assumed, so 1920 pixels give 508 mm.
std::int32_t toMillimetres(std::int32_t pixels, std::int32_t currentPixels,
                           std::int32_t currentMillimetres) {
    constexpr double defaultMillimetresPerPixel = 25.4 / 96.0;
    const double perPixel = currentPixels > 0 && currentMillimetres > 0
                                ? static_cast<double>(currentMillimetres) / currentPixels
                                : defaultMillimetresPerPixel;
    return static_cast<std::int32_t>(std::lround(pixels * perPixel));
}

// Works through the changes on a copy of the CRTCs.
class Planner {
public:
    Planner(const RandrScreen& screen, const std::map<RandrID, RandrPlacement>& remembered)
        : screen_(screen), crtcs_(screen.crtcs), remembered_(remembered) {}

    std::optional<RandrFailure> turnOff(RandrID outputID) {
        if (screen_.output(outputID) == nullptr) {
            return RandrFailure::unknownOutput;
        }
        RandrCrtc* crtc = crtcShowing(outputID);
        // Already off: this succeeds without a request and leaves any remembered placement as it
        // was.
        if (crtc == nullptr) {
            return std::nullopt;
        }
        const RandrPlacement placement{crtc->id, crtc->mode, crtc->x, crtc->y, crtc->rotation};
        remembered_[outputID] = placement;
        // An output may be switched several times in one plan and its last change decides, so
        // older entries go first. Otherwise it could stand in both forget and remember.
        std::erase(plan_.forget, outputID);
        std::erase_if(plan_.remember, [&](const auto& entry) { return entry.first == outputID; });
        plan_.remember.emplace_back(outputID, placement);

        std::erase(crtc->outputs, outputID);
        // Other outputs keep the CRTC running with its mode and position. An empty one keeps only
        // its id, so the request made from it carries mode 0.
        if (crtc->outputs.empty()) {
            const RandrID id = crtc->id;
            *crtc = RandrCrtc{};
            crtc->id = id;
        }
        // A CRTC turned on earlier in the same plan simply changes its request.
        const bool engagedHere =
            std::any_of(plan_.engage.begin(), plan_.engage.end(),
                        [&](const RandrCrtcSetting& setting) { return setting.crtc == crtc->id; });
        // Release requests are sent before engage ones, so turning off a CRTC through release
        // would be undone by its earlier engage request.
        setCrtc(engagedHere ? plan_.engage : plan_.release, *crtc);
        return std::nullopt;
    }

    std::optional<RandrFailure> turnOn(RandrID outputID) {
        const RandrOutput* output = screen_.output(outputID);
        if (output == nullptr) {
            return RandrFailure::unknownOutput;
        }
        if (crtcShowing(outputID) != nullptr) {
            return std::nullopt;
        }
        if (!output->connected) {
            return RandrFailure::notConnected;
        }
        std::optional<RandrPlacement> placement;
        // The mode must be offered by the output and also be known to the screen; the second test
        // matters because the mode is dereferenced below without a null check.
        if (const auto found = remembered_.find(outputID);
            found != remembered_.end() && contains(output->modes, found->second.mode) &&
            screen_.mode(found->second.mode) != nullptr) {
            placement = found->second;
        }
        if (!placement) {
            if (output->modes.empty() || screen_.mode(output->modes.front()) == nullptr) {
                return RandrFailure::noMode;
            }
            // Id 0 names no CRTC, so freeCrtc() takes the first usable one. With 1920 pixels shown
            // at x 0 and 1280 at x 1920, the output lands at x 3200.
            placement =
                RandrPlacement{0, output->modes.front(), rightEdge(), 0, RandrRotation::normal};
        }
        RandrCrtc* crtc = freeCrtc(*output, placement->crtc);
        if (crtc == nullptr) {
            return RandrFailure::noFreeCrtc;
        }
        const RandrMode& mode = *screen_.mode(placement->mode);
        // A quarter turn swaps the sides: a 1920x1080 mode rotated left covers 1080x1920 pixels.
        // rightEdge() and finish() rely on the swapped size.
        const bool sideways =
            (placement->rotation & (RandrRotation::left | RandrRotation::right)) != 0;
        *crtc = RandrCrtc{crtc->id,
                          mode.id,
                          placement->x,
                          placement->y,
                          sideways ? mode.height : mode.width,
                          sideways ? mode.width : mode.height,
                          placement->rotation,
                          {outputID}};
        remembered_.erase(outputID);
        std::erase_if(plan_.remember, [&](const auto& entry) { return entry.first == outputID; });
        // Added even when nothing was remembered, so forget may name outputs that have no
        // placement.
        plan_.forget.push_back(outputID);
        setCrtc(plan_.engage, *crtc);
        return std::nullopt;
    }

    std::variant<RandrPlan, RandrFailure> finish() {
        if (plan_.release.empty() && plan_.engage.empty()) {
            return std::move(plan_); // nothing changes, not even the screen size
        }
        // Measured from the origin to the furthest edges, so gaps count: a lone 1920-wide CRTC at
        // x 1920 needs a width of 3840.
        std::int32_t width = 0;
        std::int32_t height = 0;
        for (const RandrCrtc& crtc : crtcs_) {
            if (crtc.mode != 0) {
                width = std::max(width, crtc.x + static_cast<std::int32_t>(crtc.width));
                height = std::max(height, crtc.y + static_cast<std::int32_t>(crtc.height));
            }
        }
        if (width == 0 || height == 0) {
            return std::move(plan_); // nothing shown: the screen keeps its size
        }
        if (width > screen_.maxWidth || height > screen_.maxHeight) {
            return RandrFailure::screenTooLarge;
        }
        // If 3200 pixels are needed and the screen is 3840 wide, it stays at 3840 here, but
        // shrinks to 3200 when the plan also releases a CRTC.
        if (plan_.release.empty()) {
            // Only turning outputs on: the screen grows when it must and
            // otherwise keeps the size it was given.
            width = std::max(width, screen_.width);
            height = std::max(height, screen_.height);
        }
        width = std::max(width, screen_.minWidth);
        height = std::max(height, screen_.minHeight);
        if (width != screen_.width || height != screen_.height) {
            plan_.size =
                RandrScreenSize{width, height, toMillimetres(width, screen_.width, screen_.mmWidth),
                                toMillimetres(height, screen_.height, screen_.mmHeight)};
        }
        return std::move(plan_);
    }

private:
    RandrCrtc* crtcShowing(RandrID outputID) {
        const auto found = std::find_if(crtcs_.begin(), crtcs_.end(), [&](const RandrCrtc& crtc) {
            return contains(crtc.outputs, outputID);
        });
        return found == crtcs_.end() ? nullptr : &*found;
    }

    // The wanted CRTC gets no exemption: it too must be free and able to drive the output. Failing
    // that, the first match in list order is used, or null when there is none.
    RandrCrtc* freeCrtc(const RandrOutput& output, RandrID wanted) {
        RandrCrtc* first = nullptr;
        for (RandrCrtc& crtc : crtcs_) {
            if (!isFree(crtc) || !contains(output.crtcs, crtc.id)) {
                continue;
            }
            if (crtc.id == wanted) {
                return &crtc;
            }
            if (first == nullptr) {
                first = &crtc;
            }
        }
        return first;
    }

    std::int32_t rightEdge() const {
        std::int32_t edge = 0;
        for (const RandrCrtc& crtc : crtcs_) {
            if (crtc.mode != 0) {
                edge = std::max(edge, crtc.x + static_cast<std::int32_t>(crtc.width));
            }
        }
        return edge;
    }

    // Held by reference, so it must outlive the planner. It keeps the state before the changes,
    // which finish() compares the new size with.
    const RandrScreen& screen_;
    std::vector<RandrCrtc> crtcs_;
    // A working copy; the caller's map stays as it is and the caller learns of changes through
    // remember and forget.
    std::map<RandrID, RandrPlacement> remembered_;
    RandrPlan plan_;
};

} // namespace

const RandrOutput* RandrScreen::output(RandrID id) const {
    return findByID(outputs, id);
}
const RandrCrtc* RandrScreen::crtc(RandrID id) const {
    return findByID(crtcs, id);
}
const RandrMode* RandrScreen::mode(RandrID id) const {
    return findByID(modes, id);
}

std::variant<RandrPlan, RandrFailure>
planEnabled(const RandrScreen& screen, const std::vector<std::pair<RandrID, bool>>& changes,
            const std::map<RandrID, RandrPlacement>& remembered) {
    Planner planner(screen, remembered);
    for (const auto& [output, enabled] : changes) {
        // Both calls return an empty optional on success, even when nothing had to change, so a
        // value here means failure.
        if (const auto failure = enabled ? planner.turnOn(output) : planner.turnOff(output)) {
            return *failure;
        }
    }
    return planner.finish();
}

// Matches the start of the name, with case: "eDP-1" counts, "DP-1" does not.
bool isBuiltinOutputName(const std::string& name) {
    for (const std::string_view prefix : {"eDP", "LVDS", "DSI"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace glowmere::linux_backend
