// One walk of the AV service locator over the DRM registry of a sysfs tree
// with eight connected connectors: listing the connectors, reading their
// status, EDID and bus, parsing the EDIDs and creating the services.

#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/DdcSlots.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

using namespace glowmere;
namespace fs = std::filesystem;

// Refuses every level and discards what is written, so that log output does not add to the
// measured time.
class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

// Opens every device without a kernel behind it, so that the figure is the
// walk's own cost.
class NullI2C final : public linux_backend::I2CSystem {
public:
    // Any non-negative number passes for an open descriptor. It never reaches the kernel, because
    // the other methods ignore it.
    int open(const linux_backend::I2CDevicePath&) override { return 3; }
    int setChipAddress(int, std::uint16_t) override { return 0; }
    int forceChipAddress(int, std::uint16_t) override { return 0; }
    ssize_t write(int, std::span<const std::uint8_t> bytes) override {
        return static_cast<ssize_t>(bytes.size());
    }
    // Reports a full read but leaves the buffer as the caller had it, so no real reply ever comes
    // from this bus.
    ssize_t read(int, std::span<std::uint8_t> buffer) override {
        return static_cast<ssize_t>(buffer.size());
    }
    long functionality(int) override { return static_cast<long>(linux_backend::plainI2CFunction); }
    // Returns the number of messages, as the kernel's combined transfer does on success.
    int transfer(int, std::span<const linux_backend::I2CMessage> messages) override {
        return static_cast<int>(messages.size());
    }
    int close(int) override { return 0; }
};

// A valid EDID base block with a name descriptor and one extension block.
std::string edid(std::uint16_t manufacturer, std::uint16_t product, std::uint32_t serial,
                 const std::string& name) {
    std::string block(256, '\0');
    // The length is needed because the header starts with a zero byte, at which a plain C string
    // would end.
    const std::string header("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8);
    block.replace(0, 8, header);
    const auto put = [&block](std::size_t at, unsigned value) {
        block[at] = static_cast<char>(value & 0xFF);
    };
    // EDID stores the manufacturer with its high byte first but the product and serial with the
    // low byte first: product 0x4003 becomes 03 40.
    put(8, manufacturer >> 8);
    put(9, manufacturer);
    put(10, product);
    put(11, product >> 8);
    for (int i = 0; i < 4; ++i) {
        put(12 + static_cast<std::size_t>(i), serial >> (8 * i));
    }
    put(16, 20);
    put(17, 32);
    put(18, 1);
    put(19, 4);
    // Offset 0x5A is the third of the four descriptors. Its first three bytes stay zero, which
    // marks it as text rather than a timing, and 0xFC is the tag of a monitor name.
    block[0x5A + 3] = static_cast<char>(0xFC);
    // The name field is exactly 13 bytes, ended by a newline and padded with spaces. "Monitor 3"
    // takes 10 bytes with its newline and gets 3 spaces.
    std::string text = (name + "\n").substr(0, 13);
    text.resize(13, ' ');
    block.replace(0x5A + 5, 13, text);
    // The extension count must be set before the sum is taken, since the checksum covers bytes 0
    // to 126.
    put(126, 1);
    unsigned sum = 0;
    for (std::size_t i = 0; i < 127; ++i) {
        sum += static_cast<std::uint8_t>(block[i]);
    }
    // Brings the block's sum to a multiple of 256: a remainder of 10 gives 246, and a remainder of
    // 0 gives 256, which put() cuts to 0.
    put(127, 256 - sum % 256);
    block[128] = 0x02;
    block[129] = 0x03;
    return block;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Eight connected connectors on two cards: DisplayPort with its AUX
// adapter as a child, HDMI with a ddc link, and the laptop panel.
fs::path buildTree() {
    // mkdtemp writes the unique name over the X's in place, so the string must be mutable and
    // holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "glowmere-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const fs::path base = pattern;
    const fs::path drm = base / "class" / "drm";
    fs::create_directories(drm);
    const char* names[] = {"card0-DP-1",     "card0-DP-2",     "card0-DP-3",  "card0-DP-4",
                           "card0-HDMI-A-1", "card0-HDMI-A-2", "card0-eDP-1", "card1-DP-1"};
    // The buses run from 3 to 10 and also feed the product, serial and name, so no two EDIDs are
    // alike. The first HDMI connector gets bus 7, serial 1007 and "Monitor 7".
    unsigned bus = 3;
    for (const std::string name : names) {
        const std::string card = name.substr(0, name.find('-'));
        const fs::path relative =
            fs::path("devices") / "pci0000:00" / "0000:00:02.0" / "drm" / card / name;
        const fs::path folder = base / relative;
        fs::create_directories(folder / "drm_dp_aux0");
        // The link is relative, as in sysfs: two steps up from class/drm lead to the base,
        // wherever the temporary folder lies.
        fs::create_directory_symlink("../.." / relative, drm / name);
        write(folder / "status", "connected\n");
        write(folder / "edid", edid(0x10AC, static_cast<std::uint16_t>(0x4000 + bus), 1000 + bus,
                                    "Monitor " + std::to_string(bus)));
        if (name.find("HDMI") != std::string::npos) {
            // Nothing is created at the target, so the bus number can be had only from the text of
            // the link.
            fs::create_symlink("../../../i2c-" + std::to_string(bus), folder / "ddc");
        } else {
            fs::create_directories(folder / ("i2c-" + std::to_string(bus)));
        }
        ++bus;
    }
    return base;
}

void externalServicesWalk(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const fs::path base = buildTree();
    const std::shared_ptr<const Registry> registry =
        std::make_shared<linux_backend::DrmRegistry>(base / "class" / "drm");
    // The slots are installed for the whole process, so the empty set below takes them out again
    // after the loop.
    PrivateAPI::install(linux_backend::ddcSlots(std::make_shared<NullI2C>()));
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto found = AVServiceLocator::externalServices(registry);
        entries = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["external_entries"] = static_cast<double>(entries);
    PrivateAPI::install({});
    // With an error code, remove_all reports a failure there instead of throwing, so the sink is
    // still restored.
    std::error_code ignored;
    fs::remove_all(base, ignored);
    Log::setSink(previousSink);
}
BENCHMARK(externalServicesWalk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
