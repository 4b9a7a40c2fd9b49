/*
 * Decodes the D-Bus reply that describes Mutter's displays and joins its two lists into heads.
 * read() walks the message strictly front to back, with each helper consuming one nested piece:
 * the monitors with their modes, then the logical monitors. heads() matches the two by connector,
 * since modes and names belong to the monitor while position, scale and the primary flag belong to
 * the logical monitor. Once read, the state holds copies and no longer needs the message.
 */
#include "platform/linux/wayland/mutter/MutterDisplayState.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace glowmere::linux_backend {

namespace {

// Calls `entry` with each key of an a{sv} and the message positioned at its
// variant; `entry` reads the variant or returns false to have it skipped.
bool readProperties(sd_bus_message* message,
                    const std::function<bool(std::string_view key)>& entry) {
    if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0) {
        return false;
    }
    // Entering gives 0 at the end of the array and a negative number on failure. Both end the
    // loop, and the exit after it fails if entries are left unread.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (sd_bus_message_read(message, "s", &key) < 0) {
            return false;
        }
        // The variant has to be consumed either way, or leaving the entry would fail. A reader
        // that turns down an unexpected type also returns false, so that property is skipped and
        // keeps its default.
        if (!entry(key) && sd_bus_message_skip(message, "v") < 0) {
            return false;
        }
        if (sd_bus_message_exit_container(message) < 0) {
            return false;
        }
    }
    return sd_bus_message_exit_container(message) >= 0;
}

// Reads a variant holding one boolean; false for any other content.
bool readBoolean(sd_bus_message* message, bool& value) {
    if (sd_bus_message_enter_container(message, 'v', "b") <= 0) {
        return false;
    }
    // sd-bus stores a boolean through an int pointer, so a bool here would be overrun.
    int read = 0;
    const bool ok = sd_bus_message_read(message, "b", &read) >= 0;
    value = read != 0;
    return sd_bus_message_exit_container(message) >= 0 && ok;
}

// The string counterpart of readBoolean. The text read points into the message, so it is copied;
// if the read fails, value keeps what it had.
bool readText(sd_bus_message* message, std::string& value) {
    if (sd_bus_message_enter_container(message, 'v', "s") <= 0) {
        return false;
    }
    const char* read = nullptr;
    const bool ok = sd_bus_message_read(message, "s", &read) >= 0;
    if (ok) {
        value = read;
    }
    return sd_bus_message_exit_container(message) >= 0 && ok;
}

// Reads the fields in the order of the signature siiddada{sv}, inside a struct the caller has
// entered and will leave. The preferred scale and the list of doubles go unused but must be
// consumed to reach the properties.
bool readMode(sd_bus_message* message, MutterMode& mode) {
    const char* id = nullptr;
    double refresh = 0;
    double preferredScale = 0;
    if (sd_bus_message_read(message, "siidd", &id, &mode.mode.width, &mode.mode.height, &refresh,
                            &preferredScale) < 0 ||
        sd_bus_message_skip(message, "ad") < 0) {
        return false;
    }
    mode.id = id;
    // Turns hertz into whole millihertz: 59.951 becomes 59951. Rounding keeps a product that lands
    // just under the whole number from being cut to one less.
    mode.mode.refresh = static_cast<std::int32_t>(std::lround(refresh * 1000.0));
    return readProperties(message, [&](std::string_view key) {
        if (key == "is-current") {
            return readBoolean(message, mode.current);
        }
        if (key == "is-preferred") {
            return readBoolean(message, mode.preferred);
        }
        return false;
    });
}

// Expects the monitor's struct to be entered and consumes all three of its parts, so that the
// caller can leave it: the four names, the modes and the properties.
bool readMonitor(sd_bus_message* message, MutterMonitor& monitor) {
    const char* connector = nullptr;
    const char* vendor = nullptr;
    const char* product = nullptr;
    const char* serial = nullptr;
    if (sd_bus_message_read(message, "(ssss)", &connector, &vendor, &product, &serial) < 0 ||
        sd_bus_message_enter_container(message, 'a', "(siiddada{sv})") < 0) {
        return false;
    }
    monitor.connector = connector;
    monitor.vendor = vendor;
    monitor.product = product;
    monitor.serial = serial;
    while (sd_bus_message_enter_container(message, 'r', "siiddada{sv}") > 0) {
        // The reference is used only until the next emplace_back, which may move the elements.
        MutterMode& mode = monitor.modes.emplace_back();
        if (!readMode(message, mode) || sd_bus_message_exit_container(message) < 0) {
            return false;
        }
    }
    if (sd_bus_message_exit_container(message) < 0) {
        return false;
    }
    return readProperties(message, [&](std::string_view key) {
        // Any other key gives false, which makes readProperties skip its variant.
        return key == "display-name" && readText(message, monitor.displayName);
    });
}

