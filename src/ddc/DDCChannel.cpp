/*
 * Talks to one monitor over I2C: it writes a request packet, sleeps for the reply wait, then reads
 * and validates the reply. Reads and capability fragments repeat this within a fixed number of
 * tries, and replyWait_ carries what they learn about the monitor's speed from one call to the
 * next. Every request passes through send, which on a refused write may swap service_ for a
 * freshly located one and transmit again. The wait measurement uses the same request path but
 * leaves replyWait_ as it is.
 */
#include "ddc/DDCChannel.h"

#include "ddc/DDCReplies.h"
#include "platform/locator/DDCWire.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/Utf8.h"

#include <array>
#include <cassert>
#include <cctype>

namespace glowmere {

namespace {

// The protocol's pacing.
constexpr Duration pauseBetweenWrites = 10ms;
constexpr Duration pauseAfterSet = 50ms;
constexpr Duration pauseBeforeReadRetry = 30ms;
constexpr Duration pauseBeforeFragmentRetry = 40ms;
constexpr Duration minimumReconnectSpacing = 2s;

// A packet is written twice and one accepted write is enough, so a single refused write does not
// fail the request.
constexpr int writesPerRequest = 2;
constexpr int writesPerCapabilitiesRequest = 1;
constexpr int attemptsPerFragment = 5;
constexpr int attemptsPerMeasurement = 4;
// The loop in fetchCapabilities asks below this offset only, which keeps each offset within the
// two bytes a request has for it.
constexpr long capabilitiesEnd = 8192;

constexpr std::uint8_t opcodeGetVCP = 0x01;
constexpr std::uint8_t opcodeSetVCP = 0x03;
constexpr std::uint8_t opcodeCapabilities = 0xF3;

std::string spacedHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += hex2(byte);
    }
    return text;
}

// What a reply that failed validation was, for the error line.
std::string invalidReplyText(std::span<const std::uint8_t> reply) {
    if (DDCReplies::isNullMessage(reply)) {
        return "the monitor sent no reply (null message) " + spacedHex(reply);
    }
    return "invalid reply " + spacedHex(reply);
}

