#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The pieces every JSON value of the settings store is read and written with.
namespace glowmere::Store::json {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// Compact JSON; invalid UTF-8 in a text becomes U+FFFD instead of failing
// the whole value.
inline std::string compact(const Ordered& json) {
    return json.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

inline std::optional<Json> parsed(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

// A JSON number holding a whole number from 0 to the limit of the type.
template <typename Integer> std::optional<Integer> wholeNumber(const Json& json) {
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        return number <= limit ? std::optional(static_cast<Integer>(number)) : std::nullopt;
    }
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        if (std::isfinite(number) && number >= 0 && number <= static_cast<double>(limit) &&
            std::floor(number) == number) {
            return static_cast<Integer>(number);
        }
    }
    // Negative numbers and every other type.
    return std::nullopt;
}

// A finite JSON number of any kind.
inline std::optional<double> finiteNumber(const Json& json) {
    if (!json.is_number()) {
        return std::nullopt;
    }
    const auto number = json.get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

inline std::optional<std::string> textMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

} // namespace glowmere::Store::json
