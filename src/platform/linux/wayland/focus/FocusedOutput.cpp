/*
 * Parses a compositor's JSON output list and picks the single focused name, refusing ambiguous
 * lists.
 */
#include "platform/linux/wayland/focus/FocusedOutput.h"

#include <nlohmann/json.hpp>

namespace glowmere::linux_backend {

std::optional<std::string> focusedOutputIn(std::string_view outputs) {
    // With exceptions off, malformed text gives a discarded value, which the array check below
    // turns away.
    const auto list = nlohmann::json::parse(outputs, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::optional<std::string> focused;
    for (const auto& output : list) {
        if (!output.is_object()) {
            return std::nullopt;
        }
        const auto flag = output.find("focused");
        const auto name = output.find("name");
        if (flag == output.end() || !flag->is_boolean() || !flag->get<bool>()) {
            continue;
        }
        // A second focused output voids the first: flags true, false, true give nothing.
        if (focused || name == output.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            return std::nullopt;
        }
        focused = name->get<std::string>();
    }
    return focused;
}

} // namespace glowmere::linux_backend
