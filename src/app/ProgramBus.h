#pragma once

#include "runtime/MainLoop.h"

#include <functional>
#include <memory>

namespace glowmere {

class DisplayManager;

namespace bus {
class BusService;
class ConnectionLoss;
} // namespace bus

// The running program on the session bus. Owning the bus name is what makes
// it the one instance: a second start asks the owner to show its popover and
// ends.
class ProgramBus {
public:
    ProgramBus();
    ~ProgramBus();
    ProgramBus(const ProgramBus&) = delete;
    ProgramBus& operator=(const ProgramBus&) = delete;

    // False when another instance owns the name and has been asked to show
    // its popover. Without a session bus the program runs on without it.
    bool claim(MainLoop& loop);
    // Another instance owned the name but did not answer.
    bool handOverFailed() const { return handOverFailed_; }
    // Exports the displays of the manager. `lost` is called once if the
    // session bus goes away afterwards (the session ending).
    void start(DisplayManager& manager, std::function<void()> showPopover,
               std::function<void()> lost);
    // Leaves the bus, before the manager and its models go.
    void stop();

private:
    std::unique_ptr<bus::BusService> service_;
    std::unique_ptr<bus::ConnectionLoss> loss_;
    bool handOverFailed_ = false;
};

} // namespace glowmere
