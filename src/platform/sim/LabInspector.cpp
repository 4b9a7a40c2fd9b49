/*
 * Builds the host facts from the lab's spec on each call, with no state kept between calls.
 * Connected monitors come first, then the recorded connectors without EDID; both go through one
 * lambda that prefers recorded values to the fallbacks it is given and adds a device node the
 * first time a bus turns up.
 */
#include "platform/sim/LabInspector.h"

#include "platform/locator/DDCWire.h"
#include "platform/sim/LabEdid.h"
#include "platform/sim/LabI2CBus.h"

#include <set>

namespace glowmere::sim {

namespace {

constexpr std::uint32_t labUser = 1000;
constexpr std::uint32_t labI2CGroup = 998;

I2CNodeFacts labNode(unsigned bus, const ConnectionSpec& connection) {
    I2CNodeFacts node;
    node.bus = bus;
    node.owner = 0;
    // Owner 0 with mode 0660 leaves the lab user access through the group alone, so this must be
    // the group that inspect() lists for the user.
    node.group = labI2CGroup;
    node.groupName = "i2c";
    node.mode = 0660;
    node.adapterName = connection.adapter;
    node.functions = connection.i2cFuncs.value_or(plainAndSMBusFunctions);
    // A recorded holder of "" still counts as bound: the driver name is then empty, the same text
    // as when nothing is bound, so this flag tells the two apart.
    node.ddcAddressBound = connection.ddcAddressHolder.has_value();
    node.ddcAddressDriver = connection.ddcAddressHolder.value_or("");
    return node;
}

} // namespace

HostFacts LabInspector::inspect() const {
    HostFacts facts;
    facts.kernel = spec_.recordedKernel.value_or("");
    facts.module = I2CDevModule::loaded;
    facts.user = {labUser, "user", {labUser, labI2CGroup}, {"user", "i2c"}};
    facts.i2cGroup = labI2CGroup;
    facts.udev.seatRules = {"60-glowmere-i2c.rules"};
    facts.udev.groupRules = {"60-glowmere-i2c.rules"};
    std::set<unsigned> buses;
    const auto add = [&](const ConnectionSpec& connection, std::string fallbackName,
                         std::optional<unsigned> fallbackBus, std::vector<std::uint8_t> edid) {
        ConnectorFacts connector;
        connector.name = connection.connector.value_or(std::move(fallbackName));
        connector.bus = connection.bus ? connection.bus : fallbackBus;
        connector.edid = connection.edid.value_or(std::move(edid));
        connector.driver = connection.driver;
        // Two connectors can share a bus; the node then describes the adapter of the first one
        // added.
        if (connector.bus && buses.insert(*connector.bus).second) {
            facts.nodes.push_back(labNode(*connector.bus, connection));
        }
        facts.connectors.push_back(std::move(connector));
    };
    for (std::size_t i = 0; i < spec_.monitors.size(); ++i) {
        const MonitorSpec& monitor = spec_.monitors[i];
        if (!monitor.connected) {
            continue;
        }
        // The index counts unplugged monitors too, so with monitor 0 unplugged, monitor 1 is still
        // card0-DP-2 on bus 3.
        add(monitor.connection, "card0-DP-" + std::to_string(i + 1), labBus(monitor, i),
            identityEdid(monitor));
    }
    for (const ConnectionSpec& connection : spec_.withoutEdid) {
        add(connection, "card0-DP-?", std::nullopt, {});
    }
    facts.session.type = "none";
    facts.session.displaySource = "the virtual lab";
    return facts;
}

} // namespace glowmere::sim