// One logical monitor can list several connectors, as when outputs show the same picture, hence
// the inner array.
bool readLogicalMonitor(sd_bus_message* message, MutterLogicalMonitor& logical) {
    int primary = 0;
    if (sd_bus_message_read(message, "iidub", &logical.x, &logical.y, &logical.scale,
                            &logical.transform, &primary) < 0 ||
        sd_bus_message_enter_container(message, 'a', "(ssss)") < 0) {
        return false;
    }
    logical.primary = primary != 0;
    const char* connector = nullptr;
    const char* vendor = nullptr;
    const char* product = nullptr;
    const char* serial = nullptr;
    int read = 0;
    // Zero is the end of the array and a negative number a failure, so the result is kept for the
    // check after the loop. Only the connector is stored, as it is what heads() matches by.
    while ((read = sd_bus_message_read(message, "(ssss)", &connector, &vendor, &product, &serial)) >
           0) {
        logical.connectors.emplace_back(connector);
    }
    return read >= 0 && sd_bus_message_exit_container(message) >= 0 &&
           sd_bus_message_skip(message, "a{sv}") >= 0;
}

} // namespace

// A failure at any step gives nullopt, so no half-filled state gets out, while empty arrays simply
// give empty vectors. Reading stops after the logical monitors; what follows them in the reply is
// left unread.
std::optional<MutterDisplayState> MutterDisplayState::read(sd_bus_message* reply) {
    MutterDisplayState state;
    if (sd_bus_message_read(reply, "u", &state.serial) < 0 ||
        sd_bus_message_enter_container(reply, 'a', "((ssss)a(siiddada{sv})a{sv})") < 0) {
        return std::nullopt;
    }
    while (sd_bus_message_enter_container(reply, 'r', "(ssss)a(siiddada{sv})a{sv}") > 0) {
        MutterMonitor& monitor = state.monitors.emplace_back();
        if (!readMonitor(reply, monitor) || sd_bus_message_exit_container(reply) < 0) {
            return std::nullopt;
        }
    }
    if (sd_bus_message_exit_container(reply) < 0 ||
        sd_bus_message_enter_container(reply, 'a', "(iiduba(ssss)a{sv})") < 0) {
        return std::nullopt;
    }
    while (sd_bus_message_enter_container(reply, 'r', "iiduba(ssss)a{sv}") > 0) {
        MutterLogicalMonitor& logical = state.logicalMonitors.emplace_back();
        if (!readLogicalMonitor(reply, logical) || sd_bus_message_exit_container(reply) < 0) {
            return std::nullopt;
        }
    }
    if (sd_bus_message_exit_container(reply) < 0) {
        return std::nullopt;
    }
    return state;
}

// The pointer leads into monitors: it lasts no longer than this state and must not be kept across
// a change to that vector.
const MutterMonitor* MutterDisplayState::monitor(const std::string& connector) const {
    const auto found =
        std::find_if(monitors.begin(), monitors.end(),
                     [&](const MutterMonitor& each) { return each.connector == connector; });
    return found == monitors.end() ? nullptr : &*found;
}

std::vector<OutputHead> MutterDisplayState::heads() const {
    std::vector<OutputHead> heads;
    for (const MutterMonitor& monitor : monitors) {
        OutputHead head;
        head.connector = monitor.connector;
        head.description = monitor.displayName;
        head.make = monitor.vendor;
        head.model = monitor.product;
        head.serialNumber = monitor.serial;
        std::optional<OutputMode> current;
        for (const MutterMode& mode : monitor.modes) {
            head.modes.push_back(mode.mode);
            if (mode.preferred) {
                head.preferred = mode.mode;
            }
            if (mode.current) {
                current = mode.mode;
            }
        }
        // A monitor that no logical monitor lists counts as off and gets no placement. If one at
        // 1920,0 lists both DP-1 and HDMI-A-1, both heads get that position, and both are primary
        // if it is.
        for (const MutterLogicalMonitor& logical : logicalMonitors) {
            if (std::find(logical.connectors.begin(), logical.connectors.end(),
                          monitor.connector) != logical.connectors.end()) {
                head.enabled = true;
                head.primary = logical.primary;
                head.placement =
                    OutputPlacement{current.value_or(OutputMode{}), logical.x, logical.y,
                                    logical.scale, static_cast<std::int32_t>(logical.transform)};
            }
        }
        heads.push_back(std::move(head));
    }
    return heads;
}

} // namespace glowmere::linux_backend
