#include "platform/store/DefaultsFile.h"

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

constexpr const char* dataKind = "data";
constexpr const char* integerKind = "integer";
constexpr const char* textKind = "text";
constexpr const char* dictionaryKind = "dictionary";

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
                    if (std::isfinite(number)) {
                        numbers[name] = number;
                    }
                }
                return Json{{dictionaryKind, std::move(numbers)}};
            },
        },
        value);
}

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    return at;
}

// The end of the string that starts at the quote.
std::size_t endOfString(std::string_view text, std::size_t quote) {
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return at + 1;
}

// The end of the JSON value that starts at the position.
std::size_t endOfValue(std::string_view text, std::size_t start) {
    if (text[start] == '"') {
        return endOfString(text, start);
    }
    if (text[start] == '{' || text[start] == '[') {
        int depth = 0;
        std::size_t at = start;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                at = endOfString(text, at);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return at + 1;
            }
            ++at;
        }
        return at;
    }
    std::size_t at = start;
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ' ' &&
           text[at] != '\t' && text[at] != '\n' && text[at] != '\r') {
        ++at;
    }
    return at;
}

// The exact text of each member's value of a JSON object that parsed; the
// last of a repeated key, as in the parsed document.
std::map<std::string, std::string_view, std::less<>> memberTexts(std::string_view text) {
    std::map<std::string, std::string_view, std::less<>> members;
    std::size_t at = skipSpace(text, 0) + 1;
    for (;;) {
        at = skipSpace(text, at);
        if (at >= text.size() || text[at] != '"') {
            return members;
        }
        const std::size_t keyEnd = endOfString(text, at);
        const Json key = Json::parse(text.substr(at, keyEnd - at), nullptr, false);
        at = skipSpace(text, skipSpace(text, keyEnd) + 1);
        const std::size_t valueEnd = endOfValue(text, at);
        if (key.is_string()) {
            members[key.get<std::string>()] = text.substr(at, valueEnd - at);
        }
        at = skipSpace(text, valueEnd);
        if (at >= text.size() || text[at] != ',') {
            return members;
        }
        ++at;
    }
}

// A rendered member value as it stands one level into the file.
std::string indented(const Json& entry) {
    std::string text = entry.dump(2);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += c;
        if (c == '\n') {
            out += "  ";
        }
    }
    return out;
}

// Whether the text nests as deep as the limit: a value, key or bracket
// inside as many open brackets. Counted over the text before parsing it (a
// parser's callback would do the same at a cost that grows with the square
// of the members).
bool nestsTooDeep(std::string_view text) {
    int open = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':') {
            ++at;
            continue;
        }
        if (c == '}' || c == ']') {
            --open;
            ++at;
            continue;
        }
        if (open >= maximumDepth) {
            return true;
        }
        if (c == '{' || c == '[') {
            ++open;
            ++at;
        } else if (c == '"') {
            at = endOfString(text, at);
        } else {
            ++at;
        }
    }
    return false;
}

} // namespace

std::optional<Contents> decode(std::string_view text) {
    if (nestsTooDeep(text)) {
        return std::nullopt;
    }
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    const auto texts = memberTexts(text);
    Contents contents;
    for (auto member = document.begin(); member != document.end(); ++member) {
        const auto found = texts.find(member.key());
        std::string raw = found != texts.end() ? std::string(found->second) : member->dump();
        if (auto value = valueOf(*member)) {
            contents.originals.emplace(member.key(), Original{*value, std::move(raw)});
            contents.values.emplace(member.key(), std::move(*value));
        } else {
            contents.unreadable.emplace(member.key(), std::move(raw));
        }
    }
    return contents;
}

Encoded encode(const MemoryDefaults::Values& values, const Unreadable& unreadable,
               const Originals& originals) {
    // Member texts by key, in sorted order: kept ones as the file had them.
    std::map<std::string, std::string> members;
    Encoded encoded;
    for (const auto& [key, entry] : unreadable) {
        if (!values.contains(key)) {
            members[key] = entry;
        }
    }
    for (const auto& [key, value] : values) {
        const auto original = originals.find(key);
        if (original != originals.end() && original->second.value == value) {
            members[key] = original->second.text;
            continue;
        }
        auto entry = isUtf8(key) ? entryOf(value) : std::nullopt;
        if (entry) {
            members[key] = indented(*entry);
        } else {
            encoded.leftOut.push_back(key);
        }
    }
    if (members.empty()) {
        encoded.text = "{}\n";
        return encoded;
    }
    encoded.text = "{";
    const char* separator = "\n";
    for (const auto& [key, member] : members) {
        encoded.text += separator;
        encoded.text += "  " + Json(key).dump() + ": " + member;
        separator = ",\n";
    }
    encoded.text += "\n}\n";
    return encoded;
}

} // namespace glowmere::DefaultsFile
