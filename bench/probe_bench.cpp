// One probe pass over the default lab on a bus without latency, on the real
// clock: how much the pass costs beyond the pacing sleeps the channel asks for
// (the longer waits of a slow monitor included); and the same with the first
// monitor putting its replies up only 80 ms after each request, counting the
// attempts its reads take once the first read has found the wait it needs.

#include "app/Probe.h"
#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "runtime/Clock.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <mutex>
#include <ostream>
#include <regex>
#include <streambuf>
#include <utility>
#include <vector>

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

// Counts the attempts of the successful reads of one monitor, from the
// channel's debug lines: those of the first read of each pass (which finds
// the wait the monitor needs) and those of the later ones.
class AttemptSink final : public Log::Sink {
public:
    explicit AttemptSink(std::string label) : label_(std::move(label) + " read 0x") {}
    bool accepts(Log::Level) const override { return true; }
    void write(const Log::Entry& entry) override {
        static const std::regex attempt(", attempt ([0-9]+)$");
        std::smatch found;
        if (!entry.text.starts_with(label_) || !std::regex_search(entry.text, found, attempt)) {
            return;
        }
        const std::lock_guard lock(mutex_);
        const int count = std::stoi(found[1].str());
        if (std::exchange(firstOfPass_, false)) {
            first_ += count;
        } else {
            later_ += count;
            ++laterReads_;
        }
    }
    void newPass() {
        const std::lock_guard lock(mutex_);
        firstOfPass_ = true;
    }
    int firstAttempts() const { return first_; }
    double attemptsPerLaterRead() const { return static_cast<double>(later_) / laterReads_; }

private:
    const std::string label_;
    std::mutex mutex_;
    bool firstOfPass_ = true;
    int first_ = 0;
    int later_ = 0;
    int laterReads_ = 0;
};

void runPasses(benchmark::State& state, sim::LabSpec spec,
               const std::shared_ptr<AttemptSink>& attempts) {
    PacingClock clock;
    const auto lab = sim::Lab::create(std::move(spec), clock);
    lab->install();
    const auto previousSink = Log::setSink(attempts ? std::static_pointer_cast<Log::Sink>(attempts)
                                                    : std::make_shared<SilentSink>());
    NullBuffer buffer;
    std::ostream out(&buffer);
    double wall = 0;
    double paced = 0;
    for (auto _ : state) {
        clock.reset();
        if (attempts) {
            attempts->newPass();
        }
        const auto start = std::chrono::steady_clock::now();
        Probe::run(out, clock);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        paced += std::chrono::duration<double>(clock.requested()).count();
    }
    Log::setSink(previousSink);
    state.counters["pacing_s"] = paced / static_cast<double>(state.iterations());
    state.counters["wall_over_pacing"] = wall / paced;
}

void probePass(benchmark::State& state) {
    runPasses(state, sim::LabFile::defaultLab(), nullptr);
}

void probePassWithSlowMonitor(benchmark::State& state) {
    sim::LabSpec spec = sim::LabFile::defaultLab();
    spec.monitors.front().faults.replyDelay = std::chrono::milliseconds(80);
    const auto attempts = std::make_shared<AttemptSink>(*spec.monitors.front().name);
    runPasses(state, std::move(spec), attempts);
    state.counters["first_read_attempts"] =
        attempts->firstAttempts() / static_cast<double>(state.iterations());
    state.counters["attempts_per_later_read"] = attempts->attemptsPerLaterRead();
}

BENCHMARK(probePass)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(probePassWithSlowMonitor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
