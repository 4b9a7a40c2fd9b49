#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"
#include "platform/linux/i2c/I2CSystem.h"
#include "platform/seam/AVService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace glowmere::linux_backend {

// The name of the kernel driver bound to the chip on the bus, from
// sys/bus/i2c/devices/<bus>-00<chip>/driver below the host's root.
std::optional<std::string> boundDriver(const std::filesystem::path& hostRoot,
                                       const I2CDevicePath& device, std::uint32_t chip);

// The buses on which a chip address was found bound to a kernel driver, so
// that the notice about it comes once per bus for the program's run.
// Thread-safe.
class BoundAddressNotices {
public:
    // The driver bound to a chip address of a bus, when it is known.
    using DriverLookup =
        std::function<std::optional<std::string>(const I2CDevicePath&, std::uint32_t chip)>;

    // The driver is looked up below the host's root ("/" but in tests).
    explicit BoundAddressNotices(std::filesystem::path hostRoot = "/");
    // The driver is looked up so (a replayed machine tells its own).
    explicit BoundAddressNotices(DriverLookup driverOf) : driverOf_(std::move(driverOf)) {}

    // Logs, the first time for the bus, at default level in the "ddc"
    // category, naming the driver when it is known:
    //   /dev/i2c-7: address 0x37 is bound by another driver (ddcci); transfers go around it
    void report(const I2CDevicePath& device, std::uint32_t chip);

private:
    const DriverLookup driverOf_;
    std::mutex mutex_;
    std::set<unsigned> reported_;
};

// An AV service over one i2c-dev device. Statuses are errno values, 0 for
// success.
//
// A write to (chip, offset) is one I2C write to the chip of the offset byte
// followed by the bytes; offset 0 means no data address, so the bytes go
// alone. A read of n bytes from (chip, offset) writes the offset byte first
// when it is not 0, then reads n bytes. Chips are 7-bit addresses and
// offsets one byte; anything larger fails with EINVAL, and a short transfer
// with EIO; a write of nothing at all succeeds without a transfer.
// Transfers are serialised on the service.
//
// On an adapter that carries plain I2C (I2C_FUNCS has I2C_FUNC_I2C) every
// transfer is one I2C_RDWR call whose messages carry the chip address (a
// read from a data address is its write and its read, joined by a repeated
// start), so a chip address bound by a kernel driver (a ddcci backlight
// driver, say), for which I2C_SLAVE answers EBUSY, is still reached; the
// first transfer to a chip asks I2C_SLAVE once, only to report such a
// binding. Other adapters get I2C_SLAVE and read(2)/write(2), the chip set
// once and again after a failure or a change; where I2C_SLAVE answers EBUSY
// (a driver holds the address) the chip is taken with I2C_SLAVE_FORCE, and
// the binding is reported the same way, once per bus.
class I2CService final : public AVService {
public:
    I2CService(I2CDescriptor device, I2CDevicePath path,
               std::shared_ptr<BoundAddressNotices> notices);
    // A service without a device: every transfer fails with the status, and
    // `openProblem` gives the reason.
    I2CService(std::uint32_t failure, std::string reason);

    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override;
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override;
    std::optional<std::string> openProblem() const override;

private:
    std::uint32_t check(std::uint32_t chip, std::uint32_t offset) const;
    bool carriesPlainI2C();
    void noteBinding(std::uint32_t chip);
    std::uint32_t combined(std::span<const I2CMessage> messages);
    std::uint32_t select(std::uint32_t chip);
    std::uint32_t send(std::span<const std::uint8_t> bytes);

    std::mutex mutex_;
    I2CDescriptor device_;
    const std::optional<I2CDevicePath> path_;
    const std::shared_ptr<BoundAddressNotices> notices_;
    const std::uint32_t failure_ = 0;
    const std::string reason_;
    // Whether I2C_RDWR carries the transfers; asked on the first one.
    std::optional<bool> plainI2C_;
    // Chips whose binding was asked about.
    std::set<std::uint32_t> noted_;
    // The chip address last set on the descriptor.
    std::optional<std::uint32_t> chip_;
};

} // namespace glowmere::linux_backend
