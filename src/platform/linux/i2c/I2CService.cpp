/*
 * Carries out offset-based reads and writes to I2C chips and returns 0 or a positive errno. Each
 * transfer is first checked, then takes the service mutex and goes one of two ways: adapters with
 * plain I2C get combined message transfers, others get a selected chip address followed by plain
 * read and write calls. The capability, the selected chip and the chips already probed are
 * remembered under that mutex. Addresses held by a driver are announced through
 * BoundAddressNotices, which several services can share.
 */
#include "platform/linux/i2c/I2CService.h"

#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/PrintableText.h"

#include <cerrno>
#include <fmt/format.h>
#include <vector>

namespace glowmere::linux_backend {

namespace {

constexpr std::uint32_t largestChip = 0x7F;
constexpr std::uint32_t largestOffset = 0xFF;

std::uint32_t errnoStatus(ssize_t result) {
    return static_cast<std::uint32_t>(-result);
}

} // namespace

// Reads the name from the last component of the sysfs driver link. Bus 5 and chip 0x37 give
// "sys/bus/i2c/devices/5-0037/driver" below the root; a link that cannot be read means no known
// driver.
std::optional<std::string> boundDriver(const std::filesystem::path& hostRoot,
                                       const I2CDevicePath& device, std::uint32_t chip) {
    const auto link =
        hostRoot / "sys/bus/i2c/devices" / fmt::format("{}-{:04x}", device.bus(), chip) / "driver";
    std::error_code error;
    const auto target = std::filesystem::read_symlink(link, error);
    if (error || target.filename().empty()) {
        return std::nullopt;
    }
    return target.filename().string();
}

BoundAddressNotices::BoundAddressNotices(std::filesystem::path hostRoot)
    : driverOf_([root = std::move(hostRoot)](const I2CDevicePath& device, std::uint32_t chip) {
          return boundDriver(root, device, chip);
      }) {}

void BoundAddressNotices::report(const I2CDevicePath& device, std::uint32_t chip) {
    {
        const std::lock_guard lock(mutex_);
        // Keyed by bus alone, so a second bound chip on the same bus adds no line. The lock ends
        // before the driver lookup and the logging.
        if (!reported_.insert(device.bus()).second) {
            return;
        }
    }
    const auto driver = driverOf_ ? driverOf_(device, chip) : std::nullopt;
    Log::ddc().notice("{}: address 0x{} is bound by another driver{}; transfers go around it",
                      device.text(), hex2(chip),
                      driver ? " (" + printable(*driver) + ")" : std::string());
}

I2CService::I2CService(I2CDescriptor device, I2CDevicePath path,
                       std::shared_ptr<BoundAddressNotices> notices)
    : device_(std::move(device)), path_(std::move(path)), notices_(std::move(notices)) {}

I2CService::I2CService(std::uint32_t failure, std::string reason)
    : failure_(failure), reason_(std::move(reason)) {}

std::optional<std::string> I2CService::openProblem() const {
    if (device_.valid()) {
        return std::nullopt;
    }
    return reason_;
}

// Runs before any device access. A service that failed to open returns its stored errno, or ENODEV
// if that is 0, so it cannot appear to succeed. Chip 0x80 or offset 0x100 gives EINVAL, which
// makes the later narrowing casts lossless.
std::uint32_t I2CService::check(std::uint32_t chip, std::uint32_t offset) const {
    if (!device_.valid()) {
        return failure_ != 0 ? failure_ : static_cast<std::uint32_t>(ENODEV);
    }
    if (chip > largestChip || offset > largestOffset) {
        return EINVAL;
    }
    return 0;
}

// Asks the adapter once and keeps the answer. A failed query counts as no support, so the service
// then stays on the select path for its lifetime. Call with mutex_ held.
bool I2CService::carriesPlainI2C() {
    if (!plainI2C_) {
        const long bits = device_.system().functionality(device_.get());
        plainI2C_ = bits >= 0 && (static_cast<unsigned long>(bits) & plainI2CFunction) != 0;
    }
    return *plainI2C_;
}

void I2CService::noteBinding(std::uint32_t chip) {
    if (!noted_.insert(chip).second) {
        return;
    }
    // Serves only as a probe: -EBUSY reveals a bound driver, and other results are ignored because
    // each message of the combined transfer names its own chip. chip_ need not follow, since a
    // service that comes here does not use select.
    const int result =
        device_.system().setChipAddress(device_.get(), static_cast<std::uint16_t>(chip));
    if (result == -EBUSY && notices_ && path_) {
        notices_->report(*path_, chip);
    }
}

// The messages must not be empty, as the first one supplies the chip to probe. The transfer
// returns the number of messages completed, so 1 of 2 is reported as EIO.
std::uint32_t I2CService::combined(std::span<const I2CMessage> messages) {
    noteBinding(messages.front().chip);
    const int moved = device_.system().transfer(device_.get(), messages);
    if (moved < 0) {
        return errnoStatus(moved);
    }
    return static_cast<std::size_t>(moved) == messages.size() ? 0 : static_cast<std::uint32_t>(EIO);
}

// Makes chip the target of later read and write calls, skipping the system call when it already
// is. Call with mutex_ held, and keep it until those calls are done.
std::uint32_t I2CService::select(std::uint32_t chip) {
    if (chip_ == chip) {
        return 0;
    }
    const auto address = static_cast<std::uint16_t>(chip);
    int result = device_.system().setChipAddress(device_.get(), address);
    if (result == -EBUSY) {
        // A driver holds the address, and without I2C_RDWR there is no way
        // around it but to take the address all the same.
        if (notices_ && path_) {
            notices_->report(*path_, chip);
        }
        result = device_.system().forceChipAddress(device_.get(), address);
    }
    if (result < 0) {
        // Forgets the old selection, so the next transfer sets the address again instead of
        // relying on it.
        chip_.reset();
        return errnoStatus(result);
    }
    chip_ = chip;
    return 0;
}

std::uint32_t I2CService::send(std::span<const std::uint8_t> bytes) {
    const ssize_t written = device_.system().write(device_.get(), bytes);
    if (written < 0) {
        return errnoStatus(written);
    }
    return static_cast<std::size_t>(written) == bytes.size() ? 0 : static_cast<std::uint32_t>(EIO);
}

std::uint32_t I2CService::writeI2C(std::uint32_t chip, std::uint32_t offset,
                                   std::span<const std::uint8_t> bytes) {
    if (const std::uint32_t status = check(chip, offset); status != 0) {
        return status;
    }
    std::vector<std::uint8_t> message;
    message.reserve(bytes.size() + 1);
    // Offset 0 means that no offset byte is sent. Offset 0x51 with three bytes makes a four-byte
    // message starting with 0x51; offset 0 with the same bytes sends just three.
    if (offset != 0) {
        message.push_back(static_cast<std::uint8_t>(offset));
    }
    message.insert(message.end(), bytes.begin(), bytes.end());
    if (message.empty()) {
        return 0;
    }
    // Held through the whole transfer, so that another thread cannot select a different chip
    // between select and send, and the remembered state stays consistent.
    const std::lock_guard lock(mutex_);
    if (carriesPlainI2C()) {
        const I2CMessage write{static_cast<std::uint16_t>(chip), false, message};
        return combined(std::span(&write, 1));
    }
    if (const std::uint32_t status = select(chip); status != 0) {
        return status;
    }
    return send(message);
}

std::uint32_t I2CService::readI2C(std::uint32_t chip, std::uint32_t offset,
                                  std::span<std::uint8_t> buffer) {
    if (const std::uint32_t status = check(chip, offset); status != 0) {
        return status;
    }
    if (offset == 0 && buffer.empty()) {
        return 0;
    }
    // The message below only refers to this byte, so it must live until the transfer ends.
    std::uint8_t address = static_cast<std::uint8_t>(offset);
    const std::lock_guard lock(mutex_);
    if (carriesPlainI2C()) {
        const auto target = static_cast<std::uint16_t>(chip);
        // Offset write and read go out in one transfer, joined by a repeated start, so no other
        // bus user can come between them. With an empty buffer only the offset is written.
        std::vector<I2CMessage> messages;
        if (offset != 0) {
            messages.push_back({target, false, std::span(&address, 1)});
        }
        if (!buffer.empty()) {
            messages.push_back({target, true, buffer});
        }
        return combined(messages);
    }
    if (const std::uint32_t status = select(chip); status != 0) {
        return status;
    }
    // Without combined transfers the offset write and the read are separate transactions on the
    // bus.
    if (offset != 0) {
        if (const std::uint32_t status = send(std::span(&address, 1)); status != 0) {
            return status;
        }
    }
    if (buffer.empty()) {
        return 0;
    }
    const ssize_t got = device_.system().read(device_.get(), buffer);
    if (got < 0) {
        return errnoStatus(got);
    }
    // A short read is an error, though the bytes that did arrive are already in the buffer.
    return static_cast<std::size_t>(got) == buffer.size() ? 0 : static_cast<std::uint32_t>(EIO);
}

} // namespace glowmere::linux_backend
