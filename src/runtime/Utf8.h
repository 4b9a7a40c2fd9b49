#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere {

// Decodes bytes as UTF-8, replacing each invalid sequence with U+FFFD.
std::string decodeUtf8Lossy(std::span<const std::uint8_t> bytes);
std::string decodeUtf8Lossy(std::string_view bytes);

// The code points of valid UTF-8 text.
std::vector<char32_t> codePoints(std::string_view text);
std::string encodeUtf8(char32_t codePoint);

} // namespace glowmere
