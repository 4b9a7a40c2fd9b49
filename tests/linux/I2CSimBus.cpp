/*
 * Simulates the i2c-dev calls in memory: it records them as text, hands out descriptors and passes
 * the bytes to the SimMonitor attached to the bus. A call is recorded first, then checked for a
 * known descriptor, then answered from the results queued for its kind, and only without one of
 * those simulated. Errors are negative errno values. One mutex guards the shared state, but it is
 * released while a monitor is being written to or read.
 */
#include "I2CSimBus.h"

#include <cerrno>
#include <fmt/format.h>

namespace glowmere::testing {

namespace {

// Puts a space before each byte, so the text can follow a name or a colon directly: "write" and
// {51, 01} give "write 51 01". No bytes give an empty text.
std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += fmt::format(" {:02X}", byte);
    }
    return text;
}

} // namespace

void I2CSimBus::attach(unsigned bus, sim::SimMonitor& monitor) {
    const std::lock_guard lock(mutex_);
    // Keeps a pointer and does not own the monitor, which must outlive the transfers on this bus.
    // A second monitor for the same bus replaces the first.
    monitors_[bus] = &monitor;
}

void I2CSimBus::bindAddress(unsigned bus, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    // Binds one pair of bus and chip: address 0x37 on bus 7 can be busy while it is free on bus 3.
    bound_.emplace(bus, chip);
}

void I2CSimBus::withoutPlainI2C(unsigned bus) {
    const std::lock_guard lock(mutex_);
    smbusOnly_.insert(bus);
}

void I2CSimBus::refuseOpen(unsigned bus, int error) {
    const std::lock_guard lock(mutex_);
    // A refusal stays until it is lifted with 0, unlike a scripted result, which is used up by one
    // call.
    if (error == 0) {
        refusals_.erase(bus);
    } else {
        refusals_[bus] = error;
    }
}

void I2CSimBus::scriptNext(const std::string& kind, ssize_t result) {
    const std::lock_guard lock(mutex_);
    // Queued by kind of call alone, so the next call of that kind takes it, whatever its bus or
    // descriptor.
    script_[kind].push_back(result);
}

std::vector<std::string> I2CSimBus::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void I2CSimBus::clearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

int I2CSimBus::openDescriptors() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(open_.size());
}

// Takes the oldest result queued for the kind, or nothing when there is none. It does not lock:
// its callers already hold mutex_.
std::optional<ssize_t> I2CSimBus::scripted(const std::string& kind) {
    auto& queue = script_[kind];
    if (queue.empty()) {
        return std::nullopt;
    }
    const ssize_t result = queue.front();
    queue.pop_front();
    return result;
}

int I2CSimBus::open(const linux_backend::I2CDevicePath& device) {
    const std::lock_guard lock(mutex_);
    calls_.push_back("open " + device.text());
    // The attempt is already recorded here, so a refused opening shows up as "open" but adds no
    // descriptor and needs no "close".
    if (const auto refusal = refusals_.find(device.bus()); refusal != refusals_.end()) {
        return -refusal->second;
    }
    const int fd = nextFD_++;
    // Chip 0 until an address is set; plain writes and reads use the one stored here.
    open_[fd] = Descriptor{device.bus(), 0};
    return fd;
}

int I2CSimBus::setChipAddress(int fd, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(fmt::format("chip 0x{:02X}", chip));
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    if (const auto result = scripted("chip")) {
        return static_cast<int>(*result);
    }
    // A busy address leaves the descriptor's earlier chip in place, so the caller has to force it
    // or give up.
    if (bound_.contains({descriptor->second.bus, chip})) {
        return -EBUSY;
    }
    descriptor->second.chip = chip;
    return 0;
}

int I2CSimBus::forceChipAddress(int fd, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(fmt::format("force 0x{:02X}", chip));
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    if (const auto result = scripted("force")) {
        return static_cast<int>(*result);
    }
    // Same as setChipAddress but without the question whether a driver holds the address.
    descriptor->second.chip = chip;
    return 0;
}

ssize_t I2CSimBus::write(int fd, std::span<const std::uint8_t> bytes) {
    sim::SimMonitor* monitor = nullptr;
    std::uint16_t chip = 0;
    {
        // The lock covers the lookup only; monitor and chip are copied out, and the monitor is
        // called without it.
        const std::lock_guard lock(mutex_);
        calls_.push_back("write" + hexBytes(bytes));
        const auto descriptor = open_.find(fd);
        if (descriptor == open_.end()) {
            return -EBADF;
        }
        if (const auto result = scripted("write")) {
            return *result;
        }
        const auto found = monitors_.find(descriptor->second.bus);
        monitor = found == monitors_.end() ? nullptr : found->second;
        chip = descriptor->second.chip;
    }
    // The first byte is the data address and the rest the payload: 51 82 01 10 AC reaches the
    // monitor as address 0x51 with four bytes. An empty write must stop before bytes[0]. On a bus
    // without a monitor the write succeeds in full.
    if (monitor != nullptr && !bytes.empty() &&
        monitor->write(chip, bytes[0], bytes.subspan(1), false) != 0) {
        return -ENXIO;
    }
    return static_cast<ssize_t>(bytes.size());
}

