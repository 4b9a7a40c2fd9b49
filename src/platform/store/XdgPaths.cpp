/*
 * Finds the user's configuration folder from environment variables read through a function the
 * caller passes in.
 */
#include "platform/store/XdgPaths.h"

namespace glowmere::XdgPaths {

namespace {

std::optional<std::filesystem::path> absoluteFolder(const Environment& environment,
                                                    const char* name) {
    const char* value = environment(name);
    // Unset, empty and relative values all count as absent, which lets configHome go on from
    // XDG_CONFIG_HOME to HOME and otherwise return nothing.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

} // namespace

std::optional<std::filesystem::path> configHome(const Environment& environment) {
    if (auto config = absoluteFolder(environment, "XDG_CONFIG_HOME")) {
        return config;
    }
    if (auto home = absoluteFolder(environment, "HOME")) {
        return *home / ".config";
    }
    return std::nullopt;
}

} // namespace glowmere::XdgPaths
