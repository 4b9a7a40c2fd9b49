#pragma once

#include "ddc/VCPInfo.h"
#include "runtime/Observable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {

// One VCP code of one monitor with its live values.
class VCPFeature {
public:
    VCPFeature(std::uint8_t featureCode, VCPInfo featureInfo)
        : code(featureCode), info(std::move(featureInfo)), maximum(100) {}
    VCPFeature(const VCPFeature&) = delete;
    VCPFeature& operator=(const VCPFeature&) = delete;

    const std::uint8_t code;
    const VCPInfo info;
    // The values offered for a choice; for the input source, the input list.
    Observable<std::vector<std::uint16_t>> options;
    // The last value read or written; absent until one is known.
    Observable<std::optional<std::uint16_t>> current;
    Observable<std::uint16_t> maximum;

    // The value's name, or "0x" and its hexadecimal digits.
    std::string label(std::uint16_t value) const;
};

} // namespace glowmere
