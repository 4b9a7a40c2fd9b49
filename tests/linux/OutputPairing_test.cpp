/*
 * Checks which connector pairedConnector picks for a head when two cards have a connector of the
 * same name. The connectors are built from EDID samples, and the serial and model texts of the
 * heads are parsed from those same samples, so both sides agree by construction. Each case gives a
 * head, perhaps a connector already taken, and the sysfs name expected.
 */
#include "EdidSamples.h"
#include "platform/edid/Edid.h"
#include "platform/linux/wayland/OutputPairing.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using namespace glowmere::testing::edid;

// The name must be one that ConnectorName::parse accepts, since its result is dereferenced at
// once.
DrmConnector connector(const char* sysfsName, const std::vector<std::uint8_t>& edid) {
    const ConnectorName name = *ConnectorName::parse(sysfsName);
    return DrmConnector{name, ConnectorPlacement::other, drmDisplayID(name), edid, std::nullopt};
}

// The name comes without the card, "DP-1" and not "card0-DP-1", which is what leaves two
// candidates.
OutputHead head(const char* name, std::string make, std::string model, std::string serial) {
    OutputHead made;
    made.connector = name;
    made.make = std::move(make);
    made.model = std::move(model);
    made.serialNumber = std::move(serial);
    return made;
}

// Two GPUs with a DP-1 each, the LG on the first card and the Dell on the
// second: the connector name alone would give both heads the first card's.
TEST(OutputPairing, SameConnectorNamesArePairedByTheMonitorsEdid) {
    // The order matters: with nothing to tell the candidates apart, the cases expect the earlier
    // entry, card0-DP-1.
    const std::vector<DrmConnector> connectors{connector("card0-DP-1", lg),
                                               connector("card1-DP-1", dell),
                                               connector("card1-HDMI-A-1", lg)};
    const auto dellInfo = Edid::parse(dell).value();
    const auto lgInfo = Edid::parse(lg).value();
    // If a sample lacked the text, its case would pass an empty string and look just like the head
    // with nothing to tell it apart.
    const std::string dellName = dellInfo.productName.value_or("");
    const std::string dellSerial = dellInfo.serialText.value_or("");
    const std::string lgSerial = lgInfo.serialText.value_or("");
    const struct {
        const char* name;
        OutputHead head;
        const char* taken;
        const char* paired;
    } cases[] = {
        {"by the serial", head("DP-1", "", "", dellSerial), nullptr, "card1-DP-1"},
        {"by the model", head("DP-1", "", dellName, ""), nullptr, "card1-DP-1"},
        {"by the maker's letters, any case", head("DP-1", "Dell Inc.", "", ""), nullptr,
         "card1-DP-1"},
        {"the serial outweighs a model", head("DP-1", "", dellName, lgSerial), nullptr,
         "card0-DP-1"},
        {"nothing to tell them apart: the first", head("DP-1", "", "", ""), nullptr, "card0-DP-1"},
        {"one taken by an earlier head is left", head("DP-1", "", "", ""), "card0-DP-1",
         "card1-DP-1"},
        {"a single one of the name", head("HDMI-A-1", "", dellName, ""), nullptr, "card1-HDMI-A-1"},
        {"none of the name", head("DP-2", "", "", ""), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<const DrmConnector*> taken;
        for (const DrmConnector& each : connectors) {
            // The address of the element itself is kept, not that of a copy, so it can be matched
            // against the connectors passed along.
            if (c.taken != nullptr && each.name.sysfsName() == c.taken) {
                taken.push_back(&each);
            }
        }
        const DrmConnector* paired = pairedConnector(c.head, connectors, taken);
        // No pairing is compared as "none", so a null result is never dereferenced and a failure
        // prints readable names.
        EXPECT_EQ(paired == nullptr ? "none" : paired->name.sysfsName(),
                  c.paired == nullptr ? "none" : c.paired)
            << c.name;
    }
}

} // namespace
} // namespace glowmere::linux_backend
