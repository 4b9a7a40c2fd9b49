// A software-dimming step under X: one gamma write at the CRTC's ramp size
// through RandrDisplays, on a private Xvfb. For comparison, the bare
// XRRSetCrtcGamma with the wait for the server's answer.

// Before Xlib, whose macros (None, Bool, Status) would clash with it.
// clang-format off
#include <benchmark/benchmark.h>
// clang-format on

#include "linux/RandrXvfb.h"
#include "platform/linux/x11/RandrDisplays.h"
#include "platform/linux/x11/X11Handles.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace glowmere;
using namespace glowmere::linux_backend;

struct Setup {
    std::unique_ptr<testing::XvfbServer> server;
    std::shared_ptr<RandrDisplays> displays;
    DisplayID output = 0;
    std::uint32_t capacity = 0;
};

Setup& setup() {
    static Setup instance = [] {
        Setup made;
        std::string why;
        made.server = testing::XvfbServer::start(why);
        if (!made.server) {
            std::fprintf(stderr, "Xvfb could not start: %s\n", why.c_str());
            std::exit(1);
        }
        made.displays = RandrDisplays::open(made.server->name());
        if (!made.displays || made.displays->onlineDisplays().empty()) {
            std::fprintf(stderr, "No RandR output on Xvfb\n");
            std::exit(1);
        }
        made.output = made.displays->onlineDisplays().front();
        made.capacity = made.displays->gammaTableCapacity(made.output);
        return made;
    }();
    return instance;
}

GammaTables dimmed(std::uint32_t size, double gain) {
    GammaTables tables;
    for (std::uint32_t index = 0; index < size; ++index) {
        const auto sample = static_cast<float>(gain * index / (size - 1));
        tables.red.push_back(sample);
        tables.green.push_back(sample);
        tables.blue.push_back(sample);
    }
    return tables;
}

// Alternates two dimmed tables so every write changes the ramp.
void writeGamma(benchmark::State& state) {
    Setup& bench = setup();
    const GammaTables tables[2] = {dimmed(bench.capacity, 0.55), dimmed(bench.capacity, 0.6)};
    int which = 0;
    for (auto _ : state) {
        if (bench.displays->writeGamma(bench.output, tables[which]) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        which ^= 1;
    }
    state.counters["samples"] = bench.capacity;
}
BENCHMARK(writeGamma)->UseRealTime();

void bareSetCrtcGamma(benchmark::State& state) {
    Setup& bench = setup();
    const X11Display display = openX11Display(bench.server->name());
    const ScreenResources resources(
        XRRGetScreenResourcesCurrent(display.get(), DefaultRootWindow(display.get())));
    const RRCrtc crtc = resources->crtcs[0];
    const CrtcGamma ramp(XRRAllocGamma(static_cast<int>(bench.capacity)));
    for (int index = 0; index < ramp->size; ++index) {
        ramp->red[index] = ramp->green[index] = ramp->blue[index] =
            static_cast<unsigned short>(index * 0xFFFF / (ramp->size - 1));
    }
    for (auto _ : state) {
        XRRSetCrtcGamma(display.get(), crtc, ramp.get());
        XSync(display.get(), False);
    }
    state.counters["samples"] = bench.capacity;
}
BENCHMARK(bareSetCrtcGamma)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
