/*
 * Checks when the X11 backend gets a display name from the environment. Each case feeds
 * x11DisplayName() a map through a lookup function, so the real environment plays no part.
 */
#include "platform/linux/x11/X11Session.h"

#include <gtest/gtest.h>
#include <map>

namespace glowmere::linux_backend {
namespace {

struct SessionCase {
    std::map<std::string, std::string> environment;
    std::optional<std::string> display;
};

TEST(RandrSessionTest, UsesDisplayOnlyOutsideWayland) {
    const std::vector<SessionCase> cases{
        {{{"DISPLAY", ":0"}}, ":0"},
        {{{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", ""}}, ":1"},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, std::nullopt},
        {{{"DISPLAY", ""}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const SessionCase& test : cases) {
        // An unset variable gives nullopt and an empty one gives an empty string. The cases need
        // both: an empty WAYLAND_DISPLAY does not count as Wayland, and an empty DISPLAY gives no
        // name.
        const EnvironmentLookup lookup = [&](const char* name) -> std::optional<std::string> {
            const auto found = test.environment.find(name);
            if (found == test.environment.end()) {
                return std::nullopt;
            }
            return found->second;
        };
        std::string described;
        for (const auto& [name, value] : test.environment) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(x11DisplayName(lookup), test.display) << described;
    }
}

} // namespace
} // namespace glowmere::linux_backend
