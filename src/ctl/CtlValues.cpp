/*
 * Parses the words of the command line into numbers, values and selectors. Each parser must use up
 * the whole text, and the number parsers return an empty optional on malformed or overflowing
 * input instead of a partial result. parseValue strips the sign and the percent sign itself, then
 * hands a plain number to parseWholeNumber.
 */
#include "ctl/CtlValues.h"

#include <charconv>
#include <cmath>
#include <string>

namespace glowmere::ctl {

std::optional<long> parseWholeNumber(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars takes a minus sign, so "-5" and "0x-5" parse and are refused by the range test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<Value> parseValue(std::string_view text) {
    Value value;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        value.kind = Value::Kind::relative;
    }
    if (text.ends_with('%')) {
        value.percent = true;
        text.remove_suffix(1);
    }
    const bool negative = text.starts_with('-');
    if (value.kind == Value::Kind::relative) {
        // The sign is still there to remove: only a "%" was cut from the end, so "-%" leaves "-"
        // here and then an empty text, which is refused.
        text.remove_prefix(1);
    }
    if (!value.percent) {
        if (const auto whole = parseWholeNumber(text)) {
            value.number = negative ? -static_cast<double>(*whole) : static_cast<double>(*whole);
            return value;
        }
        return std::nullopt;
    }
    // A percentage may have decimals.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The sign test catches "+-0%", whose minus zero is not below zero; "inf" parses and fails the
    // finite test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number) || number < 0 || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    value.number = negative ? -number : number;
    return value;
}

std::optional<double> parseFraction(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

Selector parseSelector(std::string_view text) {
    if (text == "all") {
        return {Selector::Kind::all, 0, text};
    }
    const bool digits =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // At most five digits keeps stoul within range; "123456" is taken as text.
    if (digits && text.size() < 6) {
        return {Selector::Kind::index, static_cast<std::size_t>(std::stoul(std::string(text))),
                text};
    }
    return {Selector::Kind::text, 0, text};
}

} // namespace glowmere::ctl
