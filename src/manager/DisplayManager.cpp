/*
 * Builds the manager, wires up the helpers that work on its displays, and ends them in order.
 * create() constructs it and then runs start(), which refreshes the displays, builds the helpers,
 * starts those that need it and subscribes to wake and reconfiguration. Those events come back
 * through the main loop and end in one delayed refresh(). stop() cuts the event sources first,
 * then the helpers, then the monitors' workers. makeShared(), shared() and endShared() keep one
 * manager for the program.
 */
#include "manager/DisplayManager.h"

#include "manager/AmbientLight.h"
#include "manager/BrightnessKeys.h"
#include "manager/BrightnessSteps.h"
#include "manager/IdleDimming.h"
#include "manager/LinkedBrightness.h"
#include "manager/Pause.h"
#include "manager/SceneBook.h"
#include "manager/ScheduleRunner.h"
#include "manager/Transitions.h"
#include "model/Store.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <set>

namespace glowmere {

namespace {

// Keeps the first of several remembered entries with one id.
std::vector<DisabledDisplay> withoutRepeatedIDs(std::vector<DisabledDisplay> records) {
    std::set<DisplayID> seen;
    // insert() reports false for an id already seen, so the ids 7, 3, 7 leave 7 and 3.
    std::erase_if(records,
                  [&](const DisabledDisplay& record) { return !seen.insert(record.id).second; });
    return records;
}

std::shared_ptr<DisplayManager>& sharedInstance() {
    static std::shared_ptr<DisplayManager> instance;
    return instance;
}

std::optional<ModelContext>& sharedContext() {
    static std::optional<ModelContext> context;
    return context;
}

} // namespace

std::shared_ptr<DisplayManager> DisplayManager::create(ModelContext context) {
    std::shared_ptr<DisplayManager> manager(new DisplayManager(std::move(context)));
    // start() uses weak_from_this(), which works only once a shared_ptr owns the object, so the
    // constructor cannot do this work.
    manager->start();
    return manager;
}

void DisplayManager::makeShared(ModelContext context) {
    sharedContext().emplace(std::move(context));
}

DisplayManager& DisplayManager::shared() {
    auto& instance = sharedInstance();
    if (!instance) {
        // value() throws std::bad_optional_access when makeShared() has not been called, or when
        // endShared() has since dropped the context.
        instance = create(sharedContext().value());
    }
    return *instance;
}

void DisplayManager::endShared() {
    if (auto& instance = sharedInstance()) {
        instance->stop();
        instance.reset();
    }
    sharedContext().reset();
}

// `disabled` is declared before context_, so it is initialised from the context before that is
// moved away; swapping the two members would read a moved-from context.
DisplayManager::DisplayManager(ModelContext context)
    : disabled(withoutRepeatedIDs(Store::disabledDisplays(*context.platform.defaults))),
      context_(std::move(context)) {
    disabled.setFollowUp(
        [defaults = context_.platform.defaults](const std::vector<DisabledDisplay>& list) {
            Store::setDisabledDisplays(*defaults, list);
        });
}

// Defined here, where the helper types are complete, as the header only declares them. Members are
// destroyed in reverse order of declaration, so pause_ outlives the schedule and the ambient
// light, which were given a reference to it.
DisplayManager::~DisplayManager() = default;

void DisplayManager::start() {
    context_.platform.displays->restoreColorSettings();
    // The helper pointers are still null here, so nothing in this first refresh may use accessors
    // such as schedules().
    refresh();
    linkedBrightness_ = std::make_unique<LinkedBrightness>(*this);
    transitions_ = std::make_unique<Transitions>(*this, context_.loop);
    scenes_ = std::make_unique<SceneBook>(*this);
    // Built before the schedule and the ambient light, whose constructors both take it.
    pause_ = std::make_unique<Pause>(context_.loop, context_.clock);
    schedules_ = std::make_unique<ScheduleRunner>(*scenes_, context_.loop, context_.clock,
                                                  *context_.platform.events,
                                                  *context_.platform.defaults, *pause_);
    ambientLight_ = std::make_unique<AmbientLight>(*this, context_.loop, *pause_);
    brightnessSteps_ = std::make_unique<BrightnessSteps>(*this);
    brightnessKeys_ = std::make_unique<BrightnessKeys>(*this, context_.loop);
    idleDimming_ = std::make_unique<IdleDimming>(*this, context_.loop);
    schedules_->start();
    ambientLight_->start();
    brightnessKeys_->start();
    idleDimming_->start();
    // The callbacks hold the manager weakly, so a notice still queued when it goes does nothing
    // and does not keep it alive.
    const std::weak_ptr<DisplayManager> weak = weak_from_this();
    MainLoop& loop = context_.loop;
    wake_ = context_.platform.events->onWake([weak, &loop] {
        loop.post([weak] {
            if (const auto manager = weak.lock()) {
                manager->scheduleRefresh();
            }
        });
    });
    reconfiguration_ = context_.platform.displays->registerReconfigurationCallback(
        [weak, &loop](DisplayID id, std::uint32_t flags) {
            if ((flags & ReconfigurationFlags::beginConfiguration) != 0) {
                return;
            }
            Log::display().info("Reconfiguration: display {}, flags 0x{:x}", id, flags);
            loop.post([weak] {
                if (const auto manager = weak.lock()) {
                    manager->scheduleRefresh();
                }
            });
        });
}

void DisplayManager::scheduleRefresh() {
    if (pendingRefreshCancelled_) {
        *pendingRefreshCancelled_ = true;
    }
    // A new flag per call cancels just the earlier timer: calls at 0 and 400 ms give one refresh,
    // at about 1000 ms.
    auto cancelled = std::make_shared<bool>(false);
    pendingRefreshCancelled_ = cancelled;
    const std::weak_ptr<DisplayManager> weak = weak_from_this();
    context_.loop.postAfter(600ms, [weak, cancelled] {
        if (*cancelled) {
            return;
        }
        if (const auto manager = weak.lock()) {
            manager->refresh();
        }
    });
}

void DisplayManager::track(const std::shared_ptr<DDCWorker>& worker) {
    if (!worker) {
        return;
    }
    // Without this the list would keep an entry for each worker that has gone.
    std::erase_if(workers_, [](const auto& tracked) { return tracked.expired(); });
    workers_.push_back(worker);
}

void DisplayManager::stop() {
    wake_.reset();
    reconfiguration_.reset();
    if (schedules_) {
        schedules_->stop();
    }
    if (transitions_) {
        transitions_->stop();
    }
    if (ambientLight_) {
        ambientLight_->stop();
    }
    if (brightnessKeys_) {
        brightnessKeys_->stop();
    }
    if (idleDimming_) {
        idleDimming_->stop();
    }
    if (pendingRefreshCancelled_) {
        *pendingRefreshCancelled_ = true;
    }
    // The queues are closed first and waited for together, so that their
    // transfers end side by side.
    std::vector<std::shared_ptr<DDCWorker>> workers;
    // Holding the workers strongly keeps them alive from close() to the end of waitIdle().
    for (const auto& tracked : workers_) {
        if (auto worker = tracked.lock()) {
            workers.push_back(std::move(worker));
        }
    }
    for (const auto& worker : workers) {
        worker->close();
    }
    for (const auto& worker : workers) {
        worker->waitIdle();
    }
}

int DisplayManager::activeDisplayCount() const {
    return (builtIn.get() ? 1 : 0) + static_cast<int>(externals.get().size());
}

void DisplayManager::removeDisabled(DisplayID id) {
    // Edits a copy and sets it whole, so that the follow-up stores the shortened list.
    std::vector<DisabledDisplay> list = disabled.get();
    std::erase_if(list, [id](const DisabledDisplay& record) { return record.id == id; });
    disabled.set(std::move(list));
}

} // namespace glowmere
