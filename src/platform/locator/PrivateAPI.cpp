/*
 * Keeps one process-wide table of host functions and sends I2C transfers through it. install()
 * replaces the whole table under a mutex, and slots() hands out a shared pointer to the current
 * one. writeI2C() and readI2C() work on such a snapshot, so no lock is held during a transfer.
 * Until the first install() the slots are empty and both report failure.
 */
#include "platform/locator/PrivateAPI.h"

#include "platform/log/Log.h"
#include "runtime/Hex.h"

#include <mutex>

namespace glowmere::PrivateAPI {

namespace {

std::mutex& slotsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold slotsMutex() while they read or replace this pointer; the table behind it is const,
// so it can be used after the lock is released.
std::shared_ptr<const Slots>& installedSlots() {
    static std::shared_ptr<const Slots> installed = std::make_shared<const Slots>();
    return installed;
}

} // namespace

void install(Slots newSlots) {
    auto installed = std::make_shared<const Slots>(std::move(newSlots));
    const std::lock_guard lock(slotsMutex());
    installedSlots() = std::move(installed);
}

void useServiceTransfers(Slots& slots) {
    slots.avWrite = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                       std::span<const std::uint8_t> bytes) {
        return service.writeI2C(chip, offset, bytes);
    };
    slots.avRead = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                      std::span<std::uint8_t> buffer) {
        return service.readI2C(chip, offset, buffer);
    };
}

std::shared_ptr<const Slots> slots() {
    const std::lock_guard lock(slotsMutex());
    return installedSlots();
}

bool writeI2C(AVService& service, std::uint32_t chip, std::uint32_t offset,
              std::span<const std::uint8_t> bytes) {
    const auto current = slots();
    if (!current->avWrite) {
        return false;
    }
    const std::uint32_t result = current->avWrite(service, chip, offset, bytes);
    if (result != 0) {
        Log::ddc().debug("I2C write of {} bytes failed: 0x{}", bytes.size(), hexStatus(result));
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> readI2C(AVService& service, std::uint32_t chip,
                                                 std::uint32_t offset, long count) {
    const auto current = slots();
    if (!current->avRead) {
        return std::nullopt;
    }
    // A count below zero becomes 0 instead of wrapping to a huge size in the cast. The slot
    // returns only a status, so on success the result has the length asked for here.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    const std::uint32_t result = current->avRead(service, chip, offset, buffer);
    if (result != 0) {
        Log::ddc().debug("I2C read of {} bytes failed: 0x{}", count, hexStatus(result));
        return std::nullopt;
    }
    return buffer;
}

} // namespace glowmere::PrivateAPI
