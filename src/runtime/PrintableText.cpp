/*
 * Makes text fit for a terminal or log by walking it once and copying, doubling or escaping each
 * piece. ASCII is decided byte by byte; anything higher goes through a strict UTF-8 decoder, whose
 * result tells whether to copy the sequence, escape its character or escape a single bad byte.
 */
#include "runtime/PrintableText.h"

#include <cstdint>
#include <fmt/format.h>

namespace glowmere {

namespace {

// The characters that reorder the text around them.
bool isBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isC1Control(char32_t c) {
    return c >= 0x80 && c <= 0x9F;
}

// The length of the valid UTF-8 sequence of at least two bytes at the start
// of the text and its character, or 0 when there is none.
std::size_t sequenceAt(std::string_view text, char32_t& character) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Read without a check, so the text must not be empty; printable calls this only while bytes
    // remain.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // C0 and C1 are left out because they could only begin overlong forms, and leads above F4
    // because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), surrogates (ED A0 80 gives 0xD800)
    // and values past the end of Unicode.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    character = value;
    return length;
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                out += fmt::format("\\x{:02X}", byte);
            } else if (byte == '\\') {
                out += "\\\\";
            } else {
                out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        char32_t character = 0;
        const std::size_t length = sequenceAt(text.substr(i), character);
        if (length == 0) {
            out += fmt::format("\\x{:02X}", byte);
            // Only one byte is skipped, so a valid sequence right after a stray byte is still
            // recognised.
            ++i;
            continue;
        }
        if (isC1Control(character) || isBidirectionalControl(character)) {
            out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(character));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace glowmere
