/*
 * Checks how AVServiceLocator walks a simulated registry into a list of entries, and how it pairs
 * such entries with displays. The first fixture hands externalServices() either the registry
 * derived from its three monitors or a layout of framebuffer() and proxy() nodes, whose order
 * decides which attributes a service gets. The second fixture calls match() with entries made by
 * hand, so scoring is tested apart from the walk.
 */
#include "platform/locator/AVServiceLocator.h"
#include "support/LabFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using testing::basicMonitor;
using Node = sim::Lab::RegistryNode;

PropertyValue text(std::string value) {
    return PropertyValue{std::move(value)};
}

// An empty uuid, serial or name leaves its key out altogether, so the property is missing rather
// than of the wrong kind. With withProductAttributes false a given serial and name are dropped,
// and DisplayAttributes is present but empty.
Node framebuffer(std::optional<std::string> uuid, std::optional<std::int64_t> serial,
                 std::optional<std::string> name, bool withProductAttributes = true) {
    PropertyDictionary properties;
    if (uuid) {
        properties.emplace("EDID UUID", text(*uuid));
    }
    PropertyDictionary product;
    if (serial) {
        product.emplace("SerialNumber", PropertyValue{*serial});
    }
    if (name) {
        product.emplace("ProductName", text(*name));
    }
    PropertyDictionary attributes;
    if (withProductAttributes) {
        attributes.emplace("ProductAttributes", PropertyValue{std::move(product)});
    }
    properties.emplace("DisplayAttributes", PropertyValue{std::move(attributes)});
    return {"AppleCLCD2", std::move(properties), std::nullopt};
}

Node proxy(std::string location, std::optional<std::size_t> monitor) {
    PropertyDictionary properties;
    properties.emplace("Location", text(std::move(location)));
    return {"DCPAVServiceProxy", std::move(properties), monitor};
}

class AVServiceLocatorTest : public testing::LabTest {
protected:
    void SetUp() override { useMonitors({basicMonitor(), basicMonitor(), basicMonitor()}); }
};

TEST_F(AVServiceLocatorTest, TheDerivedRegistryListsEachExternalMonitorWithItsAttributes) {
    const auto entries = AVServiceLocator::externalServices(lab->registry());

    ASSERT_EQ(entries.size(), 3U);
    // The UUID begins with the vendor 0x10AC as written, then the model 0xA05A low byte first:
    // 10AC and 5AA0.
    EXPECT_EQ(entries[0].edidUUID, "10AC5AA0-0000-0000-0000-000000000000");
    EXPECT_EQ(entries[0].serial, 4242U);
    EXPECT_EQ(entries[0].productName, "Lab Monitor");
    EXPECT_NE(entries[0].service, nullptr);
}

TEST_F(AVServiceLocatorTest, AttributesGoToTheNextExternalProxyOnly) {
    // The attributes of First pass over the embedded proxy and the node without properties, land
    // on the proxy of monitor 0 and are then used up. Second starts a new set for monitor 2.
    lab->setRegistryLayout({
        framebuffer("AAAA", 1, "First"),
        proxy("Embedded", 0),
        {"IOMobileFramebufferAP", {}, std::nullopt},
        proxy("External", 0),
        proxy("External", 1),
        framebuffer("BBBB", 2, "Second", false),
        proxy("External", 2),
    });

    const auto entries = AVServiceLocator::externalServices(lab->registry());

    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].edidUUID, "AAAA");
    EXPECT_EQ(entries[0].serial, 1U);
    EXPECT_EQ(entries[0].productName, "First");
    // A second proxy under the same framebuffer gets nothing.
    EXPECT_EQ(entries[1].edidUUID, std::nullopt);
    EXPECT_EQ(entries[1].serial, std::nullopt);
    EXPECT_EQ(entries[1].productName, std::nullopt);
    // Without product attributes there is an EDID UUID but no serial or name.
    EXPECT_EQ(entries[2].edidUUID, "BBBB");
    EXPECT_EQ(entries[2].serial, std::nullopt);
    EXPECT_EQ(entries[2].productName, std::nullopt);
}

