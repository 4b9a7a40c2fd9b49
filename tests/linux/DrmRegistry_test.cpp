/*
 * Checks the path from connectors in sysfs to the DDC/CI services that are matched with displays.
 * A test adds connectors, calls install() to put the registry, the display services and the slots
 * in place, and then walks the registry through AVServiceLocator. The simulated bus records which
 * devices were opened, and the captured log shows what was reported about connectors that get no
 * service. Several tests repeat the walk, because messages must not repeat with it.
 */
#include "DrmBackendFixture.h"
#include "EdidSamples.h"
#include "platform/locator/AVServiceLocator.h"

#include <cerrno>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::Contains;
using ::testing::Not;
using namespace testing::edid;

class DrmRegistryTest : public testing::DrmBackendTest {};

TEST_F(DrmRegistryTest, ExternalConnectorsAreListedWithTheirMonitorsAttributes) {
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7", "drm_dp_aux0"}});
    sysfs.add({"card0-DP-2", lgWithSerialText("107123456"), "connected", std::nullopt, {"i2c-8"}});
    sysfs.add({"card0-HDMI-A-1", lg, "connected", "../../../i2c-4", {}});
    sysfs.add({"card0-eDP-1", panel, "connected", std::nullopt, {"i2c-2"}});
    install();

    const auto entries = AVServiceLocator::externalServices(services.registry);

    // Stops the test before the indexing below if an entry is missing. The order is DP-1, DP-2,
    // HDMI-A-1.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].edidUUID, "10ACA641-4230-3531-0C1F-0104B53C2278");
    // The Dell block has a serial number of its own, so its serial text, which is not a number,
    // plays no part.
    EXPECT_EQ(entries[0].serial, 0x31353042U);
    EXPECT_EQ(entries[0].productName, "DELL U2720Q");
    // Serial number 0 with an all-digit serial text.
    EXPECT_EQ(entries[1].edidUUID, "1E6D775B-0000-0000-051D-0103803C2278");
    EXPECT_EQ(entries[1].serial, 107123456U);
    EXPECT_EQ(entries[1].productName, "LG HDR 4K");
    // Here the serial number is 0 and the text is not all digits, so the serial stays 0; the
    // monitor is listed all the same.
    EXPECT_EQ(entries[2].serial, 0U);
    EXPECT_EQ(entries[2].productName, "LG HDR 4K");
    // The panel's proxy is not external: its device is never opened.
    EXPECT_THAT(bus->calls(),
                ::testing::ElementsAre("open /dev/i2c-7", "open /dev/i2c-8", "open /dev/i2c-4"));
    // A DDC/CI request to read feature 0x10: 0x82 is the length 2 with the top bit set, 0x01 the
    // command. The last byte is the XOR of the write address 0x6E (0x37 shifted left), the source
    // 0x51 and the bytes before it: 0x6E ^ 0x51 ^ 0x82 ^ 0x01 ^ 0x10 = 0xAC.
    const std::vector<std::uint8_t> request{0x82, 0x01, 0x10, 0xAC};
    EXPECT_EQ(entries[0].service->writeI2C(0x37, 0x51, request), 0U);
}

