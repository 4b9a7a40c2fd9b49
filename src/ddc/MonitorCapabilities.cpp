/*
 * Turns a monitor's capabilities string into a list of VCP codes with their allowed values, and
 * converts that result to and from JSON for storage. parsing cuts out the named sections by
 * matching parentheses, then runs the vcp text through a character scanner. Reading the string is
 * lenient and skips what it cannot use, while decoding the stored form is strict and gives up on
 * the first member of the wrong shape.
 */
#include "ddc/MonitorCapabilities.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>

namespace glowmere {
namespace {

// Capabilities strings are ASCII; every byte is classified on its own, so the
// bytes of a non-ASCII character are neither letters nor digits and positions in
// the lower-cased copy are those of the original text.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char lowered(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerCased(std::string_view text) {
    std::string copy(text);
    std::transform(copy.begin(), copy.end(), copy.begin(), lowered);
    return copy;
}

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return std::nullopt;
}

// A run of hexadecimal digits. Only the value of the first four digits is kept;
// a longer run is counted but never stored, so it costs no memory and reads as
// unusable.
struct HexToken {
    static constexpr std::size_t maximumDigits = 4;

    std::size_t digits = 0;
    std::uint32_t value = 0;

    void append(unsigned digit) {
        if (digits < maximumDigits) {
            value = value * 16 + digit;
        }
        // Counts past the limit too, so "12345" keeps the value 0x1234 but has five digits and
        // number refuses it.
        ++digits;
    }
    std::optional<std::uint16_t> number() const {
        if (digits == 0 || digits > maximumDigits) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>(value);
    }
    bool empty() const { return digits == 0; }
};

// Reads the vcp section one character at a time. Digits gather in a token, and flush files it as a
// code outside parentheses or as a value inside them. "10 14(05 08)" yields the codes 0x10 and
// 0x14, with the values 5 and 8 for 0x14.
class VCPScanner {
public:
    void consume(char c) {
        if (c == '(') {
            // Must run before the flag changes, so that a token touching the parenthesis is filed
            // as a code and not as a value.
            flush();
            inValueList_ = true;
            valueList_.clear();
        } else if (c == ')') {
            // Brings in the last value, which usually touches the parenthesis, before the list is
            // stored.
            flush();
            // An empty list leaves no entry, and a second list for the same code replaces the
            // first.
            if (inValueList_ && code_ && !valueList_.empty()) {
                values_[*code_] = valueList_;
            }
            inValueList_ = false;
        } else if (const auto digit = hexDigit(c)) {
            token_.append(*digit);
            // Codes are two digits each and often written without separators.
            if (!inValueList_ && token_.digits == 2) {
                flush();
            }
        } else {
            flush();
        }
    }

    // Files a token that ends with the text. A list never closed is not stored, though its code
    // is. The results are moved out, so call this once.
    std::pair<MonitorCapabilities::Codes, MonitorCapabilities::Values> finish() {
        flush();
        return {std::move(codes_), std::move(values_)};
    }

private:
    void flush() {
        if (token_.empty()) {
            return;
        }
        const std::optional<std::uint16_t> number = token_.number();
        // Reset before the number is judged, so a rejected token cannot run into the next one.
        token_ = {};
        if (!number) {
            return;
        }
        if (inValueList_) {
            valueList_.push_back(*number);
            return;
        }
        if (*number > 0xFF) {
            return;
        }
        const auto code = static_cast<std::uint8_t>(*number);
        // Keeps the monitor's order and drops repeats.
        if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) {
            codes_.push_back(code);
        }
        // Set for a repeated code as well, so that a list following it still finds its owner.
        code_ = code;
    }

    HexToken token_;
    bool inValueList_ = false;
    std::optional<std::uint8_t> code_;
    std::vector<std::uint16_t> valueList_;
    MonitorCapabilities::Codes codes_;
    MonitorCapabilities::Values values_;
};

// ---- Stored form ----

using Json = nlohmann::json;

// A JSON number holding a whole number from 0 to the limit.
template <typename Integer> std::optional<Integer> wholeNumber(const Json& json) {
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number <= limit) {
            return static_cast<Integer>(number);
        }
        return std::nullopt;
    }
    // 5.0 is taken as 5, while 5.5 is refused. The range is tested before the cast because
    // converting a float that does not fit is undefined.
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        if (std::isfinite(number) && number >= 0 && number <= static_cast<double>(limit) &&
            std::floor(number) == number) {
            return static_cast<Integer>(number);
        }
    }
    // Negative integers and every other type.
    return std::nullopt;
}

