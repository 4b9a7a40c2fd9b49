#pragma once

#include "platform/AVService.h"
#include "platform/linux/i2c/I2CSystem.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

namespace glowmere::linux_backend {

// An AV service over one i2c-dev device. Statuses are errno values, 0 for
// success.
//
// A write to (chip, offset) is one I2C write to the chip of the offset byte
// followed by the bytes; offset 0 means no data address, so the bytes go
// alone. A read of n bytes from (chip, offset) writes the offset byte first
// when it is not 0, then reads n bytes in one transfer. Chips are 7-bit
// addresses and offsets one byte; anything larger fails with EINVAL, and a
// short transfer with EIO; a write of nothing at all succeeds without a
// transfer. Transfers are serialised on the service.
class I2CService final : public AVService {
public:
    explicit I2CService(I2CDescriptor device);
    // A service without a device: every transfer fails with the status.
    explicit I2CService(std::uint32_t failure);

    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override;
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override;

private:
    std::uint32_t check(std::uint32_t chip, std::uint32_t offset) const;
    std::uint32_t select(std::uint32_t chip);
    std::uint32_t send(std::span<const std::uint8_t> bytes);

    std::mutex mutex_;
    I2CDescriptor device_;
    const std::uint32_t failure_ = 0;
    // The chip address last set on the descriptor.
    std::optional<std::uint32_t> chip_;
};

} // namespace glowmere::linux_backend
