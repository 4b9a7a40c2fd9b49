#include "platform/linux/session/SdBus.h"

#include <cstring>

namespace glowmere::linux_backend {

std::string BusError::describe(int result) const {
    if (error_.message != nullptr) {
        return error_.message;
    }
    if (error_.name != nullptr) {
        return error_.name;
    }
    return std::strerror(result < 0 ? -result : result);
}

Bus openSystemBus(std::string& reason) {
    sd_bus* bus = nullptr;
    const int result = sd_bus_open_system(&bus);
    if (result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    return Bus(bus);
}

} // namespace glowmere::linux_backend
