/*
 * Simulates the monitor end of a DDC/CI link in memory. A host packet enters through `write`,
 * which checks and unpacks it and either applies a VCP set to the feature table or prepares a
 * reply; a later `read` hands that reply out, possibly damaged by the configured faults. The input
 * source is special: its last switch is kept with its times, and the input shown is worked out
 * from them on demand. One mutex guards the changing state; the private helpers for packets,
 * replies and faults expect it to be held, while callbacks run with it released.
 */
#include "platform/sim/SimMonitor.h"

#include "platform/locator/DDCWire.h"

#include <algorithm>

namespace glowmere::sim {

namespace {

constexpr std::uint8_t opcodeGetVCP = 0x01;
constexpr std::uint8_t opcodeGetVCPReply = 0x02;
constexpr std::uint8_t opcodeSetVCP = 0x03;
constexpr std::uint8_t opcodeCapabilities = 0xF3;
constexpr std::uint8_t opcodeCapabilitiesReply = 0xE3;
constexpr std::uint8_t inputSourceCode = 0x60;

// The reply of a monitor with nothing to say: source, zero length, checksum.
std::vector<std::uint8_t> nullMessage() {
    std::vector<std::uint8_t> reply{DDCWire::monitorSourceAddress, 0x80};
    reply.push_back(DDCWire::replyChecksum(reply));
    return reply;
}

// The length byte 0x88 is 0x80 plus the 8 bytes between it and the checksum. Two-byte numbers go
// high byte first: a current value of 0x0132 is sent as 0x01, 0x32.
std::vector<std::uint8_t> vcpReply(std::uint8_t code, const FeatureSpec* feature) {
    // An unsupported code answers result 0x01 with zero type, maximum and value.
    const FeatureSpec answered =
        feature != nullptr && feature->supported ? *feature : FeatureSpec{false, 0, 0, 0};
    std::vector<std::uint8_t> reply{DDCWire::monitorSourceAddress,
                                    0x88,
                                    opcodeGetVCPReply,
                                    static_cast<std::uint8_t>(answered.supported ? 0x00 : 0x01),
                                    code,
                                    answered.type,
                                    static_cast<std::uint8_t>(answered.maximum >> 8),
                                    static_cast<std::uint8_t>(answered.maximum & 0xFF),
                                    static_cast<std::uint8_t>(answered.current >> 8),
                                    static_cast<std::uint8_t>(answered.current & 0xFF)};
    reply.push_back(DDCWire::replyChecksum(reply));
    return reply;
}

} // namespace

// `spec` is moved from once `spec_` is built, so the other members copy from `spec_`. This relies
// on `spec_` being declared first in the class, since members are initialized in declaration
// order.
SimMonitor::SimMonitor(MonitorSpec spec, Clock& clock)
    : spec_(std::move(spec)), clock_(clock), features_(spec_.vcp), random_(spec_.faults.seed),
      faults_(spec_.faults), input_(spec_.input), connected_(spec_.connected) {}

void SimMonitor::setFaults(FaultSpec faults) {
    const std::lock_guard lock(mutex_);
    faults_ = faults;
}

bool SimMonitor::takeHandleStaleness() {
    const std::lock_guard lock(mutex_);
    return handlesCreated_++ < spec_.faults.staleHandles;
}

int SimMonitor::handlesCreated() const {
    const std::lock_guard lock(mutex_);
    return handlesCreated_;
}

void SimMonitor::setTransferHook(std::function<void(Transfer::Direction)> hook) {
    const std::lock_guard lock(mutex_);
    transferHook_ = std::move(hook);
}

// The hook is copied under the lock and called without it, so it may block or call back into this
// object; the mutex is not recursive.
void SimMonitor::callTransferHook(Transfer::Direction direction) {
    std::function<void(Transfer::Direction)> hook;
    {
        const std::lock_guard lock(mutex_);
        hook = transferHook_;
    }
    if (hook) {
        hook(direction);
    }
}

namespace {

// A long run keeps only the latest entries of a record.
template <typename Record> void keepLatest(std::vector<Record>& records) {
    constexpr std::size_t limit = 20000;
    // Dropping half at once means the costly shift happens once in 10000 entries, not at each one.
    // Callers trim before they append: at 20000 entries the oldest 10000 go and the append makes
    // 10001.
    if (records.size() >= limit) {
        records.erase(records.begin(), records.begin() + limit / 2);
    }
}

} // namespace

std::uint32_t SimMonitor::write(std::uint32_t chip, std::uint32_t offset,
                                std::span<const std::uint8_t> bytes, bool stale) {
    callTransferHook(Transfer::Direction::write);
    // The transfer takes its time before the lock is taken, so other threads can use the monitor
    // meanwhile. `spec_` does not change after construction and needs no lock.
    if (spec_.faults.transferTime > Duration::zero()) {
        clock_.sleep(spec_.faults.transferTime);
    }
    std::uint32_t status = 0;
    std::optional<InputSwitch> taken;
    std::function<void(const InputSwitch&)> observer;
    {
        const std::lock_guard lock(mutex_);
        if (!connected_) {
            status = notAttached;
        } else if (stale || !spec_.ddc) {
            status = notResponding;
        } else if (chip != DDCWire::chipAddress) {
            status = noDevice;
        }
        keepLatest(traffic_);
        traffic_.push_back({Transfer::Direction::write, chip, offset,
                            std::vector<std::uint8_t>(bytes.begin(), bytes.end()), status,
                            clock_.monotonicNow()});
        if (status == 0 && offset == DDCWire::hostWriteOffset) {
            taken = take(bytes);
        }
        // The observer is copied here and called after the lock is released, so it may query the
        // monitor. It stays empty when no switch was taken, which keeps `*taken` below valid.
        if (taken) {
            observer = inputObserver_;
        }
    }
    if (observer) {
        observer(*taken);
    }
    return status;
}

// The size check comes first because the later ones read the first and last bytes. The low seven
// bits of the first byte count the payload: for 0x84 0x03 0x60 0x00 0x11 plus checksum that is 4,
// and 4 + 2 matches the 6 bytes.
std::optional<SimMonitor::InputSwitch> SimMonitor::take(std::span<const std::uint8_t> bytes) {
    // A packet is its length byte, the payload and the checksum.
    if (bytes.size() < 2 || (bytes[0] & 0x80) == 0 ||
        static_cast<std::size_t>(bytes[0] & 0x7F) + 2 != bytes.size() ||
        DDCWire::hostChecksum(bytes.first(bytes.size() - 1)) != bytes.back()) {
        ++rejected_;
        return std::nullopt;
    }
    return accept(bytes.subspan(1, bytes.size() - 2));
}

std::optional<SimMonitor::InputSwitch> SimMonitor::accept(std::span<const std::uint8_t> payload) {
    if (payload.empty()) {
        return std::nullopt;
    }
    if (payload[0] == opcodeSetVCP && payload.size() == 4) {
        const std::uint8_t code = payload[1];
        const auto value = static_cast<std::uint16_t>(payload[2] << 8 | payload[3]);
        // A set has no reply, so a read after it gets the null message, even when the code turns
        // out to be unknown or unsupported.
        pendingReply_.clear();
        const auto feature = features_.find(code);
        if (feature == features_.end() || !feature->second.supported) {
            return std::nullopt;
        }
        keepLatest(applied_);
        applied_.emplace_back(code, value);
        if (code == inputSourceCode) {
            return switchInput(feature->second, value, clock_.monotonicNow());
        }
        feature->second.current = value;
        return std::nullopt;
    }
    // The reply is fixed when the request arrives, so later changes do not alter it. Until
    // `replyReadyAt_` a read gets the null message; afterwards repeated reads get the same reply
    // until a later packet replaces or clears it.
    pendingReply_ = replyFor(payload, clock_.monotonicNow());
    replyReadyAt_ = clock_.monotonicNow() + faults_.replyDelay;
    return std::nullopt;
}

// For a switch from 0x0F to 0x11 at 10 s with a fallback at 13 s, this gives 0x0F at 9 s, 0x11 at
// 11 s and 0x0F again from 13 s on. The stored `current` counts only while no switch is recorded,
// because after a fallback it still holds 0x11.
std::uint16_t SimMonitor::inputShownAt(const FeatureSpec& input, MonotonicTime time) const {
    if (!lastSwitch_) {
        return input.current;
    }
    if (time < lastSwitch_->at || (lastSwitch_->fallbackAt && time >= *lastSwitch_->fallbackAt)) {
        return lastSwitch_->from;
    }
    return lastSwitch_->to;
}

std::optional<SimMonitor::InputSwitch> SimMonitor::switchInput(FeatureSpec& input, std::uint16_t to,
                                                               MonotonicTime now) {
    // Read before `lastSwitch_` is overwritten, because it becomes the `from` of the new switch,
    // to which a refused switch falls back.
    const std::uint16_t shown = inputShownAt(input, now);
    const bool affected = input_.inputs.empty() || input_.inputs.contains(to);
    const auto response = affected ? input_.response : InputBehaviour::Response::obey;
    if (response == InputBehaviour::Response::ignore || to == shown) {
        return std::nullopt;
    }
    input.current = to;
    lastSwitch_ = InputSwitch{shown, to, now, std::nullopt, input_.hotPlugPulse};
    if (response == InputBehaviour::Response::refuse) {
        lastSwitch_->fallbackAt = now + input_.fallbackAfter;
    }
    return lastSwitch_;
}

std::vector<std::uint8_t> SimMonitor::replyFor(std::span<const std::uint8_t> payload,
                                               MonotonicTime now) const {
    if (payload[0] == opcodeGetVCP && payload.size() == 2) {
        const auto feature = features_.find(payload[1]);
        if (feature == features_.end()) {
            return nullMessage();
        }
        FeatureSpec reported = feature->second;
        if (payload[1] == inputSourceCode) {
            // Asking for an earlier time makes the report lag: with a delay of 2 s, a request at
            // 11 s still reports the old input after a switch at 10 s.
            reported.current = inputShownAt(reported, now - input_.reportDelay);
            if (const auto readback = spec_.inputReadback.find(reported.current);
                readback != spec_.inputReadback.end()) {
                reported.current = readback->second;
            }
        }
        return vcpReply(payload[1], &reported);
    }
    if (payload[0] == opcodeCapabilities && payload.size() == 3) {
        if (!spec_.capabilities) {
            return nullMessage();
        }
        const std::size_t offset = static_cast<std::size_t>(payload[1]) << 8 | payload[2];
        const std::string& text = *spec_.capabilities;
        // Clamping the offset keeps the subtraction below from wrapping. With 50 characters and a
        // fragment size of 32, offset 0 gives 32 characters and length byte 0xA3, offset 32 gives
        // 18 and 0x95, and offset 50 gives none and 0x83.
        const std::size_t start = std::min(offset, text.size());
        const std::size_t count =
            std::min(text.size() - start, static_cast<std::size_t>(spec_.fragmentSize));
        std::vector<std::uint8_t> reply{DDCWire::monitorSourceAddress,
                                        static_cast<std::uint8_t>(0x80 | (3 + count)),
                                        opcodeCapabilitiesReply, payload[1], payload[2]};
        reply.insert(reply.end(), text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(start + count));
        reply.push_back(DDCWire::replyChecksum(reply));
        return reply;
    }
    return nullMessage();
}

std::uint32_t SimMonitor::read(std::uint32_t chip, std::uint32_t offset,
                               std::span<std::uint8_t> buffer, bool stale) {
    callTransferHook(Transfer::Direction::read);
    if (spec_.faults.transferTime > Duration::zero()) {
        clock_.sleep(spec_.faults.transferTime);
    }
    const std::lock_guard lock(mutex_);
    std::uint32_t status = 0;
    std::fill(buffer.begin(), buffer.end(), 0);
    if (!connected_) {
        status = notAttached;
    } else if (stale || !spec_.ddc) {
        status = notResponding;
    } else if (chip != DDCWire::chipAddress) {
        status = noDevice;
    } else {
        const std::vector<std::uint8_t> reply =
            pendingReply_.empty() || clock_.monotonicNow() < replyReadyAt_ ? nullMessage()
                                                                           : pendingReply_;
        std::copy_n(reply.begin(), std::min(reply.size(), buffer.size()), buffer.begin());
        // Faults touch only a read that would have succeeded, and come before the recording, so
        // the traffic shows the bytes the caller received.
        applyFaults(buffer, status);
    }
    keepLatest(traffic_);
    traffic_.push_back({Transfer::Direction::read, chip, offset,
                        std::vector<std::uint8_t>(buffer.begin(), buffer.end()), status,
                        clock_.monotonicNow()});
    return status;
}

// A share of zero or less returns before drawing, so a fault that is switched off does not advance
// the random sequence.
bool SimMonitor::roll(double share) {
    if (share <= 0) {
        return false;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < share;
}

// The first fault that hits ends the attempt. Only a lost reply sets the status; the others leave
// it at success.
void SimMonitor::applyFaults(std::span<std::uint8_t> buffer, std::uint32_t& status) {
    const FaultSpec& faults = faults_;
    if (roll(faults.lost)) {
        std::fill(buffer.begin(), buffer.end(), 0);
        status = faults.lostStatus.value_or(notResponding);
        return;
    }
    if (roll(faults.garbage)) {
        for (std::uint8_t& byte : buffer) {
            byte = static_cast<std::uint8_t>(random_());
        }
        return;
    }
    if (roll(faults.nullReply)) {
        const std::vector<std::uint8_t> reply = nullMessage();
        std::fill(buffer.begin(), buffer.end(), 0);
        std::copy_n(reply.begin(), std::min(reply.size(), buffer.size()), buffer.begin());
        return;
    }
    if (buffer.size() < 3 || pendingReply_.size() < 3) {
        return;
    }
    const std::size_t checksumAt = pendingReply_.size() - 1;
    if (roll(faults.badChecksum) && checksumAt < buffer.size()) {
        buffer[checksumAt] ^= 0x5A;
        return;
    }
    if (buffer[2] == opcodeGetVCPReply && buffer.size() > 4 && checksumAt < buffer.size() &&
        roll(faults.wrongCode)) {
        // The checksum is recomputed over the altered bytes, so only the code gives the reply
        // away: a request for 0x10 is answered with 0x11.
        buffer[4] = static_cast<std::uint8_t>(buffer[4] + 1);
        buffer[checksumAt] = DDCWire::replyChecksum(buffer.first(checksumAt));
    }
}

std::optional<FeatureSpec> SimMonitor::feature(std::uint8_t code) const {
    const std::lock_guard lock(mutex_);
    const auto found = features_.find(code);
    if (found == features_.end()) {
        return std::nullopt;
    }
    FeatureSpec feature = found->second;
    if (code == inputSourceCode) {
        feature.current = inputShownAt(feature, clock_.monotonicNow());
    }
    return feature;
}

void SimMonitor::setFeature(std::uint8_t code, FeatureSpec feature) {
    const std::lock_guard lock(mutex_);
    features_[code] = feature;
    if (code == inputSourceCode) {
        // A switch left here would take precedence over the value just stored, because
        // `inputShownAt` looks at it first.
        lastSwitch_.reset();
    }
}

void SimMonitor::removeFeature(std::uint8_t code) {
    const std::lock_guard lock(mutex_);
    features_.erase(code);
    if (code == inputSourceCode) {
        lastSwitch_.reset();
    }
}

InputBehaviour SimMonitor::inputBehaviour() const {
    const std::lock_guard lock(mutex_);
    return input_;
}

void SimMonitor::setInputBehaviour(InputBehaviour behaviour) {
    const std::lock_guard lock(mutex_);
    input_ = std::move(behaviour);
}

void SimMonitor::setInputObserver(std::function<void(const InputSwitch&)> observer) {
    const std::lock_guard lock(mutex_);
    inputObserver_ = std::move(observer);
}

bool SimMonitor::inHotPlugPulse() const {
    const std::lock_guard lock(mutex_);
    if (!lastSwitch_ || lastSwitch_->hotPlugPulse <= Duration::zero()) {
        return false;
    }
    const MonotonicTime now = clock_.monotonicNow();
    // The end is exclusive. A switch at 10 s with a pulse of 1 s and a fallback at 13 s gives true
    // from 10 s until just before 11 s, and again from 13 s until just before 14 s.
    const auto within = [&](MonotonicTime start) {
        return now >= start && now < start + lastSwitch_->hotPlugPulse;
    };
    return within(lastSwitch_->at) || (lastSwitch_->fallbackAt && within(*lastSwitch_->fallbackAt));
}

void SimMonitor::setConnected(bool connected) {
    const std::lock_guard lock(mutex_);
    connected_ = connected;
}

// A copy of a bounded record: after a long run `keepLatest` has dropped the oldest writes.
std::vector<std::pair<std::uint8_t, std::uint16_t>> SimMonitor::appliedWrites() const {
    const std::lock_guard lock(mutex_);
    return applied_;
}

std::vector<Transfer> SimMonitor::traffic() const {
    const std::lock_guard lock(mutex_);
    return traffic_;
}

void SimMonitor::clearTraffic() {
    const std::lock_guard lock(mutex_);
    traffic_.clear();
}

int SimMonitor::rejectedPackets() const {
    const std::lock_guard lock(mutex_);
    return rejected_;
}

} // namespace glowmere::sim
