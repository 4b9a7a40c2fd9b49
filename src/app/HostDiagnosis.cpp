/*
 * Turns the gathered facts about a host into a verdict on DDC/CI. The flow runs one way: each I2C
 * device node is judged first, then each connector is matched to a judged device by bus number,
 * and the closing sentence is drawn from both lists. The connector step depends on a finished
 * device list, and the conclusion on everything before it.
 */
#include "app/HostDiagnosis.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::HostDiagnosis {

namespace {

// Drivers of USB graphics (DisplayLink's evdi, the kernel's udl): their
// monitors have no I2C bus the kernel can see.
bool usbGraphics(const std::string& driver) {
    return driver == "evdi" || driver == "udl" || driver == "gud";
}

// An AUX channel that the kernel names as a DisplayPort MST branch's.
bool behindMstHub(const std::string& adapterName) {
    return adapterName.starts_with("DPMST");
}

// The checks are independent, so one connector can collect several entries, in this order. An
// external connector driven by udl with no bus gets both the USB graphics entry and the one about
// the missing bus.
std::vector<std::string> quirksOf(const ConnectorFacts& connector, const Device* device) {
    std::vector<std::string> quirks;
    if (connector.driver == "nvidia") {
        quirks.emplace_back(
            "NVIDIA's proprietary driver: when its buses do not pass DDC/CI, add Option "
            "\"RegistryDwords\" \"RMUseSwI2c=0x01; RMI2cSpeed=100\" to the Device section of the "
            "X server's configuration and restart it");
    }
    if (usbGraphics(connector.driver)) {
        quirks.emplace_back("a USB graphics adapter or dock (" + connector.driver +
                            "): no I2C bus reaches its monitor, so no DDC/CI; software dimming "
                            "where the session allows it");
    }
    // The device is null when the connector has no bus or no node matches it, so the adapter name
    // can only be looked at after this test.
    if (device != nullptr && behindMstHub(device->node.adapterName)) {
        quirks.emplace_back("behind a DisplayPort MST hub or daisy chain, which often does not "
                            "pass DDC/CI: connect the monitor directly to try");
    }
    if (connector.external && !connector.bus) {
        quirks.emplace_back("the kernel gives this connector no I2C bus: its monitor gets no "
                            "DDC/CI");
    }
    return quirks;
}

// Takes the cases from best to worst and returns at the first that fits, so each later step may
// rely on the earlier ones having failed.
std::string conclusionOf(const Diagnosis& diagnosis) {
    const auto possible = std::count_if(diagnosis.connectors.begin(), diagnosis.connectors.end(),
                                        [](const Connector& c) { return c.ddcPossible; });
    const auto external = std::count_if(diagnosis.connectors.begin(), diagnosis.connectors.end(),
                                        [](const Connector& c) { return c.facts.external; });
    // judge() marks only external connectors as possible, so the first number never exceeds the
    // second. One working monitor of two gives "1 of 2 external monitors"; one of one drops the
    // plural s.
    if (possible > 0) {
        return fmt::format("DDC/CI can work for {} of {} external monitor{}.", possible, external,
                           external == 1 ? "" : "s");
    }
    if (external == 0) {
        return diagnosis.facts.module == I2CDevModule::absent
                   ? "DDC/CI cannot work: no external monitor is connected, and the i2c-dev "
                     "module is not loaded (\"sudo modprobe i2c-dev\")."
                   : "DDC/CI cannot work: no external monitor is connected.";
    }
    // Here at least one external monitor is connected and none can work. The first external
    // connector whose bus has a judged device supplies the explanation; verdicts of later ones are
    // not quoted.
    for (const Connector& connector : diagnosis.connectors) {
        if (!connector.facts.external || !connector.facts.bus) {
            continue;
        }
        const auto device =
            std::find_if(diagnosis.devices.begin(), diagnosis.devices.end(),
                         [&](const Device& d) { return d.node.bus == *connector.facts.bus; });
        if (device != diagnosis.devices.end()) {
            // The period is added here, so a verdict has to come without one.
            return "DDC/CI cannot work for any monitor. " + device->verdict + ".";
        }
    }
    return "DDC/CI cannot work for any monitor: no external monitor has an I2C bus.";
}

} // namespace

Diagnosis judge(HostFacts facts) {
    Diagnosis diagnosis;
    for (const I2CNodeFacts& node : facts.nodes) {
        const auto cause = I2CAccess::cause(node, facts);
        diagnosis.devices.push_back({node, cause, I2CAccess::explain(cause, node)});
    }
    for (const ConnectorFacts& connector : facts.connectors) {
        Connector judged;
        judged.facts = connector;
        judged.edidProblem = Edid::problem(connector.edid);
        judged.edid = Edid::parse(connector.edid);
        // Points into diagnosis.devices. That is sound because the vector stopped growing in the
        // loop above; adding devices inside this loop could reallocate it and leave the pointer
        // dangling.
        const Device* device = nullptr;
        if (connector.bus) {
            const auto found =
                std::find_if(diagnosis.devices.begin(), diagnosis.devices.end(),
                             [&](const Device& d) { return d.node.bus == *connector.bus; });
            device = found == diagnosis.devices.end() ? nullptr : &*found;
        }
        judged.quirks = quirksOf(connector, device);
        // The null test has to stand before the look at the cause. A connector whose bus 5 has no
        // node among the facts ends up with a null device and so counts as not possible.
        judged.ddcPossible = connector.external && device != nullptr &&
                             I2CAccess::opens(device->cause) && !usbGraphics(connector.driver);
        diagnosis.ddcPossible = diagnosis.ddcPossible || judged.ddcPossible;
        diagnosis.connectors.push_back(std::move(judged));
    }
    // Moved only now, since both loops iterate over these facts, yet before the conclusion, which
    // reads the module state from the diagnosis.
    diagnosis.facts = std::move(facts);
    diagnosis.conclusion = conclusionOf(diagnosis);
    return diagnosis;
}

} // namespace glowmere::HostDiagnosis
