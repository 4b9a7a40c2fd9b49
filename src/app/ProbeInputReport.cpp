/*
 * Adds the input lines to a monitor's block, using the caller's channel for one more read. The
 * profile is printed first and needs no DDC traffic; the current input follows only if the monitor
 * answers with a value.
 */
#include "app/ProbeInputReport.h"

#include "app/Probe.h"
#include "ddc/MCCS.h"
#include "ddc/MonitorProfiles.h"
#include "runtime/Hex.h"

#include <fmt/format.h>

namespace glowmere::Probe {

namespace {

using MCCS::inputSourceCode;

// An input without a name is shown in hex, whereas currentInputName() gives "?" for it.
std::string inputName(std::uint16_t input) {
    const auto& names = MCCS::inputNames();
    const auto name = names.find(input);
    return name != names.end() ? name->second : "0x" + hex2(input);
}

std::string describeProfile(const InputProfile& profile) {
    std::string inputs;
    for (const std::uint16_t input : profile.inputs) {
        inputs += (inputs.empty() ? "" : ", ") + inputName(input);
    }
    std::string readMap;
    for (const auto& [raw, input] : profile.readMap) {
        // Raw reading first, then the input it stands for, both in decimal: a map of 1 to 15 and 3
        // to 17 prints as "1: 15, 3: 17". An empty map prints as "[:]".
        readMap += fmt::format("{}{}: {}", readMap.empty() ? "" : ", ", raw, input);
    }
    return fmt::format("{} · read map [{}]", inputs, readMap.empty() ? ":" : readMap);
}

// The name of the input a raw reading stands for; "?" unless the read map
// translates the reading into a named input.
std::string currentInputName(const InputProfile& profile, std::uint16_t raw) {
    const auto mapped = profile.readMap.find(raw);
    if (mapped == profile.readMap.end()) {
        return "?";
    }
    const auto& names = MCCS::inputNames();
    const auto name = names.find(mapped->second);
    return name != names.end() ? name->second : "?";
}

} // namespace

void printInputReport(std::ostream& out, const DisplayServices& displays, DDCChannel& channel,
                      std::optional<DisplayID> display) {
    if (!display) {
        return;
    }
    const auto profile = MonitorProfiles::inputProfile(displays, *display);
    if (!profile) {
        return;
    }
    out << "Input profile: " << describeProfile(*profile) << '\n' << std::flush;
    // A failed or unsupported read ends the report quietly, leaving the profile line as the last
    // one.
    const auto reading = channel.read(inputSourceCode, probeAttempts);
    if (!reading.isValue()) {
        return;
    }
    const std::uint16_t raw = reading.reading.current;
    out << fmt::format("Current input: raw {} → {}", raw, currentInputName(*profile, raw)) << '\n'
        << std::flush;
}

} // namespace glowmere::Probe
