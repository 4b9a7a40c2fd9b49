#pragma once

#include <cstdint>
#include <span>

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
};

} // namespace glowmere