// Whether every "(" of the text is closed by a ")" and no ")" comes first: a
// capabilities string that ends there is whole.
bool parenthesesBalance(std::span<const std::uint8_t> text) {
    // "(a(b))" runs through 1, 2, 1, 0 and balances; "(a(b)" stops at 1 and does not. A text with
    // no parentheses counts as balanced.
    long depth = 0;
    for (const std::uint8_t byte : text) {
        if (byte == '(') {
            ++depth;
        } else if (byte == ')' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

// The manufacturer and product of an EDID UUID: its first eight characters.
std::string manufacturerAndProduct(const std::string& edidUUID) {
    std::string prefix = edidUUID.substr(0, 8);
    for (char& c : prefix) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return prefix;
}

// Whether the one service listed may be the channel's own monitor under a new
// identifier: nothing it shows contradicts the channel's identity. Another
// monitor, left as the only one when this one was unplugged, does.
bool mayStandIn(const AVServiceLocator::Entry& entry, const std::optional<std::string>& edidUUID,
                std::optional<std::uint32_t> serial) {
    // The prefixes can contradict each other only when both sides have an identifier; a missing
    // one rules nothing out.
    if (entry.edidUUID && edidUUID &&
        manufacturerAndProduct(*entry.edidUUID) != manufacturerAndProduct(*edidUUID)) {
        return false;
    }
    // A missing serial and a serial of 0 both count as unknown. Listed 0 against own 1234 may
    // stand in, while listed 5 against own 1234 may not.
    const std::uint32_t listedSerial = entry.serial.value_or(0);
    const std::uint32_t ownSerial = serial.value_or(0);
    return listedSerial == 0 || ownSerial == 0 || listedSerial == ownSerial;
}

} // namespace

// One gap between two writes plus the pause after them: 10 ms * (2 - 1) + 50 ms = 60 ms.
const Duration DDCChannel::setTime = pauseBetweenWrites * (writesPerRequest - 1) + pauseAfterSet;

DDCChannel::DDCChannel(const AVServiceLocator::Entry& entry,
                       std::shared_ptr<const Registry> registry, std::string label, Clock& clock,
                       std::optional<Duration> rememberedWait)
    : service_(entry.service), registry_(std::move(registry)), edidUUID_(entry.edidUUID),
      serial_(entry.serial), replyWait_(rememberedWait), label_(std::move(label)), clock_(clock) {}

// The null message says the reply is not up yet: the next try waits longer.
// A reply that came in time but damaged is asked for again at the same wait.
Duration DDCChannel::waitAfterInvalid(std::span<const std::uint8_t> reply, Duration wait) {
    return DDCReplies::isNullMessage(reply)
               ? replyWait_.tooEarly(wait, ReplyWait::Miss::nullMessage)
               : wait;
}

void DDCChannel::answeredAfter(Duration wait) {
    // The wait is reported to replyWait_ first, so it is taken into account even when no listener
    // is set.
    if (replyWait_.answered(wait) && replyWaitListener_) {
        replyWaitListener_(replyWait_.current());
    }
}

// Each failed try leaves its reason in lastError, so the final error line tells about the last
// one. With attempts below 1 the loop does not run and the result is failed.
DDCChannel::ReadResult DDCChannel::read(std::uint8_t code, long attempts) {
    std::string lastError = "no attempt";
    const std::array<std::uint8_t, 2> request{opcodeGetVCP, code};
    Duration wait = replyWait_.begin();
    for (long attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) {
            clock_.sleep(pauseBeforeReadRetry);
        }
        // A refused write says nothing about the monitor's speed, so the wait stays as it was for
        // the next try.
        if (!send(request, writesPerRequest)) {
            lastError = "request write failed";
            continue;
        }
        clock_.sleep(wait);
        // service_ is looked up again on each try because send may have replaced it; the reply has
        // to be read from the service the request went to.
        const auto reply = PrivateAPI::readI2C(
            *service_, DDCWire::chipAddress, DDCWire::replyReadOffset, DDCReplies::vcpReplyLength);
        if (!reply) {
            lastError = "reply read failed";
            wait = replyWait_.tooEarly(wait, ReplyWait::Miss::noReply);
            continue;
        }
        const auto content = DDCReplies::vcpReply(*reply, code);
        if (!content) {
            lastError = invalidReplyText(*reply);
            wait = waitAfterInvalid(*reply, wait);
            continue;
        }
        // This comes before the result code is looked at, since a monitor that answers
        // "unsupported" has shown just as well that the wait was long enough.
        answeredAfter(wait);
        if (content->resultCode == 0) {
            Log::ddc().debug("{} read 0x{} = {} (max {}), attempt {}", label_, hex2(code),
                             content->current, content->maximum, attempt);
            return ReadResult::value({content->current, content->maximum});
        }
        // A non-zero result code is a valid answer, so it ends the read at once instead of using
        // up the remaining tries.
        Log::ddc().debug("{} read 0x{}: unsupported", label_, hex2(code));
        return ReadResult::unsupported();
    }
    Log::ddc().error("{} read 0x{} failed after {} attempts: {}", label_, hex2(code), attempts,
                     lastError);
    return ReadResult::failed();
}

std::optional<bool> DDCChannel::answersAfter(std::uint8_t code, Duration wait) {
    const std::array<std::uint8_t, 2> request{opcodeGetVCP, code};
    if (!send(request, writesPerRequest)) {
        return std::nullopt;
    }
    clock_.sleep(wait);
    const auto reply = PrivateAPI::readI2C(*service_, DDCWire::chipAddress,
                                           DDCWire::replyReadOffset, DDCReplies::vcpReplyLength);
    if (!reply) {
        return std::nullopt;
    }
    // The result code is not looked at: a reply of "unsupported" counts as an answer too.
    if (DDCReplies::vcpReply(*reply, code)) {
        return true;
    }
    if (DDCReplies::isNullMessage(*reply)) {
        return false;
    }
    return std::nullopt;
}

bool DDCChannel::answersAfterRetries(std::uint8_t code, Duration wait) {
    for (int attempt = 1; attempt <= attemptsPerMeasurement; ++attempt) {
        // The pause comes before the first try as well, because each call in the search follows
        // directly on an earlier request.
        clock_.sleep(pauseBeforeReadRetry);
        if (const auto answered = answersAfter(code, wait)) {
            return *answered;
        }
    }
    return false;
}

std::optional<Duration> DDCChannel::measureReplyDelay(std::uint8_t code) {
    const Duration longest = replyWait_.current();
    if (longest <= ReplyWait::protocolWait) {
        return std::nullopt;
    }
    // The monitor answers after `answered` and, as far as the tries tell,
    // not after `early`; each try halves the range between them.
    using std::chrono::milliseconds;
    // Starting 1 ms below the protocol's wait lets the search arrive at that wait itself when
    // every try is answered.
    auto early = std::chrono::duration_cast<milliseconds>(ReplyWait::protocolWait) - 1ms;
    auto answered = std::chrono::duration_cast<milliseconds>(longest);
    bool answeredOnce = false;
    while (answered - early > 1ms) {
        // With early at 39 ms and answered at 80 ms the try is at 39 + 41 / 2 = 59 ms. An answer
        // moves the upper end to 59, a miss moves the lower end there. While the gap is above 1 ms
        // the try lies strictly between the two, so the range shrinks each time and the loop ends.
        const milliseconds wait = early + (answered - early) / 2;
        if (answersAfterRetries(code, wait)) {
            answered = wait;
            answeredOnce = true;
        } else {
            early = wait;
        }
    }
    if (!answeredOnce) {
        // Every try came too early: the monitor's own wait is left to confirm.
        if (!answersAfterRetries(code, answered)) {
            return std::nullopt;
        }
    }
    Log::ddc().debug("{} answers 0x{} after {} ms", label_, hex2(code), answered.count());
    return Duration(answered);
}

bool DDCChannel::write(std::uint8_t code, std::uint16_t value) {
    // The value goes out high byte first: 300 is sent as 0x01, 0x2C.
    const std::array<std::uint8_t, 4> request{opcodeSetVCP, code,
                                              static_cast<std::uint8_t>(value >> 8),
                                              static_cast<std::uint8_t>(value & 0xFF)};
    const bool sent = send(request, writesPerRequest);
    // The monitor gets its time to apply the value before the caller can send anything else. The
    // pause is also kept when the write failed.
    clock_.sleep(pauseAfterSet);
    if (sent) {
        Log::ddc().notice("{} write 0x{} = {} (0x{})", label_, hex2(code), value, hex2(value));
    } else {
        Log::ddc().error("{} write 0x{} = {} failed", label_, hex2(code), value);
    }
    return sent;
}

std::optional<std::string> DDCChannel::capabilities() {
    auto text = fetchCapabilities();
    if (text) {
        Log::ddc().notice("{} capabilities: {}", label_, *text);
    } else {
        Log::ddc().error("{} capabilities unavailable", label_);
    }
    return text;
}

bool DDCChannel::send(std::span<const std::uint8_t> payload, int repeats) {
    const std::vector<std::uint8_t> bytes = DDCReplies::packet(payload);
    if (transmit(bytes, repeats)) {
        return true;
    }
    // reconnect has replaced service_ when it returns true, so the second transmit goes to the new
    // handle. There is one such round per request, and none while reconnect is held back by its
    // minimum spacing.
    if (reconnect()) {
        return transmit(bytes, repeats);
    }
    return false;
}

// The repeats are sent even after one was accepted; the result is true if at least one was.
bool DDCChannel::transmit(std::span<const std::uint8_t> bytes, int repeats) {
    bool written = false;
    for (int k = 0; k < repeats; ++k) {
        if (k > 0) {
            clock_.sleep(pauseBetweenWrites);
        }
        // The local copy shares ownership, so the handle stays alive for the length of the write.
        const std::shared_ptr<AVService> target = service_;
        if (PrivateAPI::writeI2C(*target, DDCWire::chipAddress, DDCWire::hostWriteOffset, bytes)) {
            written = true;
        }
    }
    return written;
}

std::optional<std::string> DDCChannel::fetchCapabilities() {
    long offset = 0;
    std::vector<std::uint8_t> buffer;
    bool fragmentFailed = false;
    while (offset < capabilitiesEnd) {
        const auto fragment = capabilityFragment(offset);
        if (!fragment) {
            fragmentFailed = true;
            break;
        }
        // An empty fragment is the monitor's regular end of the string, unlike an absent one,
        // which means the tries ran out.
        if (fragment->empty()) {
            break;
        }
        for (const std::uint8_t byte : *fragment) {
            if (byte != 0x00) {
                buffer.push_back(byte);
            }
        }
        // The offset counts the bytes received, zero bytes included, though those are left out of
        // the text. A fragment of 32 bytes with 2 zeros adds 30 to the buffer and 32 to the
        // offset; counting 30 would make the next request overlap this one.
        offset += static_cast<long>(fragment->size());
    }
    if (buffer.empty()) {
        return std::nullopt;
    }
    // Some monitors end their string with an error instead of an empty
    // fragment; a string cut short is no string at all.
    if (fragmentFailed && !parenthesesBalance(buffer)) {
        Log::ddc().error("{} capabilities cut short after {} bytes: the next fragment failed",
                         label_, offset);
        return std::nullopt;
    }
    // Reaching the end of the range is logged, but the text gathered so far is still returned.
    if (offset >= capabilitiesEnd) {
        Log::ddc().error("{} capabilities cut at the end of their address space, {} bytes", label_,
                         capabilitiesEnd);
    }
    return decodeUtf8Lossy(buffer);
}

// Works like read, with its own number of tries and pause: a late reply lengthens the wait for the
// next try, a valid one confirms it. The result is absent when no try gave a valid fragment.
std::optional<std::vector<std::uint8_t>> DDCChannel::capabilityFragment(long at) {
    assert(at >= 0 && at <= 0xFFFF);
    const auto offset = static_cast<std::uint16_t>(at);
    const std::array<std::uint8_t, 3> request{opcodeCapabilities,
                                              static_cast<std::uint8_t>(offset >> 8),
                                              static_cast<std::uint8_t>(offset & 0xFF)};
    Duration wait = replyWait_.begin();
    for (int attempt = 1; attempt <= attemptsPerFragment; ++attempt) {
        if (attempt > 1) {
            clock_.sleep(pauseBeforeFragmentRetry);
        }
        if (!send(request, writesPerCapabilitiesRequest)) {
            continue;
        }
        clock_.sleep(wait);
        const auto reply =
            PrivateAPI::readI2C(*service_, DDCWire::chipAddress, DDCWire::replyReadOffset,
                                DDCReplies::capabilitiesReplyLength);
        if (!reply) {
            wait = replyWait_.tooEarly(wait, ReplyWait::Miss::noReply);
            continue;
        }
        if (auto fragment = DDCReplies::capabilitiesFragment(*reply, offset)) {
            answeredAfter(wait);
            return fragment;
        }
        wait = waitAfterInvalid(*reply, wait);
    }
    return std::nullopt;
}

bool DDCChannel::reconnect() {
    const MonotonicTime now = clock_.monotonicNow();
    // A call exactly 2 s after the last try is still turned away.
    if (lastReconnect_ && now - *lastReconnect_ <= minimumReconnectSpacing) {
        return false;
    }
    // The time is noted before the search, so a search that finds nothing also holds back the next
    // one. Otherwise each failed write would go through the services again.
    lastReconnect_ = now;
    const std::vector<AVServiceLocator::Entry> entries =
        AVServiceLocator::externalServices(registry_);
    const AVServiceLocator::Entry* chosen = nullptr;
    for (const auto& entry : entries) {
        // Both identifiers must agree, and two absent ones count as equal. The first such entry is
        // taken.
        if (entry.edidUUID == edidUUID_ && entry.serial == serial_) {
            chosen = &entry;
            break;
        }
    }
    if (chosen == nullptr && entries.size() == 1 &&
        mayStandIn(entries.front(), edidUUID_, serial_)) {
        chosen = &entries.front();
    }
    if (chosen == nullptr) {
        Log::ddc().error("{}: DDC failed and no matching AV service to reconnect to ({} external)",
                         label_, entries.size());
        return false;
    }
    service_ = chosen->service;
    // A handle that did not open is logged but stays adopted, and the result is still true. True
    // therefore means that service_ was replaced, not that the monitor can be reached; the
    // transmit that follows in send shows that.
    if (const auto problem = service_->openProblem()) {
        Log::ddc().error("{}: the fresh AV service handle did not open: {}", label_, *problem);
    } else {
        Log::ddc().notice("{}: reconnected to a fresh AV service handle", label_);
    }
    return true;
}

} // namespace glowmere