ssize_t I2CSimBus::read(int fd, std::span<std::uint8_t> buffer) {
    sim::SimMonitor* monitor = nullptr;
    std::uint16_t chip = 0;
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(fmt::format("read {}", buffer.size()));
        const auto descriptor = open_.find(fd);
        if (descriptor == open_.end()) {
            return -EBADF;
        }
        if (const auto result = scripted("read")) {
            return *result;
        }
        const auto found = monitors_.find(descriptor->second.bus);
        monitor = found == monitors_.end() ? nullptr : found->second;
        chip = descriptor->second.chip;
    }
    // Without a monitor the caller reads zeros, recorded as "read 2: 00 00".
    std::fill(buffer.begin(), buffer.end(), 0);
    if (monitor != nullptr && monitor->read(chip, 0, buffer, false) != 0) {
        return -ENXIO;
    }
    const std::lock_guard lock(mutex_);
    // Reached only by a read that ran; after a scripted result or an error the entry stays at
    // "read 11".
    calls_.back() += ":" + hexBytes(buffer);
    return static_cast<ssize_t>(buffer.size());
}

long I2CSimBus::functionality(int fd) {
    const std::lock_guard lock(mutex_);
    calls_.push_back("funcs");
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    if (const auto result = scripted("funcs")) {
        return static_cast<long>(*result);
    }
    // I2C_FUNC_SMBUS_EMUL, which every adapter's i2c-dev offers, with or
    // without plain I2C.
    constexpr long smbus = 0x0EFF0008;
    // This bit is what tells a service to use combined transfers; without it, it falls back to
    // plain writes and reads.
    return smbusOnly_.contains(descriptor->second.bus)
               ? smbus
               : smbus | static_cast<long>(linux_backend::plainI2CFunction);
}

int I2CSimBus::transfer(int fd, std::span<const linux_backend::I2CMessage> messages) {
    sim::SimMonitor* monitor = nullptr;
    {
        const std::lock_guard lock(mutex_);
        std::string call = "rdwr";
        for (const auto& message : messages) {
            // The chip comes from the message and not from the descriptor, so bound addresses are
            // not checked here. A transfer passes where setChipAddress gives EBUSY.
            call += fmt::format(" [{}{:02X}{}]", message.read ? 'r' : 'w', message.chip,
                                message.read ? fmt::format(" {}", message.bytes.size())
                                             : hexBytes(message.bytes));
        }
        calls_.push_back(call);
        const auto descriptor = open_.find(fd);
        if (descriptor == open_.end()) {
            return -EBADF;
        }
        if (const auto result = scripted("rdwr")) {
            return static_cast<int>(*result);
        }
        if (smbusOnly_.contains(descriptor->second.bus)) {
            return -EOPNOTSUPP;
        }
        const auto found = monitors_.find(descriptor->second.bus);
        monitor = found == monitors_.end() ? nullptr : found->second;
    }
    std::string readBytes;
    // Messages run in order and stop at the first one the monitor refuses; those before it have
    // already taken effect.
    for (const auto& message : messages) {
        if (message.read) {
            std::fill(message.bytes.begin(), message.bytes.end(), 0);
            if (monitor != nullptr && monitor->read(message.chip, 0, message.bytes, false) != 0) {
                return -ENXIO;
            }
            readBytes += hexBytes(message.bytes);
        } else if (monitor != nullptr && !message.bytes.empty() &&
                   monitor->write(message.chip, message.bytes[0], message.bytes.subspan(1),
                                  false) != 0) {
            return -ENXIO;
        }
    }
    if (!readBytes.empty()) {
        const std::lock_guard lock(mutex_);
        for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
            if (call->starts_with("rdwr")) {
                // Completes the record inside its last bracket: "rdwr [w50 10] [r50 2]" becomes
                // "rdwr [w50 10] [r50 2: 00 00]".
                const std::size_t close = call->rfind(']');
                call->insert(close, ":" + readBytes);
                break;
            }
        }
    }
    // Success is the number of messages, not of bytes.
    return static_cast<int>(messages.size());
}

int I2CSimBus::close(int fd) {
    const std::lock_guard lock(mutex_);
    calls_.push_back("close");
    // Closing a descriptor twice gives EBADF the second time, though both calls are recorded.
    return open_.erase(fd) == 1 ? 0 : -EBADF;
}

} // namespace glowmere::testing
