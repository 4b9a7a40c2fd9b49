/*
 * Finds the I2C bus behind a display connector purely from names and links in sysfs, without
 * opening a device. The search returns at the first step that yields a bus, so later steps matter
 * only when earlier ones find nothing.
 */
#include "platform/linux/i2c/SysfsI2CBus.h"

#include "platform/linux/SysfsFiles.h"

#include <vector>

namespace glowmere::linux_backend::Sysfs {

namespace {

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        // Empty parts are kept: "/a" gives "" and "a", which is how the caller recognises an
        // absolute target.
        parts.push_back(
            text.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

// The lowest-numbered adapter folder "i2c-N" directly in the folder.
std::optional<I2CDevicePath> adapterChild(const std::filesystem::path& folder) {
    std::optional<I2CDevicePath> best;
    for (const std::string& name : list(folder).value_or(std::vector<std::string>{})) {
        const auto bus = I2CDevicePath::fromBusName(name);
        // Buses are compared as numbers, so i2c-4 wins over i2c-10 whatever order the folder lists
        // them in.
        if (bus && isRealFolder(folder / name) && (!best || bus->bus() < best->bus())) {
            best = bus;
        }
    }
    return best;
}

} // namespace

std::optional<I2CDevicePath> busOfLinkTarget(std::string_view target) {
    const std::vector<std::string_view> parts = split(target);
    bool descending = false;
    // The last part is left out and must name the bus: "../../../i2c-4" passes three ".." here and
    // then yields bus 4, while "a/../i2c-4" is rejected at its "..".
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.empty() || part == ".") {
            return std::nullopt;
        }
        if (part == "..") {
            if (descending) {
                return std::nullopt;
            }
            continue;
        }
        descending = true;
    }
    return I2CDevicePath::fromBusName(parts.back());
}

std::optional<I2CDevicePath> connectorBus(const std::filesystem::path& connector) {
    if (const auto target = readLink(connector / "ddc")) {
        // A link that names no bus does not end the search; the folders below are tried next.
        if (const auto bus = busOfLinkTarget(*target)) {
            return bus;
        }
    }
    if (const auto bus = adapterChild(connector)) {
        return bus;
    }
    std::optional<I2CDevicePath> best;
    for (const std::string& name : list(connector).value_or(std::vector<std::string>{})) {
        if (!name.starts_with("drm_dp_aux") || !isRealFolder(connector / name)) {
            continue;
        }
        const auto bus = adapterChild(connector / name);
        if (bus && (!best || bus->bus() < best->bus())) {
            best = bus;
        }
    }
    return best;
}

} // namespace glowmere::linux_backend::Sysfs
