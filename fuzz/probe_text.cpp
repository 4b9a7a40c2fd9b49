// The probe's report of a monitor whose texts are hostile: its EDID name, its
// EDID UUID and its capabilities string come from the input. Every line of the
// report is valid UTF-8 without control characters (C0, DEL, C1) or
// bidirectional controls, and the escaped texts read back to the monitor's
// exact bytes; the capabilities the channel hands on, and their stored form,
// keep the monitor's bytes exactly (zero filler aside, invalid UTF-8 replaced).
#include "FuzzSupport.h"
#include "app/Probe.h"
#include "ddc/MonitorCapabilities.h"
#include "platform/sim/Lab.h"
#include "runtime/PrintableText.h"
#include "runtime/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sstream>

using namespace glowmere;

namespace {

// The text an escaped one was made from.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        fuzz::check(i + 1 < text.size(), "an escape is whole");
        const char kind = text[++i];
        if (kind == '\\') {
            out += '\\';
            continue;
        }
        const std::size_t digits = kind == 'x' ? 2 : 4;
        fuzz::check((kind == 'x' || kind == 'u') && i + digits < text.size(),
                    "escapes are \\\\, \\x or \\u");
        const unsigned value =
            static_cast<unsigned>(std::stoul(std::string(text.substr(i + 1, digits)), nullptr, 16));
        out += kind == 'x' ? std::string(1, static_cast<char>(value)) : encodeUtf8(value);
        i += digits;
    }
    return out;
}

bool isBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void checkPrintable(std::string_view line) {
    fuzz::check(decodeUtf8Lossy(line) == line, "printed text is valid UTF-8");
    for (const char32_t c : codePoints(line)) {
        fuzz::check(c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F),
                    "printed text holds no control character");
        fuzz::check(!isBidirectionalControl(c), "printed text holds no bidirectional control");
    }
}

void checkEscaped(const std::string& text) {
    const std::string printed = printable(text);
    checkPrintable(printed);
    fuzz::check(unescaped(printed) == text, "the escaped text reads back to the exact bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::discardLog(), true);
    static_cast<void>(quiet);
    FuzzedDataProvider input(data, size);
    sim::MonitorSpec monitor;
    monitor.vendor = 0x10AC;
    monitor.product = 0xA05A;
    monitor.name = input.ConsumeRandomLengthString(64);
    monitor.edidUUID = std::optional<std::string>(input.ConsumeRandomLengthString(64));
    const std::string capabilities = input.ConsumeRemainingBytesAsString();
    monitor.capabilities = capabilities;
    checkEscaped(*monitor.name);
    checkEscaped(**monitor.edidUUID);
    checkEscaped(capabilities);

    VirtualClock clock;
    sim::LabSpec spec;
    spec.monitors.push_back(monitor);
    const auto lab = sim::Lab::create(std::move(spec), clock);
    lab->install();
    std::ostringstream out;
    Probe::run(out, clock);

    std::string sent;
    for (const char c : capabilities) {
        if (c != '\0') {
            sent += c;
        }
    }
    const std::string received = decodeUtf8Lossy(sent);
    std::istringstream report(out.str());
    bool sawCapabilities = false;
    for (std::string line; std::getline(report, line);) {
        checkPrintable(line);
        constexpr std::string_view prefix = "Capabilities: ";
        if (line.starts_with(prefix)) {
            sawCapabilities = true;
            const std::string shown = line.substr(prefix.size());
            fuzz::check(received.empty() ? shown == "<none>" : unescaped(shown) == received,
                        "the capabilities line shows the monitor's exact string");
        }
    }
    fuzz::check(sawCapabilities, "the report has its capabilities line");

    if (const auto parsed = MonitorCapabilities::parsing(received)) {
        const auto stored = parsed->encode();
        fuzz::check(stored && MonitorCapabilities::decode(*stored)->raw == received,
                    "the stored form keeps the exact string");
    }
    return 0;
}
