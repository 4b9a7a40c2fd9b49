#pragma once

#include "platform/linux/i2c/I2CSystem.h"
#include "platform/sim/SimMonitor.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace glowmere::testing {

// The i2c-dev system calls over simulated monitors: a write hands the
// monitor the first byte as the data address and the rest as the data, the
// way a slave sees the bus; a read takes the monitor's reply. A bus without
// a monitor takes every write and reads zeros. Every call is recorded, e.g.
// "open /dev/i2c-7", "chip 0x37", "write 51 82 01 10 AC", "read 2: 6E 80"
// (the bytes read, when the read succeeded), "close".
class I2CSimBus final : public linux_backend::I2CSystem {
public:
    void attach(unsigned bus, sim::SimMonitor& monitor);
    // Opens of the bus fail with the errno.
    void refuseOpen(unsigned bus, int error);
    // The next call of the kind ("chip", "write" or "read") returns the result.
    void scriptNext(const std::string& kind, ssize_t result);

    std::vector<std::string> calls() const;
    void clearCalls();
    int openDescriptors() const;

    int open(const linux_backend::I2CDevicePath& device) override;
    int setChipAddress(int fd, std::uint16_t chip) override;
    ssize_t write(int fd, std::span<const std::uint8_t> bytes) override;
    ssize_t read(int fd, std::span<std::uint8_t> buffer) override;
    int close(int fd) override;

private:
    struct Descriptor {
        unsigned bus = 0;
        std::uint16_t chip = 0;
    };

    std::optional<ssize_t> scripted(const std::string& kind);

    mutable std::mutex mutex_;
    std::map<unsigned, sim::SimMonitor*> monitors_;
    std::map<unsigned, int> refusals_;
    std::map<std::string, std::deque<ssize_t>> script_;
    std::map<int, Descriptor> open_;
    int nextFD_ = 3;
    std::vector<std::string> calls_;
};

} // namespace glowmere::testing
