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
// requests with real replies, with the faults its MonitorSpec asks for. Input
// switches (VCP 0x60) follow its MonitorSpec's input behaviour, timed on the clock.
// Thread-safe.
class SimMonitor {
public:
    // Status of a transfer nobody answers (the connection passes no DDC/CI, a
    // stale handle, a lost reply).
    static constexpr std::uint32_t notResponding = 0xE00002ED;
    // Status of a transfer to another chip address.
    static constexpr std::uint32_t noDevice = 0xE00002C0;
    // Status of a transfer while the monitor is unplugged.
    static constexpr std::uint32_t notAttached = 0xE00002D8;

    // An input switch the monitor took.
    struct InputSwitch {
        std::uint16_t from;
        std::uint16_t to;
        MonotonicTime at;
        // When a refused switch goes back to `from`.
        std::optional<MonotonicTime> fallbackAt;
        Duration hotPlugPulse;
    };

    SimMonitor(MonitorSpec spec, Clock& clock);

    std::uint32_t write(std::uint32_t chip, std::uint32_t offset,
                        std::span<const std::uint8_t> bytes, bool stale);
    std::uint32_t read(std::uint32_t chip, std::uint32_t offset, std::span<std::uint8_t> buffer,
                       bool stale);

    // The monitor as it was created; its input behaviour and connection may
    // have changed since.
    const MonitorSpec& spec() const { return spec_; }

    // The feature as the monitor holds it now (for 0x60 the input it shows,
    // which its reads may not report yet); absent for a code it does not answer.
    std::optional<FeatureSpec> feature(std::uint8_t code) const;
    // Sets the feature at once; for 0x60 as if by the monitor's own buttons,
    // ending any switch under way.
    void setFeature(std::uint8_t code, FeatureSpec feature);
    void removeFeature(std::uint8_t code);

    InputBehaviour inputBehaviour() const;
    // Applies to the switches that follow.
    void setInputBehaviour(InputBehaviour behaviour);
    // Called after the monitor took an input switch, on the transferring
    // thread, outside the monitor's lock.
    void setInputObserver(std::function<void(const InputSwitch&)> observer);
    // Whether the hot-plug line is down now, after a change of the input shown.
    bool inHotPlugPulse() const;

    // The reply faults and the reply delay of the requests that follow; the
    // seed, the stale handles and the transfer time stay as created.
    void setFaults(FaultSpec faults);

    // An unplugged monitor fails every transfer with notAttached.
    void setConnected(bool connected);

    // Every valid VCP set of a code the monitor answers, in order (also the
    // input switches it ignores).
    std::vector<std::pair<std::uint8_t, std::uint16_t>> appliedWrites() const;
    std::vector<Transfer> traffic() const;
    void clearTraffic();
    // How many packets were dropped for a bad length or checksum.
    int rejectedPackets() const;

    // Called at the start of every transfer, before the monitor takes it, on
    // the transferring thread; lets a test hold the bus.
    void setTransferHook(std::function<void(Transfer::Direction)> hook);

    // Numbers a new service handle; the first ones are stale when its MonitorSpec says so.
    bool takeHandleStaleness();
    // How many service handles were created for this monitor.
    int handlesCreated() const;

private:
    std::vector<std::uint8_t> replyFor(std::span<const std::uint8_t> payload,
                                       MonotonicTime now) const;
    std::optional<InputSwitch> take(std::span<const std::uint8_t> bytes);
    std::optional<InputSwitch> accept(std::span<const std::uint8_t> payload);
    std::optional<InputSwitch> switchInput(FeatureSpec& input, std::uint16_t to, MonotonicTime now);
    std::uint16_t inputShownAt(const FeatureSpec& input, MonotonicTime time) const;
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
    FaultSpec faults_;
    std::vector<std::pair<std::uint8_t, std::uint16_t>> applied_;
    std::vector<Transfer> traffic_;
    int rejected_ = 0;
    int handlesCreated_ = 0;
    std::function<void(Transfer::Direction)> transferHook_;
    InputBehaviour input_;
    std::optional<InputSwitch> lastSwitch_;
    std::function<void(const InputSwitch&)> inputObserver_;
    bool connected_ = true;
};

} // namespace glowmere::sim
