/*
 * Lists the connected displays from the connector folders in sysfs and gives each an id computed
 * from its name alone, so the same connector keeps its id between calls. A folder name is parsed
 * first, and the parsed parts then decide placement, id and sort order. Entries that are not
 * connectors, such as "card0" or "version", fail the parse and are skipped.
 */
#include "platform/linux/drm/DrmConnectors.h"

#include "platform/linux/SysfsFiles.h"
#include "platform/linux/i2c/SysfsI2CBus.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace glowmere::linux_backend {

namespace {

// The kernel's connector type names, indexed by its connector type numbers.
constexpr std::array<std::string_view, 21> connectorTypes{
    "Unknown", "VGA",       "DVI-I", "DVI-D", "DVI-A",     "Composite", "SVIDEO",
    "LVDS",    "Component", "DIN",   "DP",    "HDMI-A",    "HDMI-B",    "TV",
    "eDP",     "Virtual",   "DSI",   "DPI",   "Writeback", "SPI",       "USB"};

// A full EDID is at most 256 blocks of 128 bytes.
constexpr std::size_t edidLimit = 256 * 128;

// Six digits reach at most 999999, so decimal() needs no overflow check.
constexpr std::size_t maximumDigits = 6;

std::optional<unsigned> typeNumber(std::string_view type) {
    const auto found = std::find(connectorTypes.begin(), connectorTypes.end(), type);
    if (found == connectorTypes.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(found - connectorTypes.begin());
}

std::optional<unsigned> decimal(std::string_view digits) {
    if (digits.empty() || digits.size() > maximumDigits) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(digit - '0');
    }
    return value;
}

// The 32-bit FNV-1a hash, which relies on unsigned wraparound. The cast keeps a byte above 127
// from being sign-extended.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : text) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619U;
    }
    return hash;
}

} // namespace

// Names must match exactly; one found in neither list, such as "Virtual" or "Writeback", is placed
// as other.
ConnectorPlacement placementOf(std::string_view type) {
    for (const std::string_view external :
         {"DP", "HDMI-A", "HDMI-B", "DVI-I", "DVI-D", "DVI-A", "VGA"}) {
        if (type == external) {
            return ConnectorPlacement::external;
        }
    }
    for (const std::string_view embedded : {"eDP", "LVDS", "DSI", "DPI"}) {
        if (type == embedded) {
            return ConnectorPlacement::embedded;
        }
    }
    return ConnectorPlacement::other;
}

std::optional<ConnectorName> ConnectorName::parse(std::string_view sysfsName) {
    if (!sysfsName.starts_with("card")) {
        return std::nullopt;
    }
    // The type may contain a dash itself, so the first and last dashes bound it: "card1-HDMI-A-2"
    // is card 1, type "HDMI-A", index 2. With a single dash, as in "card0-DP", there is no index
    // and the name is refused.
    const std::size_t firstDash = sysfsName.find('-');
    const std::size_t lastDash = sysfsName.rfind('-');
    if (firstDash == std::string_view::npos || lastDash == firstDash) {
        return std::nullopt;
    }
    const auto card = decimal(sysfsName.substr(4, firstDash - 4));
    const std::string_view type = sysfsName.substr(firstDash + 1, lastDash - firstDash - 1);
    const auto index = decimal(sysfsName.substr(lastDash + 1));
    if (!card || !index || type.empty()) {
        return std::nullopt;
    }
    return ConnectorName{*card, std::string(type), *index};
}

std::string ConnectorName::connector() const {
    return type + "-" + std::to_string(index);
}

std::string ConnectorName::sysfsName() const {
    return "card" + std::to_string(card) + "-" + connector();
}

// Packs card + 1 from bit 24, the type from bit 16 and the index into the low 16 bits: card1-DP-2,
// with DP as type 10, becomes 0x020A0002. Adding 1 keeps the id from being zero, and the limit of
// 127 keeps the top bit clear. Changing the order of connectorTypes would change these ids.
DisplayID drmDisplayID(const ConnectorName& name) {
    const auto type = typeNumber(name.type);
    if (type && name.card < 127 && name.index <= 0xFFFF) {
        return (name.card + 1) << 24 | *type << 16 | name.index;
    }
    // Names that do not fit the packed form are hashed. The top bit is set, which no packed id
    // has, so the two kinds cannot meet.
    return fnv1a(name.sysfsName()) | 0x80000000U;
}

std::optional<std::vector<DrmConnector>> connectedConnectors(const std::filesystem::path& root) {
    const auto names = Sysfs::list(root);
    if (!names) {
        return std::nullopt;
    }
    std::vector<DrmConnector> connectors;
    for (const std::string& entry : *names) {
        const auto name = ConnectorName::parse(entry);
        if (!name) {
            continue;
        }
        const std::filesystem::path folder = root / entry;
        // An unreadable status also compares unequal and skips the connector.
        if (Sysfs::readText(folder / "status") != "connected") {
            continue;
        }
        DrmConnector connector;
        connector.name = *name;
        connector.placement = placementOf(name->type);
        connector.id = drmDisplayID(*name);
        // A connected display without a readable EDID stays in the list with an empty one.
        connector.edid =
            Sysfs::readFile(folder / "edid", edidLimit).value_or(std::vector<std::uint8_t>{});
        connector.bus = Sysfs::connectorBus(folder);
        connectors.push_back(std::move(connector));
    }
    const auto order = [](const DrmConnector& connector) {
        // Types are ordered by kernel number, so DP (10) comes before HDMI-A (11). Unlisted types
        // get 256, beyond every known number, and are then told apart by name. The index compares
        // as a number, putting DP-2 before DP-10.
        return std::make_tuple(connector.name.card, typeNumber(connector.name.type).value_or(256),
                               connector.name.type, connector.name.index);
    };
    std::sort(
        connectors.begin(), connectors.end(),
        [&order](const DrmConnector& a, const DrmConnector& b) { return order(a) < order(b); });
    return connectors;
}

} // namespace glowmere::linux_backend
