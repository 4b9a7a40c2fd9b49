// One probe pass over the default lab on a bus without latency, on the real
// clock: how much the pass costs beyond the pacing sleeps the channel asks for
// (the longer waits of a slow monitor included); and the same with the first
// monitor putting its replies up only 80 ms after each request, counting the
// attempts its reads take once the first read has found the wait it needs.
// Then the reply wait's other cases: a monitor that sends one bad checksum
// per pass (against the pacing floor of a clean pass), monitors 250 and
// 400 ms late, and the first read of a slow monitor's model at the next
// start, once its wait was stored.

#include "app/Probe.h"
#include "model/ExternalDisplay.h"
#include "model/Store.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "runtime/Clock.h"
#include "runtime/Task.h"
#include "runtime/VirtualLoop.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <mutex>
#include <ostream>
#include <regex>
#include <sstream>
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
        ++sleeps_;
        real_.sleep(duration);
    }
    Duration requested() const { return Duration(requested_.load()); }
    long sleeps() const { return sleeps_.load(); }
    void reset() {
        requested_ = 0;
        sleeps_ = 0;
    }

private:
    SystemClock real_;
    std::atomic<Duration::rep> requested_{0};
    std::atomic<long> sleeps_{0};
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
        Probe::run(out, lab->services(), clock);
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

// The monitor's replies have the faults until its first reply has been read.
void faultFirstReply(sim::SimMonitor& monitor, const sim::FaultSpec& faults) {
    monitor.setFaults(faults);
    auto reads = std::make_shared<std::atomic<int>>(0);
    monitor.setTransferHook([&monitor, reads](sim::Transfer::Direction direction) {
        if (direction == sim::Transfer::Direction::read && ++*reads == 2) {
            monitor.setFaults({});
        }
    });
}

// The default lab without its drawn faults, so that every pass asks for the
// same pacing.
sim::LabSpec faultlessLab() {
    sim::LabSpec spec = sim::LabFile::defaultLab();
    for (auto& monitor : spec.monitors) {
        monitor.faults = {};
    }
    return spec;
}

// One pass: its wall time in seconds, and the pacing and the sleeps it asked for.
struct Pass {
    double wall = 0;
    double paced = 0;
    long sleeps = 0;
};
Pass timedPass(const PlatformServices& platform, PacingClock& clock, std::ostream& out) {
    clock.reset();
    const auto start = std::chrono::steady_clock::now();
    Probe::run(out, platform, clock);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            std::chrono::duration<double>(clock.requested()).count(), clock.sleeps()};
}

// Passes of the faultless lab, each clean pass followed by one whose first
// reply has a wrong checksum, so that both meet the same load.
void probePassWithOnceGarbledMonitor(benchmark::State& state) {
    PacingClock clock;
    const auto lab = sim::Lab::create(faultlessLab(), clock);
    lab->install();
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    NullBuffer buffer;
    std::ostream out(&buffer);
    Pass clean;
    Pass garbled;
    for (auto _ : state) {
        const Pass cleanPass = timedPass(lab->services(), clock, out);
        faultFirstReply(lab->monitor(0), {.badChecksum = 1});
        const Pass garbledPass = timedPass(lab->services(), clock, out);
        lab->monitor(0).setTransferHook({});
        clean = {clean.wall + cleanPass.wall, cleanPass.paced, cleanPass.sleeps};
        garbled = {garbled.wall + garbledPass.wall, garbledPass.paced, garbledPass.sleeps};
    }
    Log::setSink(previousSink);
    const double passes = static_cast<double>(state.iterations());
    clean.wall /= passes;
    garbled.wall /= passes;
    // The floor: the pacing of a pass in which no monitor misbehaves.
    const double floor = clean.paced;
    // The one retry a damaged reply costs at the protocol's pacing: the pause
    // before the attempt, its two writes and its wait.
    constexpr double retry = 0.030 + 0.010 + 0.050;
    state.counters["floor_s"] = floor;
    state.counters["clean_wall_over_floor"] = clean.wall / floor;
    // What the pass asked for beyond the floor: the retry, if nothing else.
    state.counters["extra_pacing_ms"] = 1000 * (garbled.paced - floor);
    state.counters["extra_sleeps"] = static_cast<double>(garbled.sleeps - clean.sleeps);
    state.counters["pacing_over_floor"] = garbled.paced / floor;
    state.counters["wall_over_pacing"] = garbled.wall / garbled.paced;
    state.counters["wall_over_floor"] = garbled.wall / floor;
    state.counters["wall_over_floor_and_retry"] = garbled.wall / (floor + retry);
    // What each pass spent beyond its pacing, per sleep (the time a sleep
    // overran, the transfers and the code between).
    state.counters["clean_beyond_us_per_sleep"] =
        1e6 * (clean.wall - clean.paced) / static_cast<double>(clean.sleeps);
    state.counters["beyond_us_per_sleep"] =
        1e6 * (garbled.wall - garbled.paced) / static_cast<double>(garbled.sleeps);
}

