#pragma once

#include "model/Scene.h"
#include "platform/seam/DisplayServices.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace glowmere {

class DisplayManager;

// Dimming while the session is idle: after the minutes of the setting
// without input every display dims to a share of its level (one write each),
// and the first input brings back exactly the level each had, unless the
// display was changed meanwhile (by hand, a scene, the keys): that value is
// kept. Where the setting names a stored scene, the scene is applied
// instead, and the first input brings back each value it changed the same
// way (a scene no longer stored dims by the share). Nothing else is written
// while idle. Off by default; only where the
// session tells its idle time. Main thread only; the session's news arrive
// on its own thread and are posted to the main loop.
class IdleDimming {
public:
    IdleDimming(DisplayManager& manager, MainLoop& loop);
    ~IdleDimming();
    IdleDimming(const IdleDimming&) = delete;
    IdleDimming& operator=(const IdleDimming&) = delete;

    // "Dim when idle": minutes, 0 for never; stored on every assignment.
    Observable<int> minutes;
    // The percent of its level a display dims to; stored on every assignment.
    Observable<int> share;
    // The stored scene applied in place of the share; absent for the
    // share. Stored on every assignment.
    Observable<std::optional<std::string>> scene;
    // Whether the displays are dimmed now.
    Observable<bool> isDimmed;

    bool available() const;
    void start();
    // Stops watching for good, at the end of the run (a dimmed display stays so).
    void stop();

    // What the session said: idle, or input again.
    void idleChanged(bool idle);

private:
    void watch();
    void dim();
    bool applyScene();
    void restore();
    void restoreScene();

    struct Dimmed {
        double level;
        double dimmedTo;
    };

    DisplayManager& manager_;
    MainLoop& loop_;
    bool stopped_ = true;
    std::map<DisplayID, Dimmed> dimmed_;
    // The values a scene changed, before and just after it.
    struct SceneApplied {
        Scene before;
        Scene after;
    };
    std::optional<SceneApplied> sceneApplied_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Subscription idle_;
    std::vector<Subscription> settings_;
};

} // namespace glowmere
