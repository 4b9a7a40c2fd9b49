#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere::bus::FeatureWords {

// A feature's name as a command-line word: lower case, every run of other
// characters one hyphen ("Color preset" is "color-preset").
std::string word(std::string_view name);

// The word of the feature with the code: its English name's in the
// catalogue, whatever language `shownName` (the name the program shows) is
// in; the shown name's for a code the catalogue lacks ("vcp-0x70").
std::string word(std::uint8_t code, std::string_view shownName);

// The VCP code a word names: the catalogue's English names as words (in
// every language), a few
// aliases ("input-source"), or a code in hexadecimal ("0x62", "62").
std::optional<std::uint8_t> code(std::string_view word);

} // namespace glowmere::bus::FeatureWords
