#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace glowmere::ctl {

// A value as the command line takes it: "40", "0x11", "+10", "-10", "40%",
// "+5%".
struct Value {
    enum class Kind { absolute, relative };
    Kind kind = Kind::absolute;
    bool percent = false;
    double number = 0;

    bool operator==(const Value&) const = default;
};

std::optional<Value> parseValue(std::string_view text);

// A display selector: "all", a 1-based index, or text (a key or a part of
// a name).
struct Selector {
    enum class Kind { all, index, text };
    Kind kind = Kind::text;
    std::size_t index = 0;
    std::string_view text;
};

Selector parseSelector(std::string_view text);

// A plain fraction or number such as 0.7.
std::optional<double> parseFraction(std::string_view text);

// A whole number: decimal, or hexadecimal after "0x".
std::optional<long> parseWholeNumber(std::string_view text);

} // namespace glowmere::ctl
