#include "app/LabRecorder.h"

#include "app/Probe.h"
#include "app/ProbeDisplays.h"
#include "ddc/DDCChannel.h"
#include "ddc/MonitorCapabilities.h"
#include "ddc/MonitorProfiles.h"
#include "platform/seam/Platform.h"
#include "platform/sim/LabFile.h"
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::LabRecorder {

namespace {

constexpr std::uint8_t inputSourceCode = 0x60;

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
void recordInputReadback(sim::MonitorSpec& monitor, std::optional<DisplayID> display) {
    const auto input = monitor.vcp.find(inputSourceCode);
    if (!display || input == monitor.vcp.end() || !input->second.supported) {
        return;
    }
    const auto profile = MonitorProfiles::inputProfile(*Platform::displays(), *display);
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

sim::MonitorSpec recordEntry(const AVServiceLocator::Entry& entry, std::optional<DisplayID> display,
                             Clock& clock) {
    sim::MonitorSpec monitor;
    monitor.name = entry.productName;
    if (display) {
        const auto displays = Platform::displays();
        monitor.vendor = static_cast<std::uint16_t>(displays->vendorNumber(*display));
        monitor.product = static_cast<std::uint16_t>(displays->modelNumber(*display));
    }
    monitor.serial = entry.serial.value_or(0);
    monitor.edidUUID = entry.edidUUID;

    DDCChannel channel(entry, entry.productName.value_or("monitor"), clock);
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
    if (const auto extra = channel.extraReplyWait()) {
        monitor.faults.replyDelay = *extra;
    }
    recordInputReadback(monitor, display);
    return monitor;
}

} // namespace

std::vector<sim::MonitorSpec> record(Clock& clock) {
    const std::vector<AVServiceLocator::Entry> entries = AVServiceLocator::externalServices();
    const auto pairs = entries.empty() ? std::map<DisplayID, AVServiceLocator::Entry>{}
                                       : Probe::pairDisplays(entries);
    std::vector<sim::MonitorSpec> monitors;
    for (const auto& entry : entries) {
        monitors.push_back(recordEntry(entry, Probe::displayOf(entry, pairs), clock));
    }
    return monitors;
}

int recordTo(const std::string& path, std::ostream& out, std::ostream& errors, Clock& clock) {
    const std::vector<sim::MonitorSpec> monitors = record(clock);
    if (const auto failure = AtomicFile::write(path, sim::LabFile::recording(monitors))) {
        errors << "glowmere: " << failure->message << '\n';
        return 1;
    }
    out << fmt::format("Recorded {} monitor{} in {}", monitors.size(),
                       monitors.size() == 1 ? "" : "s", path)
        << '\n';
    return 0;
}

} // namespace glowmere::LabRecorder
