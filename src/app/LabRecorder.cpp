#include "app/LabRecorder.h"

#include "app/Diagnose.h"
#include "app/Probe.h"
#include "app/ProbeDisplays.h"
#include "app/RecordedTraffic.h"
#include "ddc/DDCChannel.h"
#include "ddc/MCCS.h"
#include "ddc/MonitorCapabilities.h"
#include "ddc/MonitorProfiles.h"
#include "platform/edid/Edid.h"
#include "platform/sim/LabFile.h"
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace glowmere::LabRecorder {

namespace {

using MCCS::inputSourceCode;
constexpr std::uint32_t largestErrno = 4095;

// The lab's form of a reading; absent for a failed read.
std::optional<sim::FeatureSpec> featureOf(const DDCChannel::ReadResult& result) {
    switch (result.kind) {
    case DDCChannel::ReadResult::Kind::value:
        return sim::FeatureSpec{true, result.reading.current, result.reading.maximum, 0};
    case DDCChannel::ReadResult::Kind::unsupported:
        return sim::FeatureSpec{false, 0, 0, 0};
    case DDCChannel::ReadResult::Kind::failed:
        break;
    }
    return std::nullopt;
}

// A profiled model that reads back another value than the one that selects
// the input it shows: the lab monitor shows that input and reads back the
// value read.
void recordInputReadback(sim::MonitorSpec& monitor, const DisplayServices& displays,
                         std::optional<DisplayID> display) {
    const auto input = monitor.vcp.find(inputSourceCode);
    if (!display || input == monitor.vcp.end() || !input->second.supported) {
        return;
    }
    const auto profile = MonitorProfiles::inputProfile(displays, *display);
    if (!profile) {
        return;
    }
    const std::uint16_t read = input->second.current;
    const auto shown = profile->readMap.find(read);
    if (shown != profile->readMap.end() && shown->second != read) {
        input->second.current = shown->second;
        monitor.inputReadback[shown->second] = read;
    }
}

// The share of reads that came back so, to two decimals.
double share(int part, int whole) {
    if (whole <= 0 || part <= 0) {
        return 0;
    }
    return std::min(1.0, std::round(100.0 * part / whole) / 100.0);
}

// The failure rates of the recorded traffic as the lab's faults: failed
// reads as lost replies with the status seen most, invalid replies as
// bad checksums. Null messages are left to the reply delay and to codes the
// monitor lacks, which the recording replays as such.
void recordFaults(sim::MonitorSpec& monitor, const RecordedTraffic::Counts& counts) {
    std::optional<std::pair<std::uint32_t, int>> most;
    for (const auto& [status, count] : counts.failedStatuses) {
        if (!most || count > most->second) {
            most = std::pair{status, count};
        }
        // Statuses beyond errno's range are another platform's.
        if (status <= largestErrno) {
            monitor.connection.errnoCounts[static_cast<int>(status)] = count;
        }
    }
    // A monitor that answered nothing fails every transfer with the status
    // seen most.
    if (!monitor.ddc) {
        if (most) {
            monitor.faults.lostStatus = most->first;
        }
        return;
    }
    // The lab loses replies on reads only.
    monitor.faults.lost = share(counts.failedReads, counts.failedReads + counts.reads);
    if (monitor.faults.lost > 0 && most) {
        monitor.faults.lostStatus = most->first;
    }
    monitor.faults.badChecksum = share(counts.invalidReplies, counts.replies);
}

// The adapter of the connection's bus: its name, I2C_FUNCS and the driver
// that held 0x37 there.
void recordAdapter(sim::ConnectionSpec& connection, const HostFacts& host) {
    for (const I2CNodeFacts& node : host.nodes) {
        if (connection.bus && node.bus == *connection.bus) {
            connection.adapter = node.adapterName;
            connection.i2cFuncs = node.functions;
            if (node.ddcAddressBound) {
                connection.ddcAddressHolder = node.ddcAddressDriver;
            }
        }
    }
}

// Where the host's diagnosis found the monitor: the connector whose EDID
// gives the entry's EDID UUID, with its bus's adapter and I2C_FUNCS.
void recordConnection(sim::MonitorSpec& monitor, const AVServiceLocator::Entry& entry,
                      const HostFacts* host, std::set<std::string>& taken) {
    if (host == nullptr || !entry.edidUUID) {
        return;
    }
    for (const ConnectorFacts& connector : host->connectors) {
        const auto info = Edid::parse(connector.edid);
        if (!info || Edid::uuid(*info) != *entry.edidUUID || taken.contains(connector.name)) {
            continue;
        }
        taken.insert(connector.name);
        monitor.connection.connector = connector.name;
        monitor.connection.bus = connector.bus;
        monitor.connection.driver = connector.driver;
        monitor.connection.edid = connector.edid;
        recordAdapter(monitor.connection, *host);
        return;
    }
}

// The delay of the monitor's replies, measured with a code it answered; the
// reply wait it needed when the measurement fails, none when the protocol's
// wait does.
Duration replyDelay(DDCChannel& channel, const sim::MonitorSpec& monitor) {
    const Duration needed = channel.extraReplyWait().value_or(Duration::zero());
    const auto answered = std::find_if(monitor.vcp.begin(), monitor.vcp.end(),
                                       [](const auto& code) { return code.second.supported; });
    if (answered == monitor.vcp.end()) {
        return needed;
    }
    const auto measured = channel.measureReplyDelay(answered->first);
    if (!measured) {
        return needed;
    }
    return *measured > ReplyWait::protocolWait ? *measured : Duration::zero();
}

sim::MonitorSpec recordEntry(const AVServiceLocator::Entry& found, std::optional<DisplayID> display,
                             const PlatformServices& platform, Clock& clock) {
    // Every transfer of the recording is counted on its way.
    const auto traffic = std::make_shared<RecordedTraffic>(found.service);
    AVServiceLocator::Entry entry = found;
    entry.service = traffic;
    sim::MonitorSpec monitor;
    if (found.service) {
        monitor.connection.openProblem = found.service->openProblem();
    }
    monitor.name = entry.productName;
    if (display) {
        const auto& displays = platform.displays;
        monitor.vendor = static_cast<std::uint16_t>(displays->vendorNumber(*display));
        monitor.product = static_cast<std::uint16_t>(displays->modelNumber(*display));
    }
    monitor.serial = entry.serial.value_or(0);
    monitor.edidUUID = entry.edidUUID;

    DDCChannel channel(entry, platform.registry, entry.productName.value_or("monitor"), clock);
    const auto read = [&](std::uint8_t code) {
        if (!monitor.vcp.contains(code)) {
            if (const auto feature = featureOf(channel.read(code, Probe::probeAttempts))) {
                monitor.vcp[code] = *feature;
            }
        }
    };
    for (const std::uint8_t code : Probe::probedCodes) {
        read(code);
    }
    monitor.capabilities = channel.capabilities();
    if (monitor.capabilities) {
        if (const auto parsed = MonitorCapabilities::parsing(*monitor.capabilities)) {
            for (const std::uint8_t code : parsed->codes) {
                read(code);
            }
        }
    }
    monitor.ddc = monitor.capabilities || !monitor.vcp.empty();
    // The rates are those of the reads above, not of the measurement's tries.
    const auto counts = traffic->counts();
    if (channel.extraReplyWait()) {
        monitor.faults.replyDelay = replyDelay(channel, monitor);
    }
    for (auto& [code, feature] : monitor.vcp) {
        const auto type = counts.typeBytes.find(code);
        if (feature.supported && type != counts.typeBytes.end()) {
            feature.type = type->second;
        }
    }
    recordFaults(monitor, counts);
    recordInputReadback(monitor, *platform.displays, display);
    return monitor;
}

} // namespace

std::vector<sim::MonitorSpec> record(const PlatformServices& platform, Clock& clock) {
    return recordLab(platform, clock, nullptr).monitors;
}

sim::LabSpec recordLab(const PlatformServices& platform, Clock& clock, const HostFacts* host) {
    const std::vector<AVServiceLocator::Entry> entries =
        AVServiceLocator::externalServices(platform.registry);
    const auto pairs = entries.empty() ? std::map<DisplayID, AVServiceLocator::Entry>{}
                                       : Probe::pairDisplays(*platform.displays, entries);
    sim::LabSpec lab;
    std::set<std::string> taken;
    for (const auto& entry : entries) {
        lab.monitors.push_back(recordEntry(entry, Probe::displayOf(entry, pairs), platform, clock));
        recordConnection(lab.monitors.back(), entry, host, taken);
    }
    lab.recordedVersion = Diagnose::programVersion();
    if (host == nullptr) {
        return lab;
    }
    if (!host->kernel.empty()) {
        lab.recordedKernel = host->kernel;
    }
    for (const ConnectorFacts& connector : host->connectors) {
        const auto problem = Edid::problem(connector.edid);
        if (connector.external && problem && Edid::refuses(*problem)) {
            sim::ConnectionSpec connection;
            connection.connector = connector.name;
            connection.bus = connector.bus;
            connection.driver = connector.driver;
            if (!connector.edid.empty()) {
                connection.edid = connector.edid;
            }
            recordAdapter(connection, *host);
            lab.withoutEdid.push_back(std::move(connection));
        }
    }
    return lab;
}

int recordTo(const std::string& path, std::ostream& out, std::ostream& errors,
             const PlatformServices& platform, Clock& clock) {
    const auto& inspector = platform.inspector;
    const auto host = inspector ? std::optional<HostFacts>(inspector->inspect()) : std::nullopt;
    const sim::LabSpec lab = recordLab(platform, clock, host ? &*host : nullptr);
    const auto& monitors = lab.monitors;
    if (const auto failure = AtomicFile::write(path, sim::LabFile::recording(lab))) {
        errors << "glowmere: " << failure->message << '\n';
        return 1;
    }
    out << fmt::format("Recorded {} monitor{} in {}", monitors.size(),
                       monitors.size() == 1 ? "" : "s", path)
        << '\n';
    return 0;
}

} // namespace glowmere::LabRecorder
