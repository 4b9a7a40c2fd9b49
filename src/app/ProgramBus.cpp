/*
 * Settles whether this process goes on as the running instance and ties the bus service to the
 * rest of the program. After claim, service_ is set only if the name is owned, and start and stop
 * act on that pointer: without a bus, start attaches nothing and stop has nothing to drop.
 */
#include "app/ProgramBus.h"

#include "bus/BusService.h"
#include "bus/ConnectionLoss.h"
#include "platform/log/Log.h"

namespace glowmere {

// Defaulted here, not in the header, because unique_ptr needs the full types that the header only
// forward-declares.
ProgramBus::ProgramBus() = default;
ProgramBus::~ProgramBus() = default;

bool ProgramBus::claim(MainLoop& loop) {
    service_ = std::make_unique<bus::BusService>(QDBusConnection::sessionBus(), loop);
    switch (service_->claim()) {
    case bus::BusService::Claim::owned:
        return true;
    case bus::BusService::Claim::unavailable:
        service_.reset();
        return true;
    case bus::BusService::Claim::elsewhere:
        break;
    }
    if (!bus::BusService::showPopoverOf(service_->connection())) {
        Log::ui().error("Glowmere is already running but did not answer");
        handOverFailed_ = true;
    }
    service_.reset();
    return false;
}

void ProgramBus::start(DisplayManager& manager, std::function<void()> showPopover,
                       std::function<void()> lost) {
    if (service_) {
        service_->attach(manager, {std::move(showPopover)});
        loss_ = std::make_unique<bus::ConnectionLoss>(service_->connection(), std::move(lost));
    }
}

void ProgramBus::stop() {
    loss_.reset();
    service_.reset();
}

} // namespace glowmere
