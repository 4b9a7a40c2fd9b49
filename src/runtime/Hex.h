#pragma once

#include <fmt/format.h>
#include <string>

namespace glowmere {

// A code or value as written in logs and labels: at least two upper-case
// hexadecimal digits, without prefix.
inline std::string hex2(unsigned value) {
    return fmt::format("{:02X}", value);
}

// An unsigned 32-bit status in upper-case hexadecimal without leading zeros.
inline std::string hexStatus(std::uint32_t value) {
    return fmt::format("{:X}", value);
}

} // namespace glowmere
