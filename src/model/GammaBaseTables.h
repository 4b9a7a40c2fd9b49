#pragma once

#include "platform/seam/DisplayServices.h"

#include <map>
#include <optional>

namespace glowmere {

// The undimmed transfer tables of each display, captured the first time the
// display is dimmed and kept for the whole run: later dimming of that display,
// by any model, always starts from them. Shared by all dimmers of one display
// manager; main thread only.
class GammaBaseTables {
public:
    const GammaTables* find(DisplayID id) const {
        const auto found = tables_.find(id);
        return found == tables_.end() ? nullptr : &found->second;
    }
    // Keeps the first capture of a display; later ones are ignored.
    const GammaTables& remember(DisplayID id, GammaTables tables) {
        return tables_.try_emplace(id, std::move(tables)).first->second;
    }

private:
    std::map<DisplayID, GammaTables> tables_;
};

} // namespace glowmere