// Probe passes over the default lab with its first monitor late by the
// argument in milliseconds: whether the report is the clean lab's, and what
// the pass costs beyond the pacing and the waits it asked for.
void probePassWithLateMonitor(benchmark::State& state) {
    const auto delay = std::chrono::milliseconds(state.range(0));
    PacingClock clock;
    std::ostringstream clean;
    {
        const auto lab = sim::Lab::create(sim::LabFile::defaultLab(), clock);
        lab->install();
        const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
        Probe::run(clean, lab->services(), clock);
        Log::setSink(previousSink);
    }
    sim::LabSpec spec = sim::LabFile::defaultLab();
    spec.monitors.front().faults.replyDelay = delay;
    const auto attempts = std::make_shared<AttemptSink>(*spec.monitors.front().name);
    const auto lab = sim::Lab::create(std::move(spec), clock);
    lab->install();
    const auto previousSink = Log::setSink(attempts);
    double wall = 0;
    double paced = 0;
    bool sameReport = true;
    for (auto _ : state) {
        clock.reset();
        attempts->newPass();
        std::ostringstream report;
        const auto start = std::chrono::steady_clock::now();
        Probe::run(report, lab->services(), clock);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        paced += std::chrono::duration<double>(clock.requested()).count();
        sameReport = sameReport && report.str() == clean.str();
    }
    Log::setSink(previousSink);
    const double passes = static_cast<double>(state.iterations());
    state.counters["pacing_s"] = paced / passes;
    state.counters["wall_over_pacing"] = wall / paced;
    state.counters["same_report"] = sameReport ? 1 : 0;
    state.counters["first_read_attempts"] = attempts->firstAttempts() / passes;
    state.counters["attempts_per_later_read"] = attempts->attemptsPerLaterRead();
}

// The attempts of the first request the monitor was sent since its traffic
// was cleared: its reply reads up to the first that was not the null message.
int firstRequestAttempts(const sim::SimMonitor& monitor) {
    int reads = 0;
    for (const auto& transfer : monitor.traffic()) {
        if (transfer.direction == sim::Transfer::Direction::read) {
            ++reads;
            if (transfer.bytes.size() > 1 && transfer.bytes[1] != 0x80) {
                return reads;
            }
        }
    }
    return reads;
}

// A model of a monitor late by the argument in milliseconds is loaded (the
// first start, nothing stored), then a new model of it over the same
// settings (the next start): the attempts of each one's first request.
// Virtual time.
void secondStartFirstRead(benchmark::State& state) {
    VirtualClock clock;
    VirtualLoop loop(clock);
    sim::LabSpec spec = sim::LabFile::defaultLab();
    spec.monitors.resize(1);
    spec.monitors.front().faults.replyDelay = std::chrono::milliseconds(state.range(0));
    const auto lab = sim::Lab::create(std::move(spec), clock);
    lab->install();
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const std::string key = Store::displayKey(*lab->displayServices(), lab->displayID(0));
    const auto start = [&] {
        lab->monitor(0).clearTraffic();
        const auto entries = AVServiceLocator::externalServices(lab->registry());
        const auto display = ExternalDisplay::create(
            lab->displayID(0), entries.at(0), std::nullopt,
            {loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
        spawn(display->load(false));
        loop.runAll();
        return firstRequestAttempts(lab->monitor(0));
    };
    int first = 0;
    int second = 0;
    for (auto _ : state) {
        lab->services().defaults->remove("replyWait." + key);
        lab->services().defaults->remove("capabilities." + key);
        first += start();
        second += start();
    }
    Log::setSink(previousSink);
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_start_attempts"] = first / runs;
    state.counters["second_start_attempts"] = second / runs;
}

BENCHMARK(probePass)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(probePassWithOnceGarbledMonitor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(probePassWithLateMonitor)
    ->Arg(250)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(secondStartFirstRead)->Arg(150)->Arg(250)->Arg(400)->Iterations(3);
BENCHMARK(probePassWithSlowMonitor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
