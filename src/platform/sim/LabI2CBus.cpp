/*
 * Answers I2C device calls from memory, with simulated monitors in place of hardware. Setup calls
 * fill tables keyed by bus number: attached monitors, refused opens, adapter functions and bound
 * addresses. `open` hands out a descriptor tied to a bus, and later calls use it to find that
 * bus's state. Each descriptor call logs itself first, then checks the descriptor; all but `close`
 * then take a scripted result if one is queued. Failures come back as negative errno values. One
 * mutex guards the tables and the log, and it is released while a monitor handles a read or write.
 */
#include "platform/sim/LabI2CBus.h"

#include <cerrno>
#include <fmt/format.h>

namespace glowmere::sim {

namespace {

// errno values end here; statuses above are the lab's own.
constexpr std::uint32_t largestErrno = 4095;
// A long run keeps only the latest calls.
constexpr std::size_t callLimit = 20000;

// Each byte brings its own leading space, so 51 82 gives " 51 82" and no bytes give an empty
// string. Callers can therefore append the result straight to a word.
std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += fmt::format(" {:02X}", byte);
    }
    return text;
}

// What the kernel returns for a transfer the monitor did not take.
int failure(const SimMonitor& monitor, std::uint32_t status) {
    // A status of 6 becomes -6. Callers come here only with a nonzero status, since 0 would read
    // as success.
    if (status <= largestErrno) {
        return -static_cast<int>(status);
    }
    // The lab's own statuses mean nothing as an errno, so the monitor's recorded one stands in
    // when it is in range, and ENXIO otherwise.
    const auto recorded = monitor.spec().faults.lostStatus;
    if (recorded && *recorded <= largestErrno) {
        return -static_cast<int>(*recorded);
    }
    return -ENXIO;
}

} // namespace

// A bus given in the connection wins; without one, the monitor at index 0 gets bus 2, index 1 gets
// bus 3.
unsigned labBus(const MonitorSpec& monitor, std::size_t index) {
    return monitor.connection.bus.value_or(static_cast<unsigned>(index + 2));
}

// Only the address is kept, so the monitor must outlive its use here. A second monitor on the same
// bus replaces the first.
void LabI2CBus::attach(unsigned bus, SimMonitor& monitor) {
    const std::lock_guard lock(mutex_);
    monitors_[bus] = &monitor;
}

// Makes `setChipAddress` answer -EBUSY for this pair; `forceChipAddress` does not look at it.
void LabI2CBus::bindAddress(unsigned bus, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    bound_.emplace(bus, chip);
}

void LabI2CBus::setFunctions(unsigned bus, std::uint64_t functions) {
    const std::lock_guard lock(mutex_);
    functions_[bus] = functions;
}

// Starts from the default mask, so functions set earlier for the bus are lost. The lock is left to
// `setFunctions`.
void LabI2CBus::withoutPlainI2C(unsigned bus) {
    setFunctions(bus, plainAndSMBusFunctions & ~std::uint64_t{linux_backend::plainI2CFunction});
}

// Takes a positive errno, which `open` negates; 0 lifts the refusal. Descriptors already open keep
// working.
void LabI2CBus::refuseOpen(unsigned bus, int error) {
    const std::lock_guard lock(mutex_);
    if (error == 0) {
        refusals_.erase(bus);
    } else {
        refusals_[bus] = error;
    }
}

// Results queue up per kind ("chip", "force", "write", "read", "funcs", "rdwr") and each serves
// one call, oldest first. They are returned unchanged, so a failure is queued as a negative errno.
void LabI2CBus::scriptNext(const std::string& kind, ssize_t result) {
    const std::lock_guard lock(mutex_);
    script_[kind].push_back(result);
}

std::vector<std::string> LabI2CBus::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void LabI2CBus::clearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

int LabI2CBus::openDescriptors() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(open_.size());
}

// The caller must hold `mutex_`.
void LabI2CBus::record(std::string call) {
    if (calls_.size() >= callLimit) {
        // Dropping the oldest 10000 at once keeps the costly shift of the rest rare.
        calls_.erase(calls_.begin(), calls_.begin() + callLimit / 2);
    }
    calls_.push_back(std::move(call));
}

// The caller must hold `mutex_`. No value means the call should go on as usual.
std::optional<ssize_t> LabI2CBus::scripted(const std::string& kind) {
    auto& queue = script_[kind];
    if (queue.empty()) {
        return std::nullopt;
    }
    const ssize_t result = queue.front();
    queue.pop_front();
    return result;
}

bool LabI2CBus::carriesPlainI2C(unsigned bus) const {
    const auto functions = functions_.find(bus);
    const std::uint64_t bits =
        functions == functions_.end() ? plainAndSMBusFunctions : functions->second;
    return (bits & linux_backend::plainI2CFunction) != 0;
}

int LabI2CBus::open(const linux_backend::I2CDevicePath& device) {
    const std::lock_guard lock(mutex_);
    record("open " + device.text());
    if (const auto refusal = refusals_.find(device.bus()); refusal != refusals_.end()) {
        return -refusal->second;
    }
    // A refused open uses up no number. The chip address stays 0 until one is set.
    const int fd = nextFD_++;
    open_[fd] = Descriptor{device.bus(), 0};
    return fd;
}

