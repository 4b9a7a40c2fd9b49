#pragma once

#include "ddc/ReplyWait.h"
#include "platform/locator/AVServiceLocator.h"
#include "runtime/Clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glowmere {

// A VCP feature's current and maximum value as the monitor reported them.
struct VCPReading {
    std::uint16_t current = 0;
    std::uint16_t maximum = 0;
    bool operator==(const VCPReading&) const = default;
};

// The only speaker of DDC/CI: reads and writes VCP features and reads the
// capabilities string of one monitor, with the protocol's pacing, retries and
// reply validation. Every call blocks; one thread at a time uses a channel.
class DDCChannel {
public:
    // What one VCP set costs on the bus with the protocol's pacing: its
    // packet twice, 10 ms apart, and the 50 ms the monitor takes to apply it.
    // A monitor takes no more than one set per this time.
    static const Duration setTime;

    struct ReadResult {
        enum class Kind { value, unsupported, failed };
        Kind kind = Kind::failed;
        VCPReading reading{};

        static ReadResult value(VCPReading reading) { return {Kind::value, reading}; }
        static ReadResult unsupported() { return {Kind::unsupported, {}}; }
        static ReadResult failed() { return {Kind::failed, {}}; }
        bool isValue() const { return kind == Kind::value; }
        bool operator==(const ReadResult&) const = default;
    };

    // `rememberedWait` is the reply wait this monitor needed in an earlier
    // run, when one was stored. A reconnect looks for the monitor's fresh
    // service in the registry (none when null).
    DDCChannel(const AVServiceLocator::Entry& entry, std::shared_ptr<const Registry> registry,
               std::string label, Clock& clock,
               std::optional<Duration> rememberedWait = std::nullopt);

    ReadResult read(std::uint8_t code, long attempts);
    // Whether at least one write of the set packet was accepted; the monitor
    // never acknowledges the value itself.
    bool write(std::uint8_t code, std::uint16_t value);
    // The capabilities string as the monitor sent it, or absent.
    std::optional<std::string> capabilities();
    // Adopts a fresh AV service for this monitor; at most one try per 2 seconds.
    bool reconnect();

    const std::string& label() const { return label_; }
    const std::shared_ptr<AVService>& service() const { return service_; }
    const std::optional<std::string>& edidUUID() const { return edidUUID_; }
    std::optional<std::uint32_t> serial() const { return serial_; }
    // The reply wait this monitor needs beyond the protocol's, when it needs one.
    std::optional<Duration> extraReplyWait() const { return replyWait_.extra(); }
    // The shortest wait, to the millisecond, after which the monitor
    // answers a get of the code (with a value or as unsupported), searched
    // from the protocol's wait up to the monitor's reply wait by halving the
    // range, one request per try (a try lost or damaged is made again): what
    // a recording stores as the monitor's
    // reply delay (none when that is the protocol's wait). Absent when the
    // monitor's reply wait is the protocol's, or it answers none of the tries.
    std::optional<Duration> measureReplyDelay(std::uint8_t code);
    // Called with the monitor's new reply wait whenever it changes, on the
    // thread that uses the channel; set before the channel is used.
    void onReplyWaitChange(std::function<void(Duration)> listener) {
        replyWaitListener_ = std::move(listener);
    }

private:
    bool send(std::span<const std::uint8_t> payload, int repeats);
    bool transmit(std::span<const std::uint8_t> packet, int repeats);
    std::optional<std::string> fetchCapabilities();
    std::optional<std::vector<std::uint8_t>> capabilityFragment(long at);
    Duration waitAfterInvalid(std::span<const std::uint8_t> reply, Duration wait);
    // One request for the code whose reply is read after the wait: whether
    // it was a valid reply (true) or the null message (false); absent when
    // the try tells neither (no reply, a damaged one).
    std::optional<bool> answersAfter(std::uint8_t code, Duration wait);
    // The same, asked again while a try tells neither, a few times; a wait
    // that never told is taken as too early.
    bool answersAfterRetries(std::uint8_t code, Duration wait);
    void answeredAfter(Duration wait);

    std::shared_ptr<AVService> service_;
    const std::shared_ptr<const Registry> registry_;
    const std::optional<std::string> edidUUID_;
    const std::optional<std::uint32_t> serial_;
    std::optional<MonotonicTime> lastReconnect_;
    ReplyWait replyWait_;
    std::function<void(Duration)> replyWaitListener_;
    const std::string label_;
    Clock& clock_;
};

} // namespace glowmere