TEST_F(DrmRegistryTest, EdidsAreRefusedOnlyForMissingIdentityAndEachProblemIsLoggedOnce) {
    std::vector<std::uint8_t> corrupted = dell;
    // Byte 0x40 lies outside the header, the identity fields and the product name, so only the
    // checksum stops adding up.
    corrupted[0x40] ^= 0x10;
    sysfs.add({"card0-DP-1", corrupted, "connected", std::nullopt, {"i2c-7"}});
    sysfs.add({"card0-DP-2", {lg.begin(), lg.begin() + 100}, "connected", std::nullopt, {"i2c-8"}});
    sysfs.add({"card0-DP-3", patched(dell, 0, {0x01}), "connected", std::nullopt, {"i2c-9"}});
    sysfs.add({"card0-HDMI-A-1", {}, "connected", "../../../i2c-4", {}});
    sysfs.add({"card0-HDMI-A-2", lg, "connected", "../../../i2c-5", {}});
    install();

    // The second walk must find the same two services, while the counts below still expect one
    // message per problem. The registry therefore has to remember what it has logged.
    for (int walk = 0; walk < 2; ++walk) {
        const auto entries = AVServiceLocator::externalServices(services.registry);
        ASSERT_EQ(entries.size(), 2U);
        // A wrong checksum alone: the block is used as it is.
        EXPECT_EQ(entries[0].productName, "DELL U2720Q");
        EXPECT_EQ(entries[0].edidUUID, "10ACA641-4230-3531-0C1F-0104B53C2278");
        EXPECT_EQ(entries[1].productName, "LG HDR 4K");
    }

    using Log::Category;
    using Log::Level;
    EXPECT_EQ(logged(Level::error, Category::display,
                     "card0-DP-1: EDID checksum mismatch; using it anyway"),
              1U);
    EXPECT_EQ(logged(Level::error, Category::display,
                     "card0-DP-2: EDID shorter than 128 bytes; its monitor gets no DDC/CI"),
              1U);
    EXPECT_EQ(logged(Level::error, Category::display,
                     "card0-DP-3: EDID header missing; its monitor gets no DDC/CI"),
              1U);
    // An absent EDID is logged as information only, whereas a damaged one is an error.
    EXPECT_EQ(logged(Level::info, Category::display,
                     "card0-HDMI-A-1: no EDID; its monitor gets no DDC/CI"),
              1U);
    // Both connectors have an adapter, but a refused EDID must keep its device from being opened
    // at all.
    EXPECT_THAT(bus->calls(), Not(Contains("open /dev/i2c-8")));
    EXPECT_THAT(bus->calls(), Not(Contains("open /dev/i2c-9")));
}

TEST_F(DrmRegistryTest, AnExternalConnectorWithoutABusGetsNoServiceAndOneNotice) {
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {}});
    sysfs.add({"card0-DP-2", lg, "connected", std::nullopt, {"i2c-8"}});
    install();

    // Three walks and a single notice: the connector is skipped every time but mentioned only the
    // first time.
    for (int walk = 0; walk < 3; ++walk) {
        const auto entries = AVServiceLocator::externalServices(services.registry);
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].productName, "LG HDR 4K");
    }
    EXPECT_EQ(logged(Log::Level::notice, Log::Category::display,
                     "card0-DP-1: no I2C bus; its monitor gets no DDC/CI"),
              1U);
    // The display itself is still there, for software dimming.
    EXPECT_EQ(services.displays->onlineDisplays().size(), 2U);
}

TEST_F(DrmRegistryTest, MatchPairsEachDisplayWithItsOwnConnectorsService) {
    // Two monitors of one model, told apart only by their serial texts, and
    // a third of another maker.
    sysfs.add({"card0-DP-1", lgWithSerialText("107000001"), "connected", std::nullopt, {"i2c-7"}});
    sysfs.add({"card0-DP-2", dell, "connected", std::nullopt, {"i2c-8"}});
    sysfs.add({"card0-HDMI-A-1", lgWithSerialText("107000002"), "connected", "../../../i2c-4", {}});
    install();
    auto displays = services.displays->onlineDisplays();
    // Against walk order, so that only the scores can pair them right.
    std::reverse(displays.begin(), displays.end());

    const auto paired = AVServiceLocator::match(
        displays, AVServiceLocator::externalServices(services.registry), *services.displays);

    const auto id = [](const char* name) {
        return linux_backend::drmDisplayID(*linux_backend::ConnectorName::parse(name));
    };
    // With all three displays paired, at() below finds each ID; a missing key would throw.
    ASSERT_EQ(paired.size(), 3U);
    // The serials show which service each display got: 107000001 was set on card0-DP-1 and
    // 107000002 on card0-HDMI-A-1, while vendor, model and product name are the same for both.
    EXPECT_EQ(paired.at(id("card0-DP-1")).serial, 107000001U);
    EXPECT_EQ(paired.at(id("card0-HDMI-A-1")).serial, 107000002U);
    EXPECT_EQ(paired.at(id("card0-DP-2")).productName, "DELL U2720Q");
}

TEST_F(DrmRegistryTest, WithoutTheDrmFolderThereIsNoWalk) {
    // A missing folder gives no iterator at all, which a caller has to check for before walking.
    EXPECT_EQ(linux_backend::DrmRegistry(sysfs.drmRoot() / "missing").createIterator(), nullptr);
}

} // namespace
} // namespace glowmere
