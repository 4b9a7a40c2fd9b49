// Software dimming and the enable switch on Wayland: one gamma write through
// the wlroots protocol, and one output off/on round trip, against the test
// compositor of the tests and, for the round trip, a headless Mutter.

#include "linux/MutterHeadless.h"
#include "linux/TestCompositor.h"
#include "linux/WaylandTestSupport.h"
#include "model/SoftwareDimmer.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace glowmere;
using namespace glowmere::linux_backend;

// Each benchmark switches or dims an output of a compositor that this process starts. The wlr ones
// share the single connection that wlroots() opens on first use, so the compositor's record of
// writes carries over from one to the next. The Mutter one keeps its compositor but opens a new
// connection on each call. A failed step ends the loop through SkipWithError, so no timing is
// reported for it.
const std::filesystem::path noDrm = "/nonexistent";

// Members are destroyed in reverse order, so this reference to the displays goes before the
// compositor they are connected to.
struct Wlroots {
    std::unique_ptr<testing::TestCompositor> compositor;
    std::shared_ptr<WaylandDisplays> displays;
    DisplayID output = 0;
};

Wlroots& wlroots() {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count. The static makes the setup run once for all of them.
    static Wlroots instance = [] {
        Wlroots made;
        const OutputMode mode{1920, 1080, 60000};
        made.compositor = testing::TestCompositor::start({
            {"DP-1", "Bench", {mode}, 0, true, 0, 0, 0, 0, 1.0, 256},
            {"DP-2", "Bench", {mode}, 0, true, 0, 1920, 0, 0, 1.0, 256},
        });
        made.displays =
            made.compositor ? openWaylandDisplays(noDrm, made.compositor->socket()) : nullptr;
        // Null covers both a compositor that did not start and a connection that failed.
        if (!made.displays) {
            std::fprintf(stderr, "The test compositor could not start\n");
            std::exit(1);
        }
        // The last display has to be DP-2, because wlrWriteGammaReceived counts the writes under
        // that name.
        made.output = made.displays->onlineDisplays().back();
        return made;
    }();
    return instance;
}

// The dimmer's tables at two brightness levels, from the output's identity.
std::array<GammaTables, 2> dimmedPair(Wlroots& bench) {
    const auto base = bench.displays->readGamma(bench.output, 256);
    if (!base) {
        std::fprintf(stderr, "The test compositor's output has no gamma\n");
        std::exit(1);
    }
    return {SoftwareDimmer::dimmed(*base, 0.5, 0.5), SoftwareDimmer::dimmed(*base, 0.55, 0.5)};
}

// What the program spends on one slider step: convert, fill the ramp file,
// send it.
void wlrWriteGamma(benchmark::State& state) {
    Wlroots& bench = wlroots();
    const auto tables = dimmedPair(bench);
    std::size_t which = 0;
    for (auto _ : state) {
        if (bench.displays->writeGamma(bench.output, tables[which]) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        // Alternates between 0 and 1, so consecutive writes carry different tables.
        which ^= 1;
    }
    state.counters["samples"] = 256;
}
// Wall time is used because CPU time would leave out the waits on the compositor.
BENCHMARK(wlrWriteGamma)->UseRealTime();

// The same, until the compositor has read the ramps.
void wlrWriteGammaReceived(benchmark::State& state) {
    Wlroots& bench = wlroots();
    const auto tables = dimmedPair(bench);
    std::size_t which = 0;
    // Earlier runs have left writes in the record, so counting starts from there: with 5 recorded,
    // the first iteration waits for 6.
    std::size_t received = bench.compositor->gammaWrites("DP-2").size();
    for (auto _ : state) {
        if (bench.displays->writeGamma(bench.output, tables[which]) != 0 ||
            !bench.compositor->waitForGammaWrites("DP-2", ++received)) {
            state.SkipWithError("write failed");
            break;
        }
        which ^= 1;
    }
    state.counters["samples"] = 256;
}
BENCHMARK(wlrWriteGammaReceived)->UseRealTime();

void offOn(benchmark::State& state, WaylandDisplays& displays, DisplayID output) {
    for (auto _ : state) {
        // An iteration ends with the output on again. If switching off fails, switching on is not
        // tried.
        if (testing::switchOutput(displays, output, false) != 0 ||
            testing::switchOutput(displays, output, true) != 0) {
            state.SkipWithError("the compositor refused");
            break;
        }
    }
}

void wlrOffOn(benchmark::State& state) {
    Wlroots& bench = wlroots();
    offOn(state, *bench.displays, bench.output);
}
BENCHMARK(wlrOffOn)->UseRealTime();

void mutterOffOn(benchmark::State& state) {
    std::string why;
    static const auto mutter = testing::MutterHeadless::start(why);
    const auto displays =
        mutter ? openWaylandDisplays(noDrm, mutter->waylandSocket(), mutter->busAddress())
               : nullptr;
    if (!displays) {
        state.SkipWithError(("no headless Mutter: " + why).c_str());
        return;
    }
    offOn(state, *displays, displays->onlineDisplays().back());
}
// A fixed count spares the trial runs that would otherwise look for one.
BENCHMARK(mutterOffOn)->UseRealTime()->Iterations(50);

} // namespace

BENCHMARK_MAIN();
