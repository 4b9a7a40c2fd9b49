// A whole DDC/CI channel on a simulated bus whose every transfer the fuzz
// input decides: whether a write or read succeeds, and what a read returns
// (raw input bytes, input bytes with a correct checksum, or a well-formed
// answer to the last request carrying input bytes). The channel reads VCP
// features, fetches the capabilities string, writes, and reconnects through a
// one-node registry when the input asks for one. A virtual clock takes the
// protocol's pacing, so it costs nothing.
#include "FuzzSupport.h"
#include "ddc/DDCChannel.h"
#include "ddc/DDCReplies.h"
#include "platform/locator/DDCWire.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/locator/RegistryNodes.h"
#include "platform/seam/Platform.h"
#include "runtime/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace glowmere;

namespace {

// One FuzzedDataProvider feeds the operation loop, the first bus and each bus made on a reconnect,
// so the order in which they consume it decides the whole run. The channel's requests reach
// writeI2C, which checks and stores them, and readI2C may build its reply from the stored request.
// The bus also keeps the last bytes it returned, which the loop decodes again to compare with the
// channel's result. The slots must be installed before the channel runs and cleared before the
// locals they refer to go away.
constexpr std::uint32_t failedStatus = 0xE00002BC;

class FuzzedBus final : public AVService {
public:
    // Keeps a reference, so the provider must outlive the bus.
    explicit FuzzedBus(FuzzedDataProvider& input) : input_(input) {}

    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override {
        fuzz::check(chip == DDCWire::chipAddress && offset == DDCWire::hostWriteOffset,
                    "requests go to the monitor's write address");
        // The size is tested first, since the later terms index the packet and subtract from its
        // size. A two-byte payload makes four bytes that start with 0x82, and the XOR over all of
        // them, checksum included, cancels to 0.
        fuzz::check(bytes.size() >= 3 && bytes[0] == (0x80 | (bytes.size() - 2)) &&
                        DDCWire::xorOf(bytes, DDCWire::hostChecksumSeed) == 0,
                    "every request is a well-formed host packet");
        // Drops the length byte and the checksum, so request_[0] is the command. The request is
        // stored even if the write is then reported as failed.
        request_.assign(bytes.begin() + 1, bytes.end() - 1);
        // Multiples of 8 fail, which is one byte value in eight and includes the 0 of an exhausted
        // input.
        return input_.ConsumeIntegral<std::uint8_t>() % 8 == 0 ? failedStatus : 0;
    }

    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override {
        fuzz::check(chip == DDCWire::chipAddress && offset == DDCWire::replyReadOffset,
                    "replies are read from the monitor's address");
        // An exhausted input reads 0: every transfer then fails, which ends
        // every retry loop.
        const auto mode = input_.ConsumeIntegral<std::uint8_t>() % 4;
        if (mode == 0) {
            return failedStatus;
        }
        // ConsumeBytes returns fewer bytes than asked when the input runs short, and a built
        // answer can be shorter than the buffer. The rest then reads as zero.
        std::fill(buffer.begin(), buffer.end(), 0);
        // If the request and buffer size fit no known answer, answer() has consumed nothing, and
        // the read goes on with raw bytes as in mode 1.
        if (mode == 3 && answer(buffer)) {
            return 0;
        }
        const std::vector<std::uint8_t> raw = input_.ConsumeBytes<std::uint8_t>(buffer.size());
        std::copy(raw.begin(), raw.end(), buffer.begin());
        if (mode == 2 && buffer.size() == DDCReplies::vcpReplyLength) {
            buffer.back() = DDCWire::replyChecksum(buffer.first(buffer.size() - 1));
        } else if (mode == 2 && buffer.size() == DDCReplies::capabilitiesReplyLength) {
            // The low seven bits count the bytes between the length byte and the checksum: 0x83
            // puts the checksum at index 5. A length that points past the buffer leaves the bytes
            // as they came.
            const std::size_t length = buffer[1] & 0x7F;
            if (length + 2 < buffer.size()) {
                buffer[length + 2] = DDCWire::replyChecksum(buffer.first(length + 2));
            }
        }
        // A failed read does not get here, so lastReply_ keeps the last successful transfer.
        lastReply_.assign(buffer.begin(), buffer.end());
        return 0;
    }

