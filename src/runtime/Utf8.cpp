/*
 * Turns bytes into UTF-8 text or code points, and code points back into bytes, replacing malformed
 * input instead of failing on it. The lossy decoder and the code point reader walk the input with
 * the same loop: validSequence judges the bytes at the index, a valid sequence moves the index by
 * its length, and an invalid one by the prefix it reports, which becomes one U+FFFD. That prefix
 * is at least one byte, so both loops end.
 */
#include "runtime/Utf8.h"

namespace glowmere {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Length of the valid sequence starting at bytes[i], or 0 when the bytes there
// are not a valid sequence; `consumed` then holds the length of the maximal
// invalid prefix to replace.
std::size_t validSequence(std::span<const std::uint8_t> bytes, std::size_t i, char32_t& codePoint,
                          std::size_t& consumed) {
    const std::uint8_t lead = bytes[i];
    // Covers a bad lead byte, which is replaced alone; the loop below raises it with each
    // continuation byte accepted.
    consumed = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // Bounds for the second byte only. Some leads narrow them to keep out overlong forms,
    // surrogates and values above U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out: they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            // ED A0 would begin U+D800, the first surrogate.
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            // F4 90 would begin 0x110000, one past the last code point.
            high = 0x8F;
        }
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) {
            return 0;
        }
        const std::uint8_t next = bytes[i + k];
        const std::uint8_t min = k == 1 ? low : 0x80;
        const std::uint8_t max = k == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
        // For E2 82 41 this reaches 2 before 41 is refused, so the two bytes become one U+FFFD and
        // the "A" is read afresh.
        consumed = k + 1;
    }
    return length;
}

} // namespace

// Picks the shortest form by range: U+20AC takes three bytes, E2 82 AC.
std::string encodeUtf8(char32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::string decodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Enough for valid input; a lone bad byte grows to three, so the text may still reallocate.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t codePoint = 0;
        std::size_t consumed = 0;
        const std::size_t length = validSequence(bytes, i, codePoint, consumed);
        if (length == 0) {
            out += encodeUtf8(replacement);
            i += consumed;
        } else {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
    }
    return out;
}

std::string decodeUtf8Lossy(std::string_view bytes) {
    return decodeUtf8Lossy(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<char32_t> codePoints(std::string_view text) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t codePoint = 0;
        std::size_t consumed = 0;
        const std::size_t length = validSequence(bytes, i, codePoint, consumed);
        // Goes by the length, since a failed sequence can leave partial bits in codePoint.
        points.push_back(length == 0 ? replacement : codePoint);
        i += length == 0 ? consumed : length;
    }
    return points;
}

} // namespace glowmere
