/*
 * Checks how connected DRM connectors are found and which I2C bus each one gets. The first test
 * lays out a fake sysfs tree and compares the whole listing with a table; later ones feed single
 * strings to the parsers of link targets, device paths and connector names. A device path or
 * connector name that parses must also print back as the same text. Display IDs are computed from
 * connector names alone, so a test can work out the ID it expects without a listing.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/linux/i2c/SysfsI2CBus.h"

#include <gmock/gmock.h>
#include <set>

namespace glowmere {
namespace {

using linux_backend::ConnectorName;
using linux_backend::ConnectorPlacement;
using linux_backend::I2CDevicePath;
using testing::FakeSysfs;
using namespace testing::edid;

// Turns a device into plain text so that it compares with the strings in the tables; no device
// stays nullopt instead of becoming an empty string.
std::optional<std::string> pathOf(const std::optional<I2CDevicePath>& device) {
    return device ? std::optional<std::string>(device->text()) : std::nullopt;
}

TEST(DrmConnectors, FindsConnectedConnectorsAndTheirBusesAsTheKernelLaysThemOut) {
    FakeSysfs sysfs;
    // DisplayPort: the AUX channel's adapter is the connector's child, next
    // to its drm_dp_aux device.
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7", "drm_dp_aux0"}});
    // ... or hangs below the drm_dp_aux device.
    sysfs.add(
        {"card0-DP-2", lg, "connected", std::nullopt, {"drm_dp_aux1/i2c-12", "drm_dp_aux1/i2c-9"}});
    // HDMI: the ddc link; it wins over any child adapter.
    sysfs.add({"card1-HDMI-A-2", lg, "connected", "../../../i2c-4", {"i2c-8"}});
    sysfs.add({"card0-HDMI-A-1", dell, "disconnected", "../../../i2c-3", {}});
    sysfs.add({"card0-eDP-1", panel, "connected", std::nullopt, {"i2c-2", "drm_dp_aux2"}});
    // No bus at all; a ddc link of another shape than the kernel's, and an
    // adapter's name on a link rather than on a child device.
    sysfs.add({"card0-DVI-D-1", {}, "connected", std::nullopt, {}});
    sysfs.add({"card0-DP-3",
               dell,
               "connected",
               "../../../../../../dev/sda",
               {"drm_dp_aux3"},
               {{"i2c-5", "../../../i2c-5"}, {"drm_dp_aux3/i2c-6", "../../../../i2c-6"}}});
    sysfs.add({"card0-Writeback-1", {}, "unknown", std::nullopt, {}});

    const auto connectors = linux_backend::connectedConnectors(sysfs.drmRoot());

    ASSERT_TRUE(connectors);
    // The rows stand in ascending display ID, not in the order of the add() calls: DVI-D has type
    // code 0x03, DP 0x0A and eDP 0x0E, and card1 follows card0. The disconnected HDMI connector
    // and the writeback one with status "unknown" are left out. card0-DP-2 has adapters 12 and 9
    // and gets the lower number; comparing the names as text would pick i2c-12.
    const struct {
        const char* name;
        ConnectorPlacement placement;
        std::optional<std::string> bus;
        std::size_t edidSize;
    } expected[] = {
        {"card0-DVI-D-1", ConnectorPlacement::external, std::nullopt, 0},
        {"card0-DP-1", ConnectorPlacement::external, "/dev/i2c-7", 256},
        {"card0-DP-2", ConnectorPlacement::external, "/dev/i2c-9", 128},
        {"card0-DP-3", ConnectorPlacement::external, std::nullopt, 256},
        {"card0-eDP-1", ConnectorPlacement::embedded, "/dev/i2c-2", 128},
        {"card1-HDMI-A-2", ConnectorPlacement::external, "/dev/i2c-4", 128},
    };
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(connectors->size(), std::size(expected));
    for (std::size_t i = 0; i < connectors->size(); ++i) {
        const auto& connector = (*connectors)[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(connector.name.sysfsName(), expected[i].name);
        EXPECT_EQ(connector.placement, expected[i].placement);
        EXPECT_EQ(pathOf(connector.bus), expected[i].bus);
        EXPECT_EQ(connector.edid.size(), expected[i].edidSize);
        EXPECT_EQ(connector.id, linux_backend::drmDisplayID(connector.name));
    }
    // Entry 1 is card0-DP-1. All 256 bytes must arrive, the extension block included.
    EXPECT_EQ((*connectors)[1].edid, dell);
}

TEST(DrmConnectors, AnUnlistableRootHasNoConnectors) {
    FakeSysfs sysfs;
    // A root that cannot be listed gives nullopt rather than an empty list, so a caller can tell a
    // failed look from a machine with nothing connected.
    EXPECT_EQ(linux_backend::connectedConnectors(sysfs.drmRoot() / "missing"), std::nullopt);
}

TEST(DrmConnectors, OnlyKernelShapedDdcLinksNameABus) {
    // Only the text of the target is judged; there is no tree behind these cases. A relative
    // target passes when it ends in i2c-N, so ../../../../0000:00:02.0/i2c-11 gives /dev/i2c-11.
    // Refused are absolute targets, a ".." after a name, empty or "." parts, a trailing slash or
    // newline, and numbers that are missing, padded with zeros or seven digits long.
    const struct {
        const char* target;
        std::optional<std::string> device;
    } cases[] = {
        {"../../../i2c-4", "/dev/i2c-4"},
        {"../../../../0000:00:02.0/i2c-11", "/dev/i2c-11"},
        {"i2c-0", "/dev/i2c-0"},
        {"/sys/devices/pci0000:00/i2c-4", std::nullopt},
        {"/dev/i2c-4", std::nullopt},
        {"../../../../../../dev/sda", std::nullopt},
        {"../../../i2c-4/..", std::nullopt},
        {"../../../i2c-4/../../../etc/i2c-5", std::nullopt},
        {"../../../i2c-4/", std::nullopt},
        {"..//i2c-4", std::nullopt},
        {"./i2c-4", std::nullopt},
        {"../../../i2c-", std::nullopt},
        {"../../../i2c-4x", std::nullopt},
        {"../../../i2c--4", std::nullopt},
        {"../../../i2c-04", std::nullopt},
        {"../../../i2c-9999999", std::nullopt},
        {"../../../i2c-4\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.target);
        EXPECT_EQ(pathOf(linux_backend::Sysfs::busOfLinkTarget(each.target)), each.device);
    }
}

TEST(DrmConnectors, DevicePathsHaveOnlyTheI2CDevForm) {
    // The number has one to six digits and no leading zero, though 0 itself passes: 999999 is the
    // largest accepted, 1000000 is refused.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"/dev/i2c-0", true},
        {"/dev/i2c-17", true},
        {"/dev/i2c-999999", true},
        {"/dev/i2c-", false},
        {"/dev/i2c-1/../sda", false},
        {"/dev//i2c-1", false},
        {"dev/i2c-1", false},
        {"/dev/i2c-1 ", false},
        {"/dev/i2c-01", false},
        {"/dev/i2c-+1", false},
        {"/dev/i2c-1000000", false},
        {"/dev/sda", false},
        {"", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const auto device = I2CDevicePath::parse(each.text);
        EXPECT_EQ(device.has_value(), each.valid);
        if (device) {
            EXPECT_EQ(device->text(), each.text);
        }
    }
    // The explicit length of 12 carries the NUL and the x into the view. As a plain C string the
    // text would end after /dev/i2c-1 and be valid.
    EXPECT_EQ(I2CDevicePath::parse(std::string_view("/dev/i2c-1\0x", 12)), std::nullopt);
}

TEST(DrmConnectors, NamesAndDisplayIDs) {
    // An ID packs the card number plus one into the top byte, the code of the connector type into
    // the next and the connector's number into the low 16 bits: card1-HDMI-A-2 gives 0x02, 0x0B
    // and 0x0002, hence 0x020B0002. The type may hold hyphens itself, so HDMI-A stays whole
    // between the card and the last number. A well-formed name of an unlisted type, such as Fancy,
    // still parses.
    const struct {
        const char* name;
        std::optional<ConnectorName> parsed;
        std::optional<DisplayID> id;
    } cases[] = {
        {"card0-DP-1", ConnectorName{0, "DP", 1}, 0x010A0001},
        {"card1-HDMI-A-2", ConnectorName{1, "HDMI-A", 2}, 0x020B0002},
        {"card0-eDP-1", ConnectorName{0, "eDP", 1}, 0x010E0001},
        {"card0-DVI-D-1", ConnectorName{0, "DVI-D", 1}, 0x01030001},
        {"card2-Virtual-1", ConnectorName{2, "Virtual", 1}, 0x030F0001},
        {"card0-Unknown-1", ConnectorName{0, "Unknown", 1}, 0x01000001},
        {"card0-Fancy-1", ConnectorName{0, "Fancy", 1}, std::nullopt},
        {"card0", std::nullopt, std::nullopt},
        {"renderD128", std::nullopt, std::nullopt},
        {"card0-DP-", std::nullopt, std::nullopt},
        {"card-DP-1", std::nullopt, std::nullopt},
        {"card0--1", std::nullopt, std::nullopt},
        {"card0-DP-1x", std::nullopt, std::nullopt},
    };
    // Gathers the IDs of the names that parse, so that insert() fails as soon as two connectors
    // share one, hashed IDs included.
    std::set<DisplayID> ids;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto parsed = ConnectorName::parse(each.name);
        EXPECT_EQ(parsed, each.parsed);
        if (!parsed) {
            continue;
        }
        EXPECT_EQ(parsed->sysfsName(), each.name);
        const DisplayID id = linux_backend::drmDisplayID(*parsed);
        if (each.id) {
            EXPECT_EQ(id, *each.id);
        } else {
            // Outside the encoded range: a hash with the top bit set.
            EXPECT_NE(id & 0x80000000U, 0U);
            // The same name parsed afresh must hash to the same ID, or a display would not be
            // recognised on the next lookup.
            EXPECT_EQ(id, linux_backend::drmDisplayID(*ConnectorName::parse(each.name)));
        }
        EXPECT_TRUE(ids.insert(id).second);
    }
    EXPECT_EQ(ConnectorName::parse("card1-HDMI-A-2")->connector(), "HDMI-A-2");
}

} // namespace
} // namespace glowmere
