#pragma once

#include "platform/seam/AVService.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/Registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace glowmere {

// The host functions that some jobs rest on and that a backend may lack. The
// active backend fills the slots once at start-up; an empty slot makes its
// job fail quietly.
namespace PrivateAPI {

struct Slots {
    std::function<std::shared_ptr<AVService>(const RegistryEntry& proxy)> avCreate;
    std::function<std::uint32_t(AVService&, std::uint32_t chip, std::uint32_t offset,
                                std::span<const std::uint8_t> bytes)>
        avWrite;
    std::function<std::uint32_t(AVService&, std::uint32_t chip, std::uint32_t offset,
                                std::span<std::uint8_t> buffer)>
        avRead;
    std::function<std::int32_t(DisplayID, float& brightness)> getBrightness;
    std::function<std::int32_t(DisplayID, float brightness)> setBrightness;
    std::function<std::int32_t(DisplayConfiguration&, DisplayID, bool enabled)> configureEnabled;
};

void install(Slots slots);

// Fills the transfer slots with calls of the service's own transfers, for
// backends whose services carry their transport.
void useServiceTransfers(Slots& slots);
std::shared_ptr<const Slots> slots();

// Writes the bytes to (chip, offset); false when the slot is empty or the
// transfer failed (logged).
bool writeI2C(AVService& service, std::uint32_t chip, std::uint32_t offset,
              std::span<const std::uint8_t> bytes);
// Exactly count bytes from (chip, offset), or absent.
std::optional<std::vector<std::uint8_t>> readI2C(AVService& service, std::uint32_t chip,
                                                 std::uint32_t offset, long count);

} // namespace PrivateAPI
} // namespace glowmere
