/*
 * Checks the display services that answer from the connectors in sysfs. Each test gets a fresh
 * fake tree with four connected connectors and a disconnected one, then lists displays, looks up
 * single IDs or listens to reconfiguration reports. Numbers and names come from the EDID, with
 * fallbacks where it has none. Gamma tables and configuration transactions are not available on
 * this backend, which a caller learns from the return values.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "platform/linux/drm/DrmDisplays.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using linux_backend::ConnectorName;
using linux_backend::DrmDisplays;
using testing::FakeSysfs;
using namespace testing::edid;

// The name must be a well-formed connector name, since the parse result is dereferenced directly.
DisplayID idOf(const char* name) {
    return linux_backend::drmDisplayID(*ConnectorName::parse(name));
}

class DrmDisplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
        sysfs.add({"card0-DP-2", lg, "disconnected", std::nullopt, {"i2c-8"}});
        // This LG sample has serial number 0, so the digits of its serial text become the serial
        // number reported, 107123456.
        sysfs.add(
            {"card0-HDMI-A-1", lgWithSerialText("107123456"), "connected", "../../../i2c-4", {}});
        sysfs.add({"card0-eDP-1", panel, "connected", std::nullopt, {"i2c-2"}});
        sysfs.add({"card1-DVI-D-1", {}, "connected", std::nullopt, {}});
    }

    FakeSysfs sysfs;
};

TEST_F(DrmDisplaysTest, ConnectedConnectorsAreTheOnlineDisplays) {
    DrmDisplays displays(sysfs.drmRoot());

    // The rows stand in listing order, because the IDs are compared as a whole list. The panel has
    // no product name and card1-DVI-D-1 no EDID at all, so both are named after the connector
    // without its card; the missing EDID also turns vendor, model and serial into 0.
    const struct {
        const char* connector;
        bool builtIn;
        std::uint32_t vendor;
        std::uint32_t model;
        std::uint32_t serial;
        const char* name;
    } expected[] = {
        {"card0-DP-1", false, 0x10AC, 0x41A6, 0x31353042, "DELL U2720Q"},
        {"card0-HDMI-A-1", false, 0x1E6D, 0x5B77, 107123456, "LG HDR 4K"},
        {"card0-eDP-1", true, 0x09E5, 0x0747, 0, "eDP-1"},
        {"card1-DVI-D-1", false, 0, 0, 0, "DVI-D-1"},
    };
    std::vector<DisplayID> ids;
    for (const auto& each : expected) {
        ids.push_back(idOf(each.connector));
    }
    EXPECT_EQ(displays.onlineDisplays(), ids);
    for (const auto& each : expected) {
        SCOPED_TRACE(each.connector);
        const DisplayID id = idOf(each.connector);
        EXPECT_EQ(displays.isBuiltin(id), each.builtIn);
        EXPECT_EQ(displays.vendorNumber(id), each.vendor);
        EXPECT_EQ(displays.modelNumber(id), each.model);
        EXPECT_EQ(displays.serialNumber(id), each.serial);
        EXPECT_EQ(displays.displayName(id), each.name);
        EXPECT_EQ(displays.gammaTableCapacity(id), 0U);
        EXPECT_EQ(displays.readGamma(id, 256), std::nullopt);
        // Writing reports failure by a nonzero result, in line with the capacity of 0 above.
        EXPECT_NE(displays.writeGamma(id, GammaTables{{0.5F}, {0.5F}, {0.5F}}), 0);
    }
    EXPECT_EQ(displays.beginConfiguration(), nullptr);
}

TEST_F(DrmDisplaysTest, AnIDIsAnsweredWithoutAListingAndAnUnknownOneIsNot) {
    DrmDisplays displays(sysfs.drmRoot());

    EXPECT_EQ(displays.displayName(idOf("card0-DP-1")), "DELL U2720Q");
    // Plugged in after the last listing.
    sysfs.add({"card0-DP-3", dell, "connected", std::nullopt, {"i2c-9"}});
    EXPECT_EQ(displays.vendorNumber(idOf("card0-DP-3")), 0x10ACU);

    // The answers depend on what is connected, not on the ID. card0-DP-2 has a folder with a valid
    // EDID, but its status hides it, and card0-eDP-2 is not built in despite its type because no
    // such connector exists.
    const DisplayID disconnected = idOf("card0-DP-2");
    EXPECT_FALSE(displays.isBuiltin(idOf("card0-eDP-2")));
    EXPECT_EQ(displays.vendorNumber(disconnected), 0U);
    EXPECT_EQ(displays.serialNumber(disconnected), 0U);
    EXPECT_EQ(displays.displayName(disconnected), std::nullopt);
}

TEST_F(DrmDisplaysTest, ReconfigurationsReachTheCallbacksThroughTheHub) {
    DrmDisplays displays(sysfs.drmRoot());
    std::vector<std::pair<DisplayID, std::uint32_t>> calls;
    auto subscription = displays.registerReconfigurationCallback(
        [&calls](DisplayID id, std::uint32_t flags) { calls.emplace_back(id, flags); });

    const DisplayID id = idOf("card0-DP-1");
    displays.hub()->report({id}, ReconfigurationFlags::added);
    // Resetting the subscription ends the callbacks, so the report after it must leave nothing in
    // calls.
    subscription.reset();
    displays.hub()->report({id}, ReconfigurationFlags::removed);

    using namespace ReconfigurationFlags;
    // One report makes two calls, first with beginConfiguration joined to the flag, then with the
    // flag alone.
    EXPECT_THAT(calls, ::testing::ElementsAre(std::pair{id, added | beginConfiguration},
                                              std::pair{id, added}));
}

} // namespace
} // namespace glowmere
