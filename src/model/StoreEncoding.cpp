#include "model/StoreEncoding.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace glowmere::Store {

namespace {

using Json = nlohmann::json;

// Invalid UTF-8 in a text becomes U+FFFD instead of failing the whole value.
std::string compact(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Json> parsed(std::string_view text) {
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

std::optional<std::string> textMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<DisabledDisplay> disabledDisplay(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto id = json.find("id");
    auto key = textMember(json, "key");
    auto name = textMember(json, "name");
    if (id == json.end() || !key || !name) {
        return std::nullopt;
    }
    const auto number = wholeNumber<DisplayID>(*id);
    if (!number) {
        return std::nullopt;
    }
    return DisabledDisplay{*number, std::move(*key), std::move(*name)};
}

// Each element of an array of input values, in order.
template <typename Add> bool forEachInput(std::string_view text, Add add) {
    const auto json = parsed(text);
    if (!json || !json->is_array()) {
        return false;
    }
    for (const Json& element : *json) {
        const auto input = wholeNumber<std::uint16_t>(element);
        if (!input) {
            return false;
        }
        add(*input);
    }
    return true;
}

} // namespace

std::string encodeDisabledDisplays(const std::vector<DisabledDisplay>& displays) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DisabledDisplay& display : displays) {
        nlohmann::ordered_json entry;
        entry["id"] = display.id;
        entry["key"] = display.key;
        entry["name"] = display.name;
        list.push_back(std::move(entry));
    }
    return compact(list);
}

std::optional<std::vector<DisabledDisplay>> decodeDisabledDisplays(std::string_view json) {
    const auto list = parsed(json);
    if (!list || !list->is_array()) {
        return std::nullopt;
    }
    std::vector<DisabledDisplay> displays;
    displays.reserve(list->size());
    for (const Json& element : *list) {
        auto display = disabledDisplay(element);
        if (!display) {
            return std::nullopt;
        }
        displays.push_back(std::move(*display));
    }
    return displays;
}

std::string encodeInputList(const std::vector<std::uint16_t>& inputs) {
    return compact(nlohmann::ordered_json(inputs));
}

std::optional<std::vector<std::uint16_t>> decodeInputList(std::string_view json) {
    std::vector<std::uint16_t> inputs;
    if (!forEachInput(json, [&inputs](std::uint16_t input) { inputs.push_back(input); })) {
        return std::nullopt;
    }
    return inputs;
}

std::string encodeInputSet(const std::set<std::uint16_t>& inputs) {
    return compact(
        nlohmann::ordered_json(std::vector<std::uint16_t>(inputs.begin(), inputs.end())));
}

std::optional<std::set<std::uint16_t>> decodeInputSet(std::string_view json) {
    std::set<std::uint16_t> inputs;
    if (!forEachInput(json, [&inputs](std::uint16_t input) { inputs.insert(input); })) {
        return std::nullopt;
    }
    return inputs;
}

std::string encodeInputAliases(const std::map<std::uint16_t, std::string>& aliases) {
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const auto& [input, nickname] : aliases) {
        pairs.push_back(input);
        pairs.push_back(nickname);
    }
    return compact(pairs);
}

std::optional<std::map<std::uint16_t, std::string>> decodeInputAliases(std::string_view json) {
    const auto pairs = parsed(json);
    if (!pairs || !pairs->is_array() || pairs->size() % 2 != 0) {
        return std::nullopt;
    }
    std::map<std::uint16_t, std::string> aliases;
    for (std::size_t i = 0; i < pairs->size(); i += 2) {
        const auto input = wholeNumber<std::uint16_t>((*pairs)[i]);
        const Json& nickname = (*pairs)[i + 1];
        if (!input || !nickname.is_string()) {
            return std::nullopt;
        }
        aliases.insert_or_assign(*input, nickname.get<std::string>());
    }
    return aliases;
}

} // namespace glowmere::Store
