/*
 * Packs three-letter manufacturer codes into 16 bits and back, and prints EDID fields as UUID
 * text.
 */
#include "platform/edid/EdidIdentity.h"

#include <fmt/format.h>

namespace glowmere::EdidIdentity {

std::optional<std::uint16_t> manufacturerID(std::string_view letters) {
    if (letters.size() != 3) {
        return std::nullopt;
    }
    std::uint16_t id = 0;
    for (const char letter : letters) {
        if (letter < 'A' || letter > 'Z') {
            return std::nullopt;
        }
        // Five bits per letter with A as 1: "ACR" is 1, 3, 18, so 1024 + 96 + 18 = 0x0472.
        id = static_cast<std::uint16_t>((id << 5) | (letter - 'A' + 1));
    }
    return id;
}

std::optional<std::string> manufacturerLetters(std::uint16_t id) {
    std::string letters;
    for (const int shift : {10, 5, 0}) {
        const int value = (id >> shift) & 0x1F;
        // Five bits reach 31, so 0 and 27 to 31 are no letters; bit 15 is ignored.
        if (value < 1 || value > 26) {
            return std::nullopt;
        }
        letters += static_cast<char>('A' + value - 1);
    }
    return letters;
}

std::string standardEdidUUID(std::uint16_t manufacturer, std::uint16_t product,
                             std::uint32_t serial, std::uint16_t weekYear, std::uint64_t tail) {
    // Only the product code is byte-swapped here: 0x0782 prints as "8207".
    return fmt::format("{:04X}{:02X}{:02X}-{:04X}-{:04X}-{:04X}-{:012X}", manufacturer,
                       product & 0xFF, product >> 8, serial >> 16, serial & 0xFFFF, weekYear,
                       tail & 0xFFFFFFFFFFFFULL);
}

} // namespace glowmere::EdidIdentity
