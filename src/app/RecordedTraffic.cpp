/*
 * Passes each transfer to the wrapped service and returns its status unchanged, tallying the
 * outcome on the way. The mutex covers the counts but not the transfer, so counts() does not wait
 * for a slow monitor.
 */
#include "app/RecordedTraffic.h"

#include "ddc/DDCReplies.h"

namespace glowmere {

namespace {

// Positions in a reply buffer, used only once its size has matched vcpReplyLength.
constexpr std::size_t codeByte = 4;
constexpr std::size_t typeByte = 5;

} // namespace

std::uint32_t RecordedTraffic::writeI2C(std::uint32_t chip, std::uint32_t offset,
                                        std::span<const std::uint8_t> bytes) {
    const std::uint32_t status = service_->writeI2C(chip, offset, bytes);
    if (status != 0) {
        const std::lock_guard lock(mutex_);
        ++counts_.failedStatuses[status];
    }
    return status;
}

std::uint32_t RecordedTraffic::readI2C(std::uint32_t chip, std::uint32_t offset,
                                       std::span<std::uint8_t> buffer) {
    const std::uint32_t status = service_->readI2C(chip, offset, buffer);
    const std::lock_guard lock(mutex_);
    if (status != 0) {
        ++counts_.failedStatuses[status];
        ++counts_.failedReads;
        return status;
    }
    ++counts_.reads;
    // Reads of another length, such as capabilities fragments, count in reads alone.
    if (buffer.size() != DDCReplies::vcpReplyLength) {
        return status;
    }
    ++counts_.replies;
    // No request is kept here, so the reply is parsed with the code it carries itself.
    if (DDCReplies::isNullMessage(buffer)) {
        ++counts_.nullReplies;
    } else if (const auto reply = DDCReplies::vcpReply(buffer, buffer[codeByte]); !reply) {
        ++counts_.invalidReplies;
    } else if (reply->resultCode == 0) {
        // A later reply for the same code replaces the earlier type byte.
        counts_.typeBytes[buffer[codeByte]] = buffer[typeByte];
    }
    return status;
}

RecordedTraffic::Counts RecordedTraffic::counts() const {
    const std::lock_guard lock(mutex_);
    return counts_;
}

} // namespace glowmere
