#pragma once

#include "model/GammaBaseTables.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"

#include <memory>

namespace glowmere {

// What the display models run on: the main loop their tasks resume on, the
// clock of their DDC/CI pacing, and the base tables all their dimmers share.
struct ModelContext {
    MainLoop& loop;
    Clock& clock;
    std::shared_ptr<GammaBaseTables> baseTables;
};

} // namespace glowmere
