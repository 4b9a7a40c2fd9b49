#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace glowmere {

// The handle through which I2C reaches one monitor connection. Owned through
// shared pointers: the last owner releases it.
class AVService {
public:
    virtual ~AVService() = default;
    // Writes the bytes to (chip, data address); 0 for success.
    virtual std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                                   std::span<const std::uint8_t> bytes) = 0;
    // Fills the buffer from (chip, offset); 0 for success.
    virtual std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                                  std::span<std::uint8_t> buffer) = 0;
    // Why the handle could not be opened, for a handle whose every transfer
    // fails for that reason; absent for a usable one.
    virtual std::optional<std::string> openProblem() const { return std::nullopt; }
};

} // namespace glowmere
