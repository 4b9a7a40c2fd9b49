#pragma once

#include "model/GammaBaseTables.h"
#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"

#include <memory>

namespace glowmere {

// What the display models run on: the main loop their tasks resume on, the
// clock of their DDC/CI pacing, the base tables all their dimmers share, and
// the host's services.
struct ModelContext {
    MainLoop& loop;
    Clock& clock;
    std::shared_ptr<GammaBaseTables> baseTables;
    PlatformServices platform;
};

} // namespace glowmere
