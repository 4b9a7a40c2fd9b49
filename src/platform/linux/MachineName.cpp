/*
 * Picks a presentable computer name from the DMI files, passing over blank fields and the filler
 * text that vendors leave in them. Each candidate is read, trimmed and checked by the same helper.
 */
#include "platform/linux/MachineName.h"

#include "platform/linux/SysfsFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace glowmere::linux_backend::MachineName {

namespace {

// What board vendors leave in the fields they did not fill in.
constexpr std::array placeholders = {
    std::string_view("to be filled by o.e.m."),
    std::string_view("default string"),
    std::string_view("system product name"),
    std::string_view("not applicable"),
    std::string_view("not specified"),
    std::string_view("none"),
    std::string_view("n/a"),
    std::string_view("unknown"),
    std::string_view("o.e.m."),
    std::string_view("oem"),
};

// The comparison covers the whole lowercased text, so "Default String" is dropped but "Unknown
// Pro" is kept.
bool isPlaceholder(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(placeholders.begin(), placeholders.end(), lower) != placeholders.end();
}

std::optional<std::string> field(const std::filesystem::path& dmiRoot, const char* name) {
    auto text = Sysfs::readText(dmiRoot / name);
    if (!text) {
        return std::nullopt;
    }
    // readText has already trimmed the end, so a field of blanks arrives empty and finds nothing
    // here. Leading blanks must go before the placeholder check, or " None" would pass as a name.
    const auto first = text->find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text->erase(0, first);
    if (isPlaceholder(*text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::string> read(const std::filesystem::path& dmiRoot) {
    if (auto family = field(dmiRoot, "product_family")) {
        return family;
    }
    return field(dmiRoot, "product_name");
}

} // namespace glowmere::linux_backend::MachineName