int LabI2CBus::setChipAddress(int fd, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    record(fmt::format("chip 0x{:02X}", chip));
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    // Checked after the descriptor, so a call on a bad one leaves the queue as it was. A scripted
    // 0 reports success without storing the address.
    if (const auto result = scripted("chip")) {
        return static_cast<int>(*result);
    }
    if (bound_.contains({descriptor->second.bus, chip})) {
        return -EBUSY;
    }
    descriptor->second.chip = chip;
    return 0;
}

int LabI2CBus::forceChipAddress(int fd, std::uint16_t chip) {
    const std::lock_guard lock(mutex_);
    record(fmt::format("force 0x{:02X}", chip));
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    if (const auto result = scripted("force")) {
        return static_cast<int>(*result);
    }
    descriptor->second.chip = chip;
    return 0;
}

ssize_t LabI2CBus::write(int fd, std::span<const std::uint8_t> bytes) {
    // Copied out under the lock, so that the monitor can be called without it.
    SimMonitor* monitor = nullptr;
    std::uint16_t chip = 0;
    {
        const std::lock_guard lock(mutex_);
        record("write" + hexBytes(bytes));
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
    // The first byte goes separately from the rest, hence the check for an empty write. With no
    // monitor on the bus, the write counts as fully taken.
    if (monitor != nullptr && !bytes.empty()) {
        if (const std::uint32_t status = monitor->write(chip, bytes[0], bytes.subspan(1), false);
            status != 0) {
            return failure(*monitor, status);
        }
    }
    return static_cast<ssize_t>(bytes.size());
}

ssize_t LabI2CBus::read(int fd, std::span<std::uint8_t> buffer) {
    SimMonitor* monitor = nullptr;
    std::uint16_t chip = 0;
    {
        const std::lock_guard lock(mutex_);
        record(fmt::format("read {}", buffer.size()));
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
    // A bus without a monitor reads as zeros rather than as whatever the caller left in the
    // buffer.
    std::fill(buffer.begin(), buffer.end(), 0);
    if (monitor != nullptr) {
        if (const std::uint32_t status = monitor->read(chip, 0, buffer, false); status != 0) {
            return failure(*monitor, status);
        }
    }
    const std::lock_guard lock(mutex_);
    if (!calls_.empty()) {
        calls_.back() += ":" + hexBytes(buffer);
    }
    return static_cast<ssize_t>(buffer.size());
}

long LabI2CBus::functionality(int fd) {
    const std::lock_guard lock(mutex_);
    record("funcs");
    const auto descriptor = open_.find(fd);
    if (descriptor == open_.end()) {
        return -EBADF;
    }
    if (const auto result = scripted("funcs")) {
        return static_cast<long>(*result);
    }
    const auto functions = functions_.find(descriptor->second.bus);
    return static_cast<long>(functions == functions_.end() ? plainAndSMBusFunctions
                                                           : functions->second);
}

// Each message carries its own chip address, so the one set on the descriptor plays no part.
int LabI2CBus::transfer(int fd, std::span<const linux_backend::I2CMessage> messages) {
    SimMonitor* monitor = nullptr;
    {
        const std::lock_guard lock(mutex_);
        std::string call = "rdwr";
        for (const auto& message : messages) {
            call += fmt::format(" [{}{:02X}{}]", message.read ? 'r' : 'w', message.chip,
                                message.read ? fmt::format(" {}", message.bytes.size())
                                             : hexBytes(message.bytes));
        }
        record(std::move(call));
        const auto descriptor = open_.find(fd);
        if (descriptor == open_.end()) {
            return -EBADF;
        }
        if (const auto result = scripted("rdwr")) {
            return static_cast<int>(*result);
        }
        // The kernel refuses I2C-level transfers on an adapter without them.
        if (!carriesPlainI2C(descriptor->second.bus)) {
            return -EOPNOTSUPP;
        }
        const auto found = monitors_.find(descriptor->second.bus);
        monitor = found == monitors_.end() ? nullptr : found->second;
    }
    std::string readBytes;
    for (const auto& message : messages) {
        std::uint32_t status = 0;
        if (message.read) {
            std::fill(message.bytes.begin(), message.bytes.end(), 0);
            if (monitor != nullptr) {
                status = monitor->read(message.chip, 0, message.bytes, false);
            }
            readBytes += hexBytes(message.bytes);
        } else if (monitor != nullptr && !message.bytes.empty()) {
            status =
                monitor->write(message.chip, message.bytes[0], message.bytes.subspan(1), false);
        }
        // A nonzero status can only come from a monitor, so the pointer is set here. Later
        // messages are not sent, but earlier ones have already reached the monitor.
        if (status != 0) {
            return failure(*monitor, status);
        }
    }
    // For a write followed by a read, "rdwr [w50 00] [r50 2]" becomes "rdwr [w50 00] [r50 2: 00
    // FF]". Transfers that only write have nothing to add.
    if (!readBytes.empty()) {
        const std::lock_guard lock(mutex_);
        for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
            if (call->starts_with("rdwr")) {
                const std::size_t close = call->rfind(']');
                call->insert(close, ":" + readBytes);
                break;
            }
        }
    }
    // Success is the count of messages, not of bytes.
    return static_cast<int>(messages.size());
}

int LabI2CBus::close(int fd) {
    const std::lock_guard lock(mutex_);
    record("close");
    // A second close of the same descriptor finds nothing to erase and gets -EBADF.
    return open_.erase(fd) == 1 ? 0 : -EBADF;
}

} // namespace glowmere::sim