TEST_F(AVServiceLocatorTest, PropertiesOfTheWrongKindCountAsAbsent) {
    PropertyDictionary properties;
    // The UUID and the name are numbers and the serial is text, the reverse of what framebuffer()
    // stores. The entry must still be listed, just without them.
    properties.emplace("EDID UUID", PropertyValue{std::int64_t{5}});
    PropertyDictionary product;
    product.emplace("SerialNumber", text("12"));
    product.emplace("ProductName", PropertyValue{std::int64_t{3}});
    PropertyDictionary attributes;
    attributes.emplace("ProductAttributes", PropertyValue{std::move(product)});
    properties.emplace("DisplayAttributes", PropertyValue{std::move(attributes)});
    Node negativeSerial = framebuffer("CCCC", -1, "Negative");
    // The length 22 counts 17 letters, the NUL and the 4 letters after it; without it the string
    // would end at the NUL and the case would test nothing. The last proxy adds no entry because
    // of its small e.
    lab->setRegistryLayout({
        {"IOMobileFramebufferShim", std::move(properties), std::nullopt},
        proxy("External", 0),
        negativeSerial,
        proxy("External", 1),
        {std::string("DCPAVServiceProxy\0tail", 22), proxy("External", 2).properties, 2},
        proxy("external", 2),
    });

    const auto entries = AVServiceLocator::externalServices(lab->registry());

    // The name counts up to its first NUL; only the exact "External" location qualifies.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].edidUUID, std::nullopt);
    EXPECT_EQ(entries[0].serial, std::nullopt);
    EXPECT_EQ(entries[0].productName, std::nullopt);
    // A serial of -1 does not fit an entry's unsigned serial; losing it leaves the name in place.
    EXPECT_EQ(entries[1].serial, std::nullopt);
    EXPECT_EQ(entries[1].productName, "Negative");
    EXPECT_EQ(entries[2].edidUUID, std::nullopt);
}

TEST_F(AVServiceLocatorTest, TheWalkGoesByEachNodesKindNotItsName) {
    // Name and properties stay those of a framebuffer, so the kind alone explains why the proxy
    // after it gets no UUID.
    Node namedFramebufferOfNoKind = framebuffer("AAAA", 1, "Ignored");
    namedFramebufferOfNoKind.kind = RegistryNodeKind::other;
    Node framebufferOfAnyName = framebuffer("BBBB", 2, "Second");
    framebufferOfAnyName.name = "card0-HDMI-A-1";
    framebufferOfAnyName.kind = RegistryNodeKind::framebuffer;
    Node serviceOfAnyName = proxy("External", 1);
    serviceOfAnyName.name = "i2c-7";
    serviceOfAnyName.kind = RegistryNodeKind::avService;
    lab->setRegistryLayout({
        namedFramebufferOfNoKind,
        proxy("External", 0),
        framebufferOfAnyName,
        serviceOfAnyName,
    });

    const auto entries = AVServiceLocator::externalServices(lab->registry());

    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].edidUUID, std::nullopt);
    EXPECT_EQ(entries[1].edidUUID, "BBBB");
    EXPECT_EQ(entries[1].productName, "Second");
}

TEST_F(AVServiceLocatorTest, AnUnwalkableRegistryOrMissingServiceCreationGivesNoEntries) {
    lab->setRegistryAvailable(false);
    EXPECT_TRUE(AVServiceLocator::externalServices(lab->registry()).empty());

    // The walk works again from here, so the missing avCreate alone accounts for the second empty
    // list.
    lab->setRegistryAvailable(true);
    PrivateAPI::Slots slots = lab->slots();
    slots.avCreate = nullptr;
    PrivateAPI::install(slots);
    EXPECT_TRUE(AVServiceLocator::externalServices(lab->registry()).empty());
}

AVServiceLocator::Entry entry(std::optional<std::string> uuid,
                              std::optional<std::uint32_t> serial) {
    return {nullptr, std::move(uuid), serial, std::nullopt};
}

