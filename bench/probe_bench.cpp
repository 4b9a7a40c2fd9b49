// One probe pass over the default lab on a bus without latency, on the real
// clock: how much the pass costs beyond the pacing sleeps the channel asks for.

#include "app/Probe.h"
#include "platform/Log.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "runtime/Clock.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ostream>
#include <streambuf>

namespace {

using namespace glowmere;

// The real clock, adding up the sleeps requested of it.
class PacingClock final : public Clock {
public:
    WallTime wallNow() const override { return real_.wallNow(); }
    MonotonicTime monotonicNow() const override { return real_.monotonicNow(); }
    void sleep(Duration duration) override {
        requested_ += duration.count();
        real_.sleep(duration);
    }
    Duration requested() const { return Duration(requested_.load()); }
    void reset() { requested_ = 0; }

private:
    SystemClock real_;
    std::atomic<Duration::rep> requested_{0};
};

class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return true; }
    void write(const Log::Entry&) override {}
};

void probePass(benchmark::State& state) {
    PacingClock clock;
    const auto lab = sim::Lab::create(sim::LabFile::defaultLab(), clock);
    lab->install();
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    NullBuffer buffer;
    std::ostream out(&buffer);
    double wall = 0;
    double paced = 0;
    for (auto _ : state) {
        clock.reset();
        const auto start = std::chrono::steady_clock::now();
        Probe::run(out, clock);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        paced += std::chrono::duration<double>(clock.requested()).count();
    }
    Log::setSink(previousSink);
    state.counters["pacing_s"] = paced / static_cast<double>(state.iterations());
    state.counters["wall_over_pacing"] = wall / paced;
}

BENCHMARK(probePass)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
