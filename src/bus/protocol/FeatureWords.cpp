/*
 * Translates between feature names, command-line words and VCP codes. What the user types and the
 * catalogue's names go through the same word(), so they meet in one spelling whatever their case
 * or punctuation. Text that matches no name is then tried as a hexadecimal code.
 */
#include "bus/protocol/FeatureWords.h"

#include "ddc/MCCS.h"

#include <cctype>
#include <charconv>

namespace glowmere::bus::FeatureWords {

namespace {

// Takes one or two hexadecimal digits after an optional prefix: "62" and "0x62" both give 0x62,
// while "0x162" is too long and "6g" leaves a character unread.
std::optional<std::uint8_t> hexCode(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || text.size() > 2 || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::string word(std::string_view name) {
    std::string result;
    // The hyphen waits for the next letter or digit, so none appears at either end: " Color
    // preset!" becomes "color-preset".
    bool gap = false;
    for (const char raw : name) {
        const auto character = static_cast<unsigned char>(raw);
        if (std::isalnum(character) != 0) {
            if (gap && !result.empty()) {
                result.push_back('-');
            }
            gap = false;
            result.push_back(static_cast<char>(std::tolower(character)));
        } else {
            gap = true;
        }
    }
    return result;
}

std::string word(std::uint8_t code, std::string_view shownName) {
    const auto known = MCCS::catalog().find(code);
    return word(known != MCCS::catalog().end() && !known->second.englishName.empty()
                    ? std::string_view(known->second.englishName)
                    : shownName);
}

std::optional<std::uint8_t> code(std::string_view text) {
    const std::string wanted = word(text);
    if (wanted == "input-source") {
        return 0x60;
    }
    // The catalogue's English names: a script's words mean the same in
    // every language the program speaks.
    for (const auto& [code, info] : MCCS::catalog()) {
        if (word(info.englishName) == wanted) {
            return code;
        }
    }
    // The text as typed is parsed here, not its word form. Names come first, so a name spelled
    // like a hexadecimal number would win over the code.
    return hexCode(text);
}

} // namespace glowmere::bus::FeatureWords
