// The probe's report of a monitor whose texts are hostile: its EDID name, its
// EDID UUID and its capabilities string come from the input. The whole probe
// runs: the registry walk finds the monitor's framebuffer and proxy nodes, as
// every backend presents them, and the channel talks DDC/CI byte by byte to a
// simulated monitor on a virtual clock. No lab is built around the monitor:
// its event thread, display list and gamma tables cost more than the probe
// and carry none of the monitor's texts. Every line of the
// report is valid UTF-8 without control characters (C0, DEL, C1) or
// bidirectional controls, and the escaped texts read back to the monitor's
// exact bytes; the capabilities the channel hands on, and their stored form,
// keep the monitor's bytes exactly (zero filler aside, invalid UTF-8 replaced).
#include "FuzzSupport.h"
#include "app/Probe.h"
#include "ddc/MonitorCapabilities.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/locator/RegistryNodes.h"
#include "platform/seam/Platform.h"
#include "platform/sim/SimMonitor.h"
#include "runtime/PrintableText.h"
#include "runtime/Utf8.h"

#include <charconv>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <sstream>

using namespace glowmere;

namespace {

// The text an escaped one was made from.
std::string unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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
        const char* const first = text.data() + i + 1;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + digits, value, 16);
        fuzz::check(error == std::errc() && end == first + digits, "an escape has its hex digits");
        out += kind == 'x' ? std::string(1, static_cast<char>(value)) : encodeUtf8(value);
        i += digits;
    }
    return out;
}

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point of the UTF-8 sequence at text[at], read on the standard's
// own terms (no overlong forms, no surrogates, nothing past U+10FFFF) rather
// than by the decoder under test; absent where the bytes are no such
// sequence.
std::optional<CodePoint> codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

bool isBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void checkPrintable(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const auto point = codePointAt(line, at);
        fuzz::check(point.has_value(), "printed text is valid UTF-8");
        const char32_t c = point->value;
        fuzz::check(c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F),
                    "printed text holds no control character");
        fuzz::check(!isBidirectionalControl(c), "printed text holds no bidirectional control");
        at += point->length;
    }
}

void checkEscaped(const std::string& text) {
    const std::string printed = printable(text);
    checkPrintable(printed);
    fuzz::check(unescaped(printed) == text, "the escaped text reads back to the exact bytes");
}

// The walk of a registry holding one external monitor.
class OneMonitorRegistry final : public Registry {
public:
    explicit OneMonitorRegistry(RegistryNodes::MonitorAttributes monitor)
        : framebuffer_(RegistryNodes::framebufferProperties(monitor)) {}

    std::unique_ptr<RegistryIterator> createIterator() const override {
        std::vector<std::unique_ptr<RegistryEntry>> nodes;
        nodes.push_back(
            std::make_unique<RegistryNodes::Node>(RegistryNodeKind::framebuffer, framebuffer_));
        nodes.push_back(std::make_unique<RegistryNodes::Node>(
            RegistryNodeKind::avService,
            RegistryNodes::proxyProperties(RegistryNodes::externalLocation)));
        return std::make_unique<RegistryNodes::NodeListIterator>(std::move(nodes));
    }

private:
    const PropertyDictionary framebuffer_;
};

// A service handle bound to the simulated monitor.
class MonitorService final : public AVService {
public:
    explicit MonitorService(std::shared_ptr<sim::SimMonitor> monitor)
        : monitor_(std::move(monitor)) {}
    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override {
        return monitor_->write(chip, offset, bytes, false);
    }
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override {
        return monitor_->read(chip, offset, buffer, false);
    }

private:
    const std::shared_ptr<sim::SimMonitor> monitor_;
};

// Installs the monitor, which has an EDID UUID of its own, as the host's only
// external display service, and gives the services whose registry lists it.
PlatformServices install(const sim::MonitorSpec& spec, Clock& clock) {
    const auto monitor = std::make_shared<sim::SimMonitor>(spec, clock);
    PrivateAPI::Slots slots;
    PrivateAPI::useServiceTransfers(slots);
    slots.avCreate = [monitor](const RegistryEntry&) -> std::shared_ptr<AVService> {
        return std::make_shared<MonitorService>(monitor);
    };
    PrivateAPI::install(std::move(slots));
    return withStandIns({std::make_shared<OneMonitorRegistry>(RegistryNodes::MonitorAttributes{
                             *spec.edidUUID, spec.serial, spec.vendor, spec.product, spec.name}),
                         nullptr, nullptr, nullptr});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::discardLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    sim::MonitorSpec monitor;
    monitor.vendor = 0x10AC;
    monitor.product = 0xA05A;
    // The monitor answers every code the probe reads, so that its reads take
    // one attempt each and the input's texts get the time.
    for (const std::uint8_t code : Probe::probedCodes) {
        monitor.vcp[code] = {.current = 30, .maximum = 100};
    }
    monitor.name = input.ConsumeRandomLengthString(64);
    monitor.edidUUID = std::optional<std::string>(input.ConsumeRandomLengthString(64));
    const std::string capabilities = input.ConsumeRemainingBytesAsString();
    monitor.capabilities = capabilities;
    checkEscaped(*monitor.name);
    checkEscaped(**monitor.edidUUID);
    checkEscaped(capabilities);

    VirtualClock clock;
    const PlatformServices platform = install(monitor, clock);
    std::ostringstream out;
    Probe::run(out, platform, clock);
    PrivateAPI::install({});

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