class MatchTest : public testing::LabTest {
protected:
    // Displays 2, 3 and 4: vendor 0x10AC with model 0xA05A (serial 100), model
    // 0x1234 (serial 200), and vendor 0x22F0 model 0x3336 (serial 0).
    void SetUp() override {
        sim::MonitorSpec dell = basicMonitor();
        dell.serial = 100;
        sim::MonitorSpec other = basicMonitor();
        other.product = 0x1234;
        other.serial = 200;
        sim::MonitorSpec hp = basicMonitor();
        hp.vendor = 0x22F0;
        hp.product = 0x3336;
        hp.serial = 0;
        useMonitors({dell, other, hp});
    }

    // Reduces each pair to the UUID by which the tests tell entries apart. A display without an
    // entry is missing from the map, while one paired with an entry that has no UUID is present
    // with nullopt.
    std::map<DisplayID, std::optional<std::string>>
    paired(const std::vector<DisplayID>& displays,
           const std::vector<AVServiceLocator::Entry>& entries) {
        std::map<DisplayID, std::optional<std::string>> result;
        for (const auto& [id, match] :
             AVServiceLocator::match(displays, entries, *lab->displayServices())) {
            result[id] = match.edidUUID;
        }
        return result;
    }
};

// Every case passes at least two entries, because a lone one is paired without regard to its
// score. In the first case display 2 scores 1 + 2 = 3 on 10AC5AA0 but only 1 on 10AC3412, and
// display 3 the other way round, as its model 0x1234 reads 3412. In the second the UUID gives 3
// and the serial 100 gives 4, so FFFF wins.
TEST_F(MatchTest, ScoresVendorModelAndSerial) {
    using Map = std::map<DisplayID, std::optional<std::string>>;
    // Vendor (1) and model low byte first (2) against display 2.
    EXPECT_EQ(paired({3, 2}, {entry("10AC5AA0", std::nullopt), entry("10AC3412", std::nullopt)}),
              (Map{{2, "10AC5AA0"}, {3, "10AC3412"}}));
    // The serial (4) outweighs vendor and model together.
    EXPECT_EQ(paired({2}, {entry("10AC5AA0", std::nullopt), entry("FFFF", 100)}),
              (Map{{2, "FFFF"}}));
    // A serial of 0 never scores: display 4 has serial 0.
    EXPECT_EQ(paired({4}, {entry("0000", 0), entry("1111", 0)}), Map{});
    // A short UUID can score the vendor but never the model.
    EXPECT_EQ(paired({4}, {entry("0000", std::nullopt), entry("22F", std::nullopt),
                           entry("22F0", std::nullopt)}),
              (Map{{4, "22F0"}}));
    // Equal best scores: the first listed wins.
    EXPECT_EQ(paired({2}, {entry("10ACxxxx-a", std::nullopt), entry("10ACyyyy-b", std::nullopt)}),
              (Map{{2, "10ACxxxx-a"}}));
}

TEST_F(MatchTest, ALoneEntryPairsWithTheFirstDisplayLeft) {
    using Map = std::map<DisplayID, std::optional<std::string>>;
    // This entry has nothing to score with and is paired all the same.
    EXPECT_EQ(paired({4}, {entry(std::nullopt, std::nullopt)}), (Map{{4, std::nullopt}}));
    // The entry matches only display 3, but display 2 is considered first.
    EXPECT_EQ(paired({2, 3}, {entry("10AC3412", 200)}), (Map{{2, "10AC3412"}}));
    EXPECT_TRUE(AVServiceLocator::match({2}, {}, *lab->displayServices()).empty());
}

TEST_F(MatchTest, EachEntryIsUsedOnce) {
    using Map = std::map<DisplayID, std::optional<std::string>>;
    const auto entries = std::vector{entry("10AC5AA0", 100), entry("0000", std::nullopt),
                                     entry("1111", std::nullopt)};
    // Display 3 shares the vendor 10AC with the first entry, but display 2 has taken it. The two
    // entries left score nothing and are not a lone entry, so displays 3 and 4 stay unpaired.
    EXPECT_EQ(paired({2, 3, 4}, entries), (Map{{2, "10AC5AA0"}}));
}

} // namespace
} // namespace glowmere
