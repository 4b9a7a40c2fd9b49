/*
 * Gathers what a bug report holds into one JSON document and writes it to the given path. The host
 * is inspected at most once and the user's name is stripped from the facts straight away; the same
 * stripped copy then serves both the diagnosis and the lab recording. The probe runs between them,
 * its printed text caught in a string.
 */
#include "app/BugReport.h"

#include "app/Diagnose.h"
#include "app/LabRecorder.h"
#include "app/Probe.h"
#include "platform/sim/LabFile.h"
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace glowmere::BugReport {

namespace {

// What identifies the user goes: the report keeps the machine's facts only.
// The user's own group (named as they are) goes with their name.
HostFacts withoutUser(HostFacts facts) {
    auto& groups = facts.user.listedGroups;
    groups.erase(std::remove(groups.begin(), groups.end(), facts.user.name), groups.end());
    for (I2CNodeFacts& node : facts.nodes) {
        // A node whose group name is cleared keeps its numeric group, which the diagnosis then
        // prints instead.
        if (!facts.user.name.empty() && node.groupName == facts.user.name) {
            node.groupName.clear();
        }
    }
    // This comes last because both comparisons above need the name.
    facts.user.name.clear();
    return facts;
}

} // namespace

int write(const std::string& path, std::ostream& out, std::ostream& errors,
          const PlatformServices& platform, Clock& clock) {
    out << "The report holds the diagnosis, the probe's report and a recording of the monitors "
           "(their EDIDs, capabilities and values); nothing else in it identifies you or this "
           "computer. Writing "
        << path << " ...\n"
        << std::flush;
    const auto& inspector = platform.inspector;
    // Without an inspector there are no host facts: the document has no "diagnosis" member and the
    // recorder gets a null pointer.
    const auto host =
        inspector ? std::optional<HostFacts>(withoutUser(inspector->inspect())) : std::nullopt;
    nlohmann::json document = nlohmann::json::object();
    if (host) {
        // The diagnosis arrives as text and is parsed back, so that it nests as an object rather
        // than as a quoted string.
        document["diagnosis"] = nlohmann::json::parse(Diagnose::json(HostDiagnosis::judge(*host)));
    }
    std::ostringstream probe;
    Probe::run(probe, platform, clock);
    document["probe"] = probe.str();
    document["lab"] = sim::LabFile::recordingJson(
        LabRecorder::recordLab(platform, clock, host ? &*host : nullptr));
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw and no report would be written.
    const std::string text =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const auto failure = AtomicFile::write(path, text)) {
        errors << "glowmere: " << failure->message << '\n';
        return 1;
    }
    out << "Wrote " << path << "; GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" << path
        << " glowmere --probe replays it\n";
    return 0;
}

} // namespace glowmere::BugReport
