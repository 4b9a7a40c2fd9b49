#pragma once

#include "model/ExternalDisplay.h"
#include "model/ModelContext.h"
#include "model/Store.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/locator/BuiltInDisplay.h"
#include "runtime/Observable.h"
#include "runtime/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {

class AmbientLight;
class Pause;
class BrightnessKeys;
class BrightnessSteps;
class IdleDimming;
class LinkedBrightness;
class SceneBook;
class ScheduleRunner;
class Transitions;

// Knows which displays exist: the built-in panel, a model per online
// external display, the models of monitors whose output the program turned
// off, and the remembered list of those. Every operation on outputs and
// inputs goes through it. Main thread only.
class DisplayManager : public std::enable_shared_from_this<DisplayManager> {
public:
    // A manager on the given loop and clock: loads the remembered monitors,
    // restores the colour settings, refreshes and starts following
    // reconfiguration and wake. Tests build their own; the program uses shared.
    static std::shared_ptr<DisplayManager> create(ModelContext context);
    // The program's one manager, built on first use with the context given
    // to makeShared (which must come first).
    static DisplayManager& shared();
    static void makeShared(ModelContext context);
    // Stops the shared manager and lets it go, models and all; for the
    // program's end, before the loop and the platform go away.
    static void endShared();

    ~DisplayManager();
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    Observable<std::shared_ptr<BuiltInDisplay>> builtIn;
    Observable<std::vector<std::shared_ptr<ExternalDisplay>>> externals;
    Observable<std::map<DisplayID, std::shared_ptr<ExternalDisplay>>> offline;
    Observable<std::vector<DisabledDisplay>> disabled;
    Observable<std::optional<std::string>> lastError;
    Observable<std::map<DisplayID, std::shared_ptr<ExternalDisplay>>> known;
    Observable<std::map<DisplayID, WallTime>> hotPlugPulses;

    void refresh();
    // A refresh 0.6 seconds from now, replacing one still pending.
    void scheduleRefresh();

    // Turns the computer's output to the monitor off, after switching the
    // monitor to the input given (or its focus input).
    Task<> disableOutput(std::shared_ptr<ExternalDisplay> display,
                         std::optional<std::uint16_t> switchingTo);
    // Turns the output back on; returns at once.
    void enableOutput(const DisabledDisplay& record);
    void forget(const DisabledDisplay& record);
    Task<> selectInput(std::uint16_t input, std::shared_ptr<ExternalDisplay> display);
    // Brings the monitor back to the computer's input and watches it settle.
    Task<> returnToMac(std::shared_ptr<ExternalDisplay> display);

    // The end of the run: stops following reconfiguration and wake, drops
    // the pending refresh, and ends every monitor's DDC traffic, waiting for
    // the transfers under way. Afterwards no other thread posts to the loop
    // for the manager. Tasks waiting for a dropped read are cancelled. The
    // schedule stops looking at the clock, every gradual change ends where
    // it is, the light sensor and the brightness keys are released, and idle
    // time is no longer watched.
    void stop();

    int activeDisplayCount() const;

    // Working on every display at once: one brightness for all, the saved
    // scenes, their schedule, and brightness that follows the room's light.
    LinkedBrightness& linkedBrightness() { return *linkedBrightness_; }
    SceneBook& scenes() { return *scenes_; }
    ScheduleRunner& schedules() { return *schedules_; }
    AmbientLight& ambientLight() { return *ambientLight_; }
    // Gradual changes of scenes, the schedule and the light.
    Transitions& transitions() { return *transitions_; }
    // Holds the schedule and the light-following for a while.
    Pause& pause() { return *pause_; }
    // Steps of brightness (the keys, ctl's steps, the tray's wheel) and the
    // brightness keys themselves.
    BrightnessSteps& brightnessSteps() { return *brightnessSteps_; }
    BrightnessKeys& brightnessKeys() { return *brightnessKeys_; }
    // Dimming every display while the session is idle.
    IdleDimming& idleDimming() { return *idleDimming_; }

    const ModelContext& context() const { return context_; }

private:
    explicit DisplayManager(ModelContext context);
    void start();

    Task<> turnOutputOn(DisabledDisplay record);
    bool enable(DisplayID id, const std::string& name);
    Task<bool> waitForInput(std::uint16_t target, std::shared_ptr<ExternalDisplay> display,
                            std::function<bool()> condition);
    void removeDisabled(DisplayID id);
    // Remembers a model's worker until it goes, for stop.
    void track(const std::shared_ptr<DDCWorker>& worker);
    void onReconfiguration(DisplayID id, std::uint32_t flags);

    ModelContext context_;
    std::shared_ptr<bool> pendingRefreshCancelled_;
    Subscription reconfiguration_;
    Subscription wake_;
    // The workers of every model built, also of one replaced but still held
    // by a task.
    std::vector<std::weak_ptr<DDCWorker>> workers_;
    std::unique_ptr<LinkedBrightness> linkedBrightness_;
    std::unique_ptr<Pause> pause_;
    std::unique_ptr<Transitions> transitions_;
    std::unique_ptr<SceneBook> scenes_;
    std::unique_ptr<ScheduleRunner> schedules_;
    std::unique_ptr<AmbientLight> ambientLight_;
    std::unique_ptr<BrightnessSteps> brightnessSteps_;
    std::unique_ptr<BrightnessKeys> brightnessKeys_;
    std::unique_ptr<IdleDimming> idleDimming_;
};

} // namespace glowmere
