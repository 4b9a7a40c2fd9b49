/*
 * Names a VCP value from the feature's table, falling back to hexadecimal for values without a
 * name.
 */
#include "model/VCPFeature.h"

#include "runtime/Hex.h"

namespace glowmere {

std::string VCPFeature::label(std::uint16_t value) const {
    const auto name = info.valueNames.find(value);
    if (name != info.valueNames.end()) {
        return name->second;
    }
    return "0x" + hex2(value);
}

} // namespace glowmere
