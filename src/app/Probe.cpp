/*
 * Prints a plain-text report on the external monitors, one block for each service entry. The
 * entries are paired with displays once, before the loop, and each block then runs its reads, the
 * capabilities request and the input report over a single DDC channel. Whether the device opened
 * is passed back up, so that one closing hint covers all monitors.
 */
#include "app/Probe.h"

#include "app/ProbeDisplays.h"
#include "app/ProbeInputReport.h"
#include "ddc/DDCChannel.h"
#include "platform/locator/AVServiceLocator.h"
#include "runtime/Hex.h"
#include "runtime/PrintableText.h"

#include <array>

namespace glowmere::Probe {

namespace {

std::string describe(const DDCChannel::ReadResult& result) {
    switch (result.kind) {
    case DDCChannel::ReadResult::Kind::value:
        return fmt::format("value(Glowmere.VCPReading(current: {}, maximum: {}))",
                           result.reading.current, result.reading.maximum);
    case DDCChannel::ReadResult::Kind::unsupported:
        return "unsupported";
    case DDCChannel::ReadResult::Kind::failed:
        return "failed";
    }
    // Reached only by a kind outside the enumerators; it keeps every path returning a string.
    return "failed";
}

// Flushes after each line, so the report shows its progress while later reads are still waiting
// for a monitor.
void printLine(std::ostream& out, const std::string& line) {
    out << line << '\n' << std::flush;
}

// Whether the entry's device opened; when it did not, the report says why.
bool probeEntry(std::ostream& out, const AVServiceLocator::Entry& entry,
                std::optional<DisplayID> display, const PlatformServices& platform, Clock& clock) {
    // Names and capabilities come from the monitor: printed with their
    // control characters escaped.
    const std::string product = printable(entry.productName.value_or("?"));
    printLine(out, "");
    printLine(out, fmt::format("== {} (EDID {}, serial {})", product,
                               printable(entry.edidUUID.value_or("?")), entry.serial.value_or(0)));
    // An entry without a service has no problem to report and so counts as opened in the return
    // value.
    const auto problem = entry.service ? entry.service->openProblem() : std::nullopt;
    if (problem) {
        printLine(out, "Device: " + printable(*problem));
    }
    // The reads are tried even after an open problem, so the block keeps its usual lines, with the
    // outcome of each read.
    DDCChannel channel(entry, platform.registry, entry.productName.value_or("monitor"), clock);
    for (const std::uint8_t code : probedCodes) {
        printLine(out, fmt::format("VCP 0x{}: {}", hex2(code),
                                   describe(channel.read(code, probeAttempts))));
    }
    const auto capabilities = channel.capabilities();
    printLine(out, "Capabilities: " + (capabilities ? printable(*capabilities) : "<none>"));
    printInputReport(out, *platform.displays, channel, display);
    return !problem;
}

} // namespace

void run(std::ostream& out, const PlatformServices& platform, Clock& clock, std::ostream* errors) {
    const std::vector<AVServiceLocator::Entry> entries =
        AVServiceLocator::externalServices(platform.registry);
    printLine(out, fmt::format("External AV services: {}", entries.size()));
    if (entries.empty()) {
        return;
    }
    const auto pairs = pairDisplays(*platform.displays, entries);
    bool allOpened = true;
    for (const auto& entry : entries) {
        // The call has to stay left of &&. With the operands swapped, the first device that failed
        // to open would short-circuit the rest, and the remaining monitors would be missing from
        // the report.
        allOpened = probeEntry(out, entry, displayOf(entry, pairs), platform, clock) && allOpened;
    }
    // The report itself is complete by now; the hint goes to the separate stream, once, however
    // many devices failed.
    if (!allOpened && errors != nullptr) {
        *errors << "glowmere: a monitor's device did not open; \"glowmere --diagnose\" tells why "
                   "and how to fix it\n";
    }
}

} // namespace glowmere::Probe