// One unusable element voids the whole list, so a damaged record is never read in part.
template <typename Integer> std::optional<std::vector<Integer>> numberList(const Json& json) {
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::vector<Integer> list;
    list.reserve(json.size());
    for (const Json& element : json) {
        const auto number = wholeNumber<Integer>(element);
        if (!number) {
            return std::nullopt;
        }
        list.push_back(*number);
    }
    return list;
}

// Reads a flat array in which codes and lists alternate: [96, [17, 18]] gives 0x60 the values 17
// and 18. An odd count means a code lacks its list.
std::optional<MonitorCapabilities::Values> valueDictionary(const Json& json) {
    if (!json.is_array() || json.size() % 2 != 0) {
        return std::nullopt;
    }
    MonitorCapabilities::Values values;
    for (std::size_t i = 0; i < json.size(); i += 2) {
        const auto code = wholeNumber<std::uint8_t>(json[i]);
        auto list = numberList<std::uint16_t>(json[i + 1]);
        if (!code || !list) {
            return std::nullopt;
        }
        values[*code] = std::move(*list);
    }
    return values;
}

std::optional<MonitorCapabilities> fromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto raw = json.find("raw");
    const auto model = json.find("model");
    const auto codes = json.find("codes");
    const auto values = json.find("values");
    if (raw == json.end() || !raw->is_string() || codes == json.end() || values == json.end()) {
        return std::nullopt;
    }
    MonitorCapabilities result;
    result.raw = raw->get<std::string>();
    // A null model counts as no model, like a missing one.
    if (model != json.end() && !model->is_null()) {
        if (!model->is_string()) {
            return std::nullopt;
        }
        result.model = model->get<std::string>();
    }
    // An empty code list is accepted here, whereas parsing refuses one.
    auto codeList = numberList<std::uint8_t>(*codes);
    auto valueLists = valueDictionary(*values);
    if (!codeList || !valueLists) {
        return std::nullopt;
    }
    result.codes = std::move(*codeList);
    result.values = std::move(*valueLists);
    return result;
}

} // namespace

// The model may be missing, but without a vcp section holding at least one code there is no
// result.
std::optional<MonitorCapabilities> MonitorCapabilities::parsing(std::string_view text) {
    std::optional<std::string> model = section("model", text);
    const std::optional<std::string> vcp = section("vcp", text);
    if (!vcp) {
        return std::nullopt;
    }
    auto [codes, values] = parseVCP(*vcp);
    if (codes.empty()) {
        return std::nullopt;
    }
    return MonitorCapabilities{std::string(text), std::move(model), std::move(codes),
                               std::move(values)};
}

std::optional<std::string> MonitorCapabilities::section(std::string_view name,
                                                        std::string_view text) {
    const std::string lower = lowerCased(text);
    const std::string needle = lowerCased(name) + "(";

    // A hit right after a letter or underscore is the tail of a longer name, as in "xvcp(", and
    // the search moves on.
    std::size_t at = lower.find(needle);
    while (at != std::string::npos && at > 0 && (isLetter(lower[at - 1]) || lower[at - 1] == '_')) {
        at = lower.find(needle, at + 1);
    }
    if (at == std::string::npos) {
        return std::nullopt;
    }

    // Counting depth keeps nested lists whole: in "vcp(10 60(11 12))" the first closing
    // parenthesis only returns to depth 1, and the second ends the section.
    const std::size_t start = at + needle.size();
    std::size_t depth = 1;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return std::string(text.substr(start, i - start));
        }
    }
    // An unclosed section, as in a string cut short, runs to the end of the text.
    return std::string(text.substr(start));
}

std::pair<MonitorCapabilities::Codes, MonitorCapabilities::Values>
MonitorCapabilities::parseVCP(std::string_view text) {
    VCPScanner scanner;
    for (const char c : text) {
        scanner.consume(c);
    }
    return scanner.finish();
}

std::optional<std::string> MonitorCapabilities::encode() const {
    // Members in field order, which is also how they read best.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["raw"] = raw;
    if (model) {
        json["model"] = *model;
    }
    json["codes"] = nlohmann::ordered_json::array();
    for (const std::uint8_t code : codes) {
        json["codes"].push_back(code);
    }
    json["values"] = nlohmann::ordered_json::array();
    // Writes the alternating layout that valueDictionary reads, in ascending code order; change
    // both together.
    for (const auto& [code, list] : values) {
        json["values"].push_back(code);
        json["values"].push_back(list);
    }
    try {
        return json.dump();
    } catch (const nlohmann::ordered_json::exception&) {
        // A text that is not valid UTF-8 has no JSON form.
        return std::nullopt;
    }
}

std::optional<MonitorCapabilities> MonitorCapabilities::decode(std::string_view json) {
    try {
        // Bad syntax comes back as a discarded value, not an exception.
        const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) {
            return std::nullopt;
        }
        return fromJson(parsed);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace glowmere
