#pragma once

#include "platform/linux/i2c/I2CSystem.h"
#include "platform/sim/SimMonitor.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace glowmere::sim {

// I2C_FUNCS of an adapter that carries plain I2C as well as the SMBus
// functions i2c-dev emulates on it.
inline constexpr std::uint64_t plainAndSMBusFunctions = 0x0EFF0009;

// The bus a lab monitor hangs on: its recorded one, else N + 2 for the
// monitor at index N (which the lab calls card0-DP-(N + 1)).
unsigned labBus(const MonitorSpec& monitor, std::size_t index);

// The i2c-dev system calls over simulated monitors, as the kernel answers
// them: a write hands the monitor the first byte as the data address and
// the rest as the data, the way a slave sees the bus; a read takes the
// monitor's reply. A bus without a monitor takes every write and reads
// zeros. I2C_FUNCS gives each adapter's functionality (by default plain
// I2C with SMBus); on an adapter without I2C_FUNC_I2C, I2C_RDWR fails with
// EOPNOTSUPP. I2C_SLAVE answers EBUSY for an address a driver has bound,
// I2C_SLAVE_FORCE and I2C_RDWR do not care. A transfer the monitor does not
// take fails with its status when that is an errno value, else with the
// errno its spec records for lost replies (`lostStatus`), else ENXIO (no
// acknowledgement).
//
// Every call is recorded, e.g. "open /dev/i2c-7", "chip 0x37", "force 0x37",
// "funcs", "write 51 82 01 10 AC", "read 2: 6E 80" (the bytes read, when the
// read succeeded), "rdwr [w37 51 82 01 10 AC]", "rdwr [w50 10] [r50 2: 00 00]",
// "close"; a test may script the result of the next call of a kind.
// Thread-safe.
class LabI2CBus final : public linux_backend::I2CSystem {
public:
    void attach(unsigned bus, SimMonitor& monitor);
    // Opens of the bus fail with the errno; 0 lets them succeed again.
    void refuseOpen(unsigned bus, int error);
    // A kernel driver holds the chip address on the bus.
    void bindAddress(unsigned bus, std::uint16_t chip);
    // The bus's adapter has this functionality (I2C_FUNCS).
    void setFunctions(unsigned bus, std::uint64_t functions);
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
    bool carriesPlainI2C(unsigned bus) const;
    void record(std::string call);

    mutable std::mutex mutex_;
    std::map<unsigned, SimMonitor*> monitors_;
    std::map<unsigned, int> refusals_;
    std::set<std::pair<unsigned, std::uint16_t>> bound_;
    std::map<unsigned, std::uint64_t> functions_;
    std::map<std::string, std::deque<ssize_t>> script_;
    std::map<int, Descriptor> open_;
    int nextFD_ = 3;
    std::vector<std::string> calls_;
};

} // namespace glowmere::sim
