#pragma once

#include "platform/seam/DisplayServices.h"
#include "runtime/Observable.h"

#include <memory>

namespace glowmere {

// The computer's own panel: its brightness as last read or set. Exists only
// when the brightness can be read.
class BuiltInDisplay {
public:
    // Absent when the brightness service is missing or fails for the id.
    static std::shared_ptr<BuiltInDisplay> create(DisplayID id);

    const DisplayID id;
    Observable<float> brightness;

    // Reads the panel again; false when that fails (the value is kept).
    bool reread();
    // Sets the panel to the value, after storing it; false when the service is missing.
    bool setPanelBrightness(float value);

private:
    BuiltInDisplay(DisplayID displayID, float initial) : id(displayID), brightness(initial) {}
};

} // namespace glowmere
