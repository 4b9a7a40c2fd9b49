#pragma once

#include "platform/seam/AVService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace glowmere {

// An AV service that passes every transfer on and keeps count of what came
// back, for a recording: the statuses of failed transfers, and of the VCP
// replies read how many were the null message or invalid (a bad checksum,
// garbage, another code), with the type byte of each code's valid reply.
class RecordedTraffic final : public AVService {
public:
    struct Counts {
        int replies = 0; // VCP reply reads
        int reads = 0;   // reads that succeeded, of VCP replies and capabilities fragments
        int failedReads = 0;
        int nullReplies = 0;
        int invalidReplies = 0;
        std::map<std::uint32_t, int> failedStatuses;
        std::map<std::uint8_t, std::uint8_t> typeBytes;
    };

    explicit RecordedTraffic(std::shared_ptr<AVService> service) : service_(std::move(service)) {}

    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override;
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override;
    std::optional<std::string> openProblem() const override { return service_->openProblem(); }

    Counts counts() const;

private:
    const std::shared_ptr<AVService> service_;
    mutable std::mutex mutex_;
    Counts counts_;
};

} // namespace glowmere
