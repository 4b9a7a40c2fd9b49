/*
 * Turns a judged diagnosis of the host into a report, either as lines for a person or as one JSON
 * object. run() has diagnoseHost() inspect and judge the platform's host, picks one of the two
 * formats and derives the exit status from the verdict. Both formats share the helpers for the
 * module, the EDID state and the monitor's name, so they agree on that wording. Nothing here
 * judges the facts itself: verdicts, quirks and the conclusion come ready in the diagnosis.
 */
#include "app/Diagnose.h"

#include "platform/edid/EdidIdentity.h"
#include "runtime/Hex.h"
#include "runtime/PrintableText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#ifndef GLOWMERE_VERSION
// Used when the build defines no version, so that the file still compiles.
#define GLOWMERE_VERSION "unknown"
#endif

namespace glowmere::Diagnose {

namespace {

std::string moduleText(I2CDevModule module) {
    switch (module) {
    case I2CDevModule::loaded:
        return "loaded";
    case I2CDevModule::builtIn:
        return "built into the kernel";
    // Leaves the switch for the shared return below, which also gives a value outside the
    // enumerators a defined result.
    case I2CDevModule::absent:
        break;
    }
    return "not loaded";
}

// Says both what is wrong with the EDID and whether the program still uses it, which Edid::refuses
// decides for each problem.
std::string edidState(const HostDiagnosis::Connector& connector) {
    if (!connector.edidProblem) {
        return "sound";
    }
    const std::string problem(Edid::describe(*connector.edidProblem));
    return Edid::refuses(*connector.edidProblem) ? problem + " (refused)"
                                                 : problem + " (used anyway)";
}

// Empty when the connector has no EDID, which both formats take as a sign to leave the name out.
// Otherwise it is the letters, the product code as four hex digits and the quoted product name if
// there is one: letters ABC, code 2587 and name X1 give ABC 0A1B "X1". Letters that cannot be
// derived show as a question mark.
std::string monitorName(const HostDiagnosis::Connector& connector) {
    if (!connector.edid) {
        return "";
    }
    const auto letters = EdidIdentity::manufacturerLetters(connector.edid->manufacturerID);
    std::string name = fmt::format("{} {:04X}", letters.value_or("?"), connector.edid->productCode);
    if (connector.edid->productName) {
        name += " \"" + printable(*connector.edid->productName) + "\"";
    }
    return name;
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// Builds one line in one of three shapes: a missing node gives only its path and verdict, a node
// that opens gives its details and who holds the DDC/CI address, and a node that does not open
// gives its details followed by the verdict.
std::string deviceLine(const HostDiagnosis::Device& device) {
    const I2CNodeFacts& node = device.node;
    if (!node.exists) {
        return fmt::format("  /dev/i2c-{}: missing. {}", node.bus, device.verdict);
    }
    // The mode is printed in octal, padded to four digits, as chmod takes it: 432 becomes 0660. A
    // group without a name is shown by its number.
    std::string line = fmt::format(
        "  /dev/i2c-{}: owner {}, group {}, mode {:04o}", node.bus, node.owner,
        node.groupName.empty() ? std::to_string(node.group) : printable(node.groupName), node.mode);
    if (node.aclGrantsUser) {
        line += ", the seat's access list names this user";
    }
    if (!node.adapterName.empty()) {
        line += fmt::format(", adapter \"{}\"", printable(node.adapterName));
    }
    if (I2CAccess::opens(device.cause)) {
        line += node.functions ? fmt::format(": opens (I2C_FUNCS 0x{:08X})", *node.functions)
                               : std::string(": opens");
        // 0x37 is the I2C address DDC/CI uses. It can be bound while the driver's name is empty,
        // hence the wording without a name.
        if (node.ddcAddressBound) {
            line += node.ddcAddressDriver.empty()
                        ? std::string("; a driver holds 0x37")
                        : fmt::format("; {} holds 0x37", printable(node.ddcAddressDriver));
        }
        return line;
    }
    return line + ". " + device.verdict;
}

} // namespace

std::string programVersion() {
    return GLOWMERE_VERSION;
}

std::string text(const HostDiagnosis::Diagnosis& diagnosis) {
    const HostFacts& facts = diagnosis.facts;
    std::string out;
    // Appends to the output by reference and ends each entry with a newline, so the callers below
    // pass text without one.
    const auto line = [&out](const std::string& text) { out += text + '\n'; };
    line(fmt::format("Glowmere {} on Linux {}", programVersion(),
                     facts.kernel.empty() ? "?" : facts.kernel));
    line("i2c-dev: " + moduleText(facts.module));
    line(fmt::format("User: {} (uid {}), listed in the groups: {}",
                     facts.user.name.empty() ? "?" : printable(facts.user.name), facts.user.uid,
                     facts.user.listedGroups.empty()
                         ? "none"
                         : fmt::format("{}", fmt::join(facts.user.listedGroups, ", "))));
    line(facts.i2cGroup ? fmt::format("The i2c group: gid {}", *facts.i2cGroup)
                        : std::string("The i2c group: does not exist"));
    line(fmt::format(
        "udev rules for the seat's user: {}; for the i2c group: {}",
        facts.udev.seatRules.empty() ? "none"
                                     : fmt::format("{}", fmt::join(facts.udev.seatRules, ", ")),
        facts.udev.groupRules.empty() ? "none"
                                      : fmt::format("{}", fmt::join(facts.udev.groupRules, ", "))));
    line("");
    line(diagnosis.devices.empty() ? "I2C devices: none" : "I2C devices:");
    for (const auto& device : diagnosis.devices) {
        line(deviceLine(device));
    }
    line("");
    line(diagnosis.connectors.empty() ? "Connectors: none connected" : "Connectors:");
    for (const auto& connector : diagnosis.connectors) {
        const std::string bus =
            connector.facts.bus ? fmt::format("/dev/i2c-{}", *connector.facts.bus) : "no I2C bus";
        // For example, an external DP-1 on bus 5 with a sound EDID and no known driver reads: DP-1
        // (external) → /dev/i2c-5 → EDID ABC 0A1B "X1": sound, driver ?
        std::string entry = fmt::format("  {} ({}) → {} → EDID ", connector.facts.name,
                                        connector.facts.external ? "external" : "built in", bus);
        const std::string name = monitorName(connector);
        entry += name.empty() ? edidState(connector) : name + ": " + edidState(connector);
        entry += ", driver " +
                 (connector.facts.driver.empty() ? "?" : printable(connector.facts.driver));
        line(entry);
        for (const auto& quirk : connector.quirks) {
            line("    " + quirk);
        }
    }
    line("");
    const SessionFacts& session = facts.session;
    line(fmt::format("Session: {}{}", session.type,
                     session.displaySource.empty() ? ""
                                                   : ", displays from " + session.displaySource));
    for (const auto& [output, gamma] : session.gammaByOutput) {
        line(fmt::format("  {}: software dimming {}", printable(output),
                         gamma ? "possible" : "not possible (no gamma)"));
    }
    line("Tray host: " + (session.trayHost.empty() ? std::string("none: the program shows a "
                                                                 "window instead")
                                                   : session.trayHost));
    line("Light sensor: " + yesNo(session.lightSensor));
    line(session.programRunning
             ? std::string("Glowmere is running: its DDC/CI traffic shares the buses with this one")
             : std::string("Glowmere is not running"));
    line("");
    line(diagnosis.conclusion);
    return out;
}

// Unlike the text format, this one passes most strings on as they were found, without printable(),
// and leaves the escaping to the JSON library. The monitor's name is the exception, since
// monitorName() has already treated it.
std::string json(const HostDiagnosis::Diagnosis& diagnosis) {
    using nlohmann::json;
    const HostFacts& facts = diagnosis.facts;
    // Created as an array explicitly, because a default JSON value is null and a host without
    // devices must give an empty list.
    json devices = json::array();
    for (const auto& device : diagnosis.devices) {
        json entry = {{"path", fmt::format("/dev/i2c-{}", device.node.bus)},
                      {"exists", device.node.exists},
                      {"opens", I2CAccess::opens(device.cause)},
                      {"verdict", device.verdict}};
        // Ownership and mode are written for existing nodes only, so a reader has to expect these
        // keys to be missing.
        if (device.node.exists) {
            entry["owner"] = device.node.owner;
            // The type varies: a string when the group has a name, otherwise the numeric id. A bug
            // report reaches the number for the user's own group, whose name it clears beforehand.
            entry["group"] = device.node.groupName.empty() ? json(device.node.group)
                                                           : json(device.node.groupName);
            entry["mode"] = fmt::format("{:04o}", device.node.mode);
            entry["seatAccess"] = device.node.aclGrantsUser;
        }
        if (!device.node.adapterName.empty()) {
            entry["adapter"] = device.node.adapterName;
        }
        if (device.node.functions) {
            entry["i2cFuncs"] = fmt::format("0x{:08X}", *device.node.functions);
        }
        // The key's presence says that the address is bound; its value may be an empty string when
        // the driver's name is not known.
        if (device.node.ddcAddressBound) {
            entry["addressBoundBy"] = device.node.ddcAddressDriver;
        }
        devices.push_back(std::move(entry));
    }
    json connectors = json::array();
    for (const auto& connector : diagnosis.connectors) {
        // Both arms of the bus conditional are wrapped as JSON values because they need a common
        // type. A connector without a bus keeps the key, with null.
        json entry = {{"name", connector.facts.name},
                      {"external", connector.facts.external},
                      {"bus", connector.facts.bus
                                  ? json(fmt::format("/dev/i2c-{}", *connector.facts.bus))
                                  : json(nullptr)},
                      {"edid", edidState(connector)},
                      {"driver", connector.facts.driver},
                      {"quirks", connector.quirks},
                      {"ddcPossible", connector.ddcPossible}};
        if (const std::string name = monitorName(connector); !name.empty()) {
            entry["monitor"] = name;
        }
        connectors.push_back(std::move(entry));
    }
    const SessionFacts& session = facts.session;
    // At this level the keys are fixed: an absent i2c group or tray host is written as null
    // instead of being dropped, unlike the optional keys of a device.
    const json document = {
        {"version", programVersion()},
        {"kernel", facts.kernel},
        {"i2cDev", moduleText(facts.module)},
        {"user",
         {{"name", facts.user.name}, {"uid", facts.user.uid}, {"groups", facts.user.listedGroups}}},
        {"i2cGroup", facts.i2cGroup ? json(*facts.i2cGroup) : json(nullptr)},
        {"udevRules", {{"seat", facts.udev.seatRules}, {"group", facts.udev.groupRules}}},
        {"devices", std::move(devices)},
        {"connectors", std::move(connectors)},
        {"session",
         {{"type", session.type},
          {"displays", session.displaySource},
          {"gamma", session.gammaByOutput},
          {"trayHost", session.trayHost.empty() ? json(nullptr) : json(session.trayHost)},
          {"lightSensor", session.lightSensor},
          {"glowmereRunning", session.programRunning}}},
        {"ddcPossible", diagnosis.ddcPossible},
        {"conclusion", diagnosis.conclusion}};
    // Names read from the system may hold bytes that are not valid UTF-8. Replacing them keeps the
    // dump from throwing, and keeps the output parseable for the bug report, which reads this text
    // back in.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Inspects the host anew on each call. The bug report does not come through here, since it has to
// strip the user's name between inspecting and judging.
std::optional<HostDiagnosis::Diagnosis> diagnoseHost(const PlatformServices& platform) {
    const auto& inspector = platform.inspector;
    if (!inspector) {
        return std::nullopt;
    }
    return HostDiagnosis::judge(inspector->inspect());
}

int run(std::ostream& out, const PlatformServices& platform, bool asJson) {
    const auto diagnosis = diagnoseHost(platform);
    if (!diagnosis) {
        out << "This platform tells nothing about its devices; DDC/CI cannot be judged.\n";
        return 1;
    }
    out << (asJson ? json(*diagnosis) : text(*diagnosis)) << std::flush;
    // The report has been printed in full by now, whatever the verdict. Status 1 is also what a
    // platform without an inspector returns above, so the status alone does not tell the two cases
    // apart.
    return diagnosis->ddcPossible ? 0 : 1;
}

} // namespace glowmere::Diagnose
