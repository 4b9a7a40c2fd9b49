#pragma once

#include "platform/linux/i2c/I2CSystem.h"
#include "platform/sim/SimMonitor.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace glowmere::testing {

// The i2c-dev system calls over simulated monitors: a write hands the
// monitor the first byte as the data address and the rest as the data, the
// way a slave sees the bus; a read takes the monitor's reply. A bus without
// a monitor takes every write and reads zeros. Adapters carry plain I2C
// (I2C_RDWR) unless a test says otherwise; as in the kernel, I2C_SLAVE
// answers EBUSY for an address a driver has bound, I2C_SLAVE_FORCE and I2C_RDWR
// do not care. Every call is recorded, e.g. "open /dev/i2c-7", "chip 0x37",
// "force 0x37", "funcs",
// "write 51 82 01 10 AC", "read 2: 6E 80" (the bytes read, when the read
// succeeded), "rdwr [w37 51 82 01 10 AC]", "rdwr [w50 10] [r50 2: 00 00]",
// "close".
class I2CSimBus final : public linux_backend::I2CSystem {
public:
    void attach(unsigned bus, sim::SimMonitor& monitor);
    // Opens of the bus fail with the errno; 0 lets them succeed again.
    void refuseOpen(unsigned bus, int error);
    // A kernel driver holds the chip address on the bus.
    void bindAddress(unsigned bus, std::uint16_t chip);
    // The bus's adapter speaks SMBus only: I2C_FUNCS lacks I2C_FUNC_I2C and
    // I2C_RDWR fails.
    void withoutPlainI2C(unsigned bus);
    // The next call of the kind ("chip", "force", "write", "read", "funcs" or
    // "rdwr") returns the result.
    void scriptNext(const std::string& kind, ssize_t result);

    std::vector<std::string> calls() const;
    void clearCalls();
    int openDescriptors() const;

    int open(const linux_backend::I2CDevicePath& device) override;
    int setChipAddress(int fd, std::uint16_t chip) override;
    int forceChipAddress(int fd, std::uint16_t chip) override;
    ssize_t write(int fd, std::span<const std::uint8_t> bytes) override;
    ssize_t read(int fd, std::span<std::uint8_t> buffer) override;
    long functionality(int fd) override;
    int transfer(int fd, std::span<const linux_backend::I2CMessage> messages) override;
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
    std::set<std::pair<unsigned, std::uint16_t>> bound_;
    std::set<unsigned> smbusOnly_;
    std::map<std::string, std::deque<ssize_t>> script_;
    std::map<int, Descriptor> open_;
    int nextFD_ = 3;
    std::vector<std::string> calls_;
};

} // namespace glowmere::testing