    const std::vector<std::uint8_t>& lastReply() const { return lastReply_; }

private:
    // A valid reply to the last request, with its content from the input.
    bool answer(std::span<std::uint8_t> buffer) {
        std::vector<std::uint8_t> reply{DDCWire::monitorSourceAddress};
        if (request_.size() == 2 && request_[0] == 0x01 &&
            buffer.size() == DDCReplies::vcpReplyLength) {
            const auto result = input_.ConsumeIntegral<std::uint8_t>();
            // Results below 0xF0 become 0, so 240 of 256 byte values give a successful reply and
            // the rest pass through as error results. 0x88 announces eight bytes: these three and
            // the five pushed below.
            reply.insert(
                reply.end(),
                {0x88, 0x02, static_cast<std::uint8_t>(result < 0xF0 ? 0 : result), request_[1]});
            for (int k = 0; k < 5; ++k) {
                reply.push_back(input_.ConsumeIntegral<std::uint8_t>());
            }
        } else if (request_.size() == 3 && request_[0] == 0xF3 &&
                   buffer.size() == DDCReplies::capabilitiesReplyLength) {
            const auto data = input_.ConsumeBytes<std::uint8_t>(
                input_.ConsumeIntegralInRange<std::size_t>(0, 32));
            // The length counts 0xE3 and the two echoed offset bytes along with the data, so 4
            // data bytes give 0x87. With 32 data bytes the reply is 38 bytes long.
            reply.insert(reply.end(), {static_cast<std::uint8_t>(0x80 | (data.size() + 3)), 0xE3,
                                       request_[1], request_[2]});
            reply.insert(reply.end(), data.begin(), data.end());
        } else {
            return false;
        }
        // The checksum is computed over the reply before it is appended.
        reply.push_back(DDCWire::replyChecksum(reply));
        std::copy(reply.begin(), reply.end(), buffer.begin());
        lastReply_.assign(buffer.begin(), buffer.end());
        return true;
    }

    FuzzedDataProvider& input_;
    std::vector<std::uint8_t> request_;
    std::vector<std::uint8_t> lastReply_;
};

// The registry of one external connection, so that a reconnect finds it.
class OneProxyRegistry final : public Registry {
public:
    // Each call builds a fresh list, so every walk finds the node again.
    std::unique_ptr<RegistryIterator> createIterator() const override {
        std::vector<std::unique_ptr<RegistryEntry>> nodes;
        nodes.push_back(std::make_unique<RegistryNodes::Node>(
            RegistryNodeKind::avService,
            RegistryNodes::proxyProperties(RegistryNodes::externalLocation)));
        return std::make_unique<RegistryNodes::NodeListIterator>(std::move(nodes));
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::discardLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::shared_ptr<FuzzedBus> bus = std::make_shared<FuzzedBus>(input);
    // The avCreate slot below appends here by reference, so this vector has to outlive the
    // installed slots.
    std::vector<std::shared_ptr<FuzzedBus>> reconnected;

    PrivateAPI::Slots slots;
    PrivateAPI::useServiceTransfers(slots);
    // A reconnect gets a new bus with no stored request or reply, which goes on reading the same
    // input.
    slots.avCreate = [&input, &reconnected](const RegistryEntry&) -> std::shared_ptr<AVService> {
        return reconnected.emplace_back(std::make_shared<FuzzedBus>(input));
    };
    PrivateAPI::install(std::move(slots));
    const std::shared_ptr<const Registry> registry =
        input.ConsumeBool() ? std::make_shared<OneProxyRegistry>() : nullptr;

    VirtualClock clock;
    DDCChannel channel({bus, std::nullopt, std::nullopt, std::nullopt}, registry, "fuzz", clock);
    // Eight operations bound the cost of one input. Once the input is used up, transfers could
    // only fail, so the loop stops.
    for (int operation = 0; operation < 8 && input.remaining_bytes() > 0; ++operation) {
        const auto code = input.ConsumeIntegral<std::uint8_t>();
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const auto result = channel.read(code, input.ConsumeIntegralInRange(1, 5));
            if (result.isValue()) {
                // The service is asked for after the read, because a reconnect during it may have
                // replaced the bus. The cast holds because the first bus and those from avCreate
                // are all FuzzedBus.
                const auto& service = static_cast<const FuzzedBus&>(*channel.service());
                const auto reply = DDCReplies::vcpReply(service.lastReply(), code);
                fuzz::check(reply && reply->resultCode == 0 &&
                                reply->current == result.reading.current &&
                                reply->maximum == result.reading.maximum,
                            "a value read is what the last reply says");
            }
            break;
        }
        case 1:
            if (const auto text = channel.capabilities()) {
                fuzz::check(!text->empty() && text->find('\0') == std::string::npos,
                            "capabilities are a text without NULs");
                fuzz::check(decodeUtf8Lossy(*text) == *text, "capabilities are UTF-8");
            }
            break;
        default:
            // The outcome is ignored because the bus may refuse any write; the packet checks in
            // writeI2C still apply.
            channel.write(code, input.ConsumeIntegral<std::uint16_t>());
            break;
        }
    }
    // The installed slot refers to input and reconnected, which end with this function.
    PrivateAPI::install({});
    return 0;
}
