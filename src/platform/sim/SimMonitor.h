#pragma once

#include "platform/sim/LabSpec.h"
#include "runtime/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace glowmere::sim {

// One transfer as the monitor's I2C lines saw it.
struct Transfer {
    enum class Direction { write, read };
    Direction direction;
    std::uint32_t chip;
    std::uint32_t offset;
    std::vector<std::uint8_t> bytes;
    std::uint32_t status;
    MonotonicTime time;
};

// A monitor's DDC/CI side at the byte level: it takes the host's packets,
// checks their checksums and answers VCP get, VCP set and capabilities
// requests with real replies, with the faults its spec asks for. Thread-safe.
class SimMonitor {
public:
    // Status of a transfer nobody answers (the connection passes no DDC/CI, a
    // stale handle, a lost reply).
    static constexpr std::uint32_t notResponding = 0xE00002ED;
    // Status of a transfer to another chip address.
    static constexpr std::uint32_t noDevice = 0xE00002C0;

    SimMonitor(MonitorSpec spec, Clock& clock);

    std::uint32_t write(std::uint32_t chip, std::uint32_t offset,
                        std::span<const std::uint8_t> bytes, bool stale);
    std::uint32_t read(std::uint32_t chip, std::uint32_t offset, std::span<std::uint8_t> buffer,
                       bool stale);

    const MonitorSpec& spec() const { return spec_; }

    // The feature as the monitor holds it now; absent for a code it does not answer.
    std::optional<FeatureSpec> feature(std::uint8_t code) const;
    void setFeature(std::uint8_t code, FeatureSpec feature);
    void removeFeature(std::uint8_t code);
    // Every VCP set the monitor accepted, in order.
    std::vector<std::pair<std::uint8_t, std::uint16_t>> appliedWrites() const;
    std::vector<Transfer> traffic() const;
    void clearTraffic();
    // How many packets were dropped for a bad length or checksum.
    int rejectedPackets() const;

    // Called at the start of every transfer, before the monitor takes it, on
    // the transferring thread; lets a test hold the bus.
    void setTransferHook(std::function<void(Transfer::Direction)> hook);

    // Numbers a new service handle; the first ones are stale when the spec says so.
    bool takeHandleStaleness();
    // How many service handles were created for this monitor.
    int handlesCreated() const;

private:
    std::vector<std::uint8_t> replyFor(std::span<const std::uint8_t> payload) const;
    void accept(std::span<const std::uint8_t> payload);
    void applyFaults(std::span<std::uint8_t> buffer, std::uint32_t& status);
    bool roll(double share);
    void callTransferHook(Transfer::Direction direction);

    MonitorSpec spec_;
    Clock& clock_;
    mutable std::mutex mutex_;
    std::map<std::uint8_t, FeatureSpec> features_;
    std::vector<std::uint8_t> pendingReply_;
    MonotonicTime replyReadyAt_{};
    std::mt19937_64 random_;
    std::vector<std::pair<std::uint8_t, std::uint16_t>> applied_;
    std::vector<Transfer> traffic_;
    int rejected_ = 0;
    int handlesCreated_ = 0;
    std::function<void(Transfer::Direction)> transferHook_;
};

} // namespace glowmere::sim
