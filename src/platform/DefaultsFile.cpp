/*
 * Converts the user defaults to and from the text of a JSON document. Each setting is an object
 * with one member whose name gives the kind of the value, so data and text stay distinct although
 * both are JSON strings. Decoding sorts members into values and unreadable entries; encoding takes
 * both back, so entries this code can't interpret survive a round trip. Values that can't be
 * written are reported in leftOut and do not fail the rest.
 */
#include "platform/DefaultsFile.h"

#include "runtime/Utf8.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace glowmere::DefaultsFile {

namespace {

using Json = nlohmann::json;

// Deeper files are refused: a member kept as text, and the file written
// back, take a level of the stack per level of nesting. Settings themselves
// nest three levels.
constexpr int maximumDepth = 512;

// These names are part of the stored format: valueOf matches them and entryOf writes them, so
// renaming one makes existing entries of that kind unreadable.
constexpr const char* dataKind = "data";
constexpr const char* integerKind = "integer";
constexpr const char* textKind = "text";
constexpr const char* dictionaryKind = "dictionary";

// Joins several lambdas into one visitor, so std::visit picks the one matching the type held. A
// new kind of value without a lambda in entryOf then fails to compile.
template <typename... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::optional<UserDefaults::Dictionary> dictionaryOf(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    // A member that is not a number reads as absent on its own; the others
    // keep their values.
    UserDefaults::Dictionary dictionary;
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (member->is_number()) {
            dictionary.emplace(member.key(), member->get<double>());
        }
    }
    return dictionary;
}

// Exactly one member is required, as a second would leave the kind ambiguous. {\"integer\":5}
// gives the integer 5, while {\"integer\":5.0} is refused because 5.0 is a floating-point number
// in JSON.
std::optional<DefaultsValue> valueOf(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const std::string& kind = entry.begin().key();
    const Json& value = entry.begin().value();
    if (kind == dataKind && value.is_string()) {
        return DefaultsValue{value.get<std::string>()};
    }
    if (kind == textKind && value.is_string()) {
        return DefaultsValue{DefaultsText{value.get<std::string>()}};
    }
    if (kind == integerKind && value.is_number_integer()) {
        // The parser holds non-negative integers as unsigned, so those above the signed limit
        // would change value in the conversion below. 9223372036854775807 passes;
        // 9223372036854775808 does not.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return DefaultsValue{value.get<std::int64_t>()};
    }
    if (kind == dictionaryKind) {
        if (auto dictionary = dictionaryOf(value)) {
            return DefaultsValue{std::move(*dictionary)};
        }
    }
    return std::nullopt;
}

// Lossy decoding replaces invalid bytes, so the text comes back unchanged only if it had none.
bool isUtf8(std::string_view text) {
    return decodeUtf8Lossy(text) == text;
}

// The entry of one value, or absent when a text in it is not UTF-8.
std::optional<Json> entryOf(const DefaultsValue& value) {
    return std::visit(
        Overloaded{
            [](const std::string& data) -> std::optional<Json> {
                return isUtf8(data) ? std::optional(Json{{dataKind, data}}) : std::nullopt;
            },
            [](const DefaultsText& text) -> std::optional<Json> {
                return isUtf8(text.value) ? std::optional(Json{{textKind, text.value}})
                                          : std::nullopt;
            },
            [](const std::int64_t integer) -> std::optional<Json> {
                return Json{{integerKind, integer}};
            },
            [](const UserDefaults::Dictionary& dictionary) -> std::optional<Json> {
                Json numbers = Json::object();
                for (const auto& [name, number] : dictionary) {
                    if (!isUtf8(name)) {
                        return std::nullopt;
                    }
                    // JSON has no infinity or NaN, and the library would write null for them. Such
                    // a member is left out and the others are kept.
                    if (std::isfinite(number)) {
                        numbers[name] = number;
                    }
                }
                return Json{{dictionaryKind, std::move(numbers)}};
            },
        },
        value);
}

} // namespace

std::optional<Contents> decode(std::string_view text) {
    bool tooDeep = false;
    const Json document = Json::parse(
        text,
        [&tooDeep](int depth, Json::parse_event_t, const Json&) {
            // The callback only records the depth; returning true keeps every element. The
            // document is refused once parsing has ended.
            tooDeep = tooDeep || depth >= maximumDepth;
            return true;
        },
        /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object() || tooDeep) {
        return std::nullopt;
    }
    Contents contents;
    for (auto member = document.begin(); member != document.end(); ++member) {
        if (auto value = valueOf(*member)) {
            contents.values.emplace(member.key(), std::move(*value));
        } else {
            // Keeps the entry as JSON text for encode() to write back, for example one of an
            // unknown kind.
            contents.unreadable.emplace(member.key(), member->dump());
        }
    }
    return contents;
}

// Unreadable entries go in first and the values after them.
Encoded encode(const MemoryDefaults::Values& values, const Unreadable& unreadable) {
    Json document = Json::object();
    Encoded encoded;
    for (const auto& [key, entry] : unreadable) {
        // A key that has a value by now drops its old unreadable entry.
        if (!values.contains(key)) {
            // Read from the file, so it parses back.
            document[key] = Json::parse(entry, nullptr, /*allow_exceptions=*/false);
        }
    }
    for (const auto& [key, value] : values) {
        // Checked beforehand because dump() throws on invalid UTF-8, which would lose the whole
        // document and not just this one setting.
        auto entry = isUtf8(key) ? entryOf(value) : std::nullopt;
        if (entry) {
            document[key] = std::move(*entry);
        } else {
            encoded.leftOut.push_back(key);
        }
    }
    encoded.text = document.dump(2) + "\n";
    return encoded;
}

} // namespace glowmere::DefaultsFile
