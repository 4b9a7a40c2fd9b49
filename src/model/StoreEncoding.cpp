/*
 * Turns display lists, input lists, input sets and input nicknames into compact JSON and back.
 * Encoders build an ordered value and hand it to compact(). Decoders parse the text, check its
 * outer shape, then convert element by element and give up at the first one that does not fit, so
 * a caller gets the complete value or nothing.
 */
#include "model/StoreEncoding.h"

#include "model/StoreJson.h"

namespace glowmere::Store {

namespace {

using namespace json;

// Checks one entry completely before building it. An id of 3.0 is accepted as 3; a negative or
// fractional id, or one given as text, fails the entry and with it the whole list.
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
    // Elements before a bad one have already been handed to add when this returns false, so
    // callers must discard what they collected. For [17,\"x\"] add has seen 17.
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
    // Starts as an array so that an empty list is written as [] and not as null.
    Ordered list = Ordered::array();
    for (const DisabledDisplay& display : displays) {
        Ordered entry;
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
    // Parentheses convert the vector itself to an array; braces could wrap it in a second one.
    return compact(Ordered(inputs));
}

std::optional<std::vector<std::uint16_t>> decodeInputList(std::string_view json) {
    std::vector<std::uint16_t> inputs;
    if (!forEachInput(json, [&inputs](std::uint16_t input) { inputs.push_back(input); })) {
        return std::nullopt;
    }
    return inputs;
}

std::string encodeInputSet(const std::set<std::uint16_t>& inputs) {
    return compact(Ordered(std::vector<std::uint16_t>(inputs.begin(), inputs.end())));
}

std::optional<std::set<std::uint16_t>> decodeInputSet(std::string_view json) {
    std::set<std::uint16_t> inputs;
    // Inserting into a set sorts and drops repeats: [17,15,17] gives 15 and 17.
    if (!forEachInput(json, [&inputs](std::uint16_t input) { inputs.insert(input); })) {
        return std::nullopt;
    }
    return inputs;
}

std::string encodeInputAliases(const std::map<std::uint16_t, std::string>& aliases) {
    Ordered pairs = Ordered::array();
    for (const auto& [input, nickname] : aliases) {
        pairs.push_back(input);
        pairs.push_back(nickname);
    }
    return compact(pairs);
}

std::optional<std::map<std::uint16_t, std::string>> decodeInputAliases(std::string_view json) {
    const auto pairs = parsed(json);
    // The even count also guarantees that the element at i + 1 exists in the loop below.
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
        // For [17,\"TV\",17,\"PC\"] the result is \"PC\" for 17.
        aliases.insert_or_assign(*input, nickname.get<std::string>());
    }
    return aliases;
}

} // namespace glowmere::Store
