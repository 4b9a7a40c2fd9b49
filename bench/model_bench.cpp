// Software dimming and the display manager: the cost of one gamma rewrite,
// of one refresh with eight monitors, and the longest stretch the main loop
// spends in one job while eight monitors load at once.

#include "manager/DisplayManager.h"
#include "model/SoftwareDimmer.h"
#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "runtime/VirtualLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using namespace glowmere;

// Turns every level away and drops any entry, to keep log output out of the timings.
class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

// The serial also goes into the name, so monitors with different serials differ in both. The
// capabilities text announces more codes than the table below fills: 02 and 52, for example,
// appear only in the text.
sim::MonitorSpec monitor(std::uint32_t serial, std::uint32_t gammaCapacity = 1024) {
    sim::MonitorSpec spec;
    spec.name = "Bench " + std::to_string(serial);
    spec.vendor = 0x10AC;
    spec.product = 0xA0F5;
    spec.serial = serial;
    spec.gammaCapacity = gammaCapacity;
    spec.capabilities =
        "(prot(monitor)type(LCD)model(BENCH)cmds(01 02 03 0C E3 F3)vcp(02 04 05 08 10 12 "
        "14(01 04 05 06 08 0B) 16 18 1A 52 60(0F 11 12) 62 8D(01 02) AC AE B6 C6 C8 C9 "
        "D6(01 04 05) DC(00 03 05) DF)mccs_ver(2.1))";
    for (const std::uint8_t code :
         {0x10, 0x12, 0x14, 0x16, 0x18, 0x1A, 0x60, 0x62, 0x8D, 0xD6, 0xDC}) {
        spec.vcp[code] = {true, 1, 100, 0};
    }
    return spec;
}

void applyDimming(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    VirtualClock clock;
    sim::LabSpec spec;
    // The benchmark's argument becomes the gamma capacity, so each run rewrites a table for a
    // monitor of another size.
    spec.monitors.push_back(monitor(1, static_cast<std::uint32_t>(state.range(0))));
    const auto lab = sim::Lab::create(spec, clock);
    lab->install();
    SoftwareDimmer dimmer(lab->displayID(0), "bench", std::make_shared<GammaBaseTables>(),
                          lab->displayServices(), lab->services().defaults);
    // Both values are set ahead of the loop, so the timed part is apply() alone, with the same
    // state each time.
    dimmer.isActive.set(true);
    dimmer.brightness.set(0.5);
    for (auto _ : state) {
        dimmer.apply();
    }
    state.counters["samples"] = static_cast<double>(state.range(0));
    Log::setSink(previousSink);
}
BENCHMARK(applyDimming)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

sim::LabSpec eightMonitors() {
    sim::LabSpec spec;
    // Serials 1 to 8 keep the monitors apart. The built-in display added below comes on top of
    // these eight.
    for (std::uint32_t serial = 1; serial <= 8; ++serial) {
        spec.monitors.push_back(monitor(serial));
    }
    spec.builtIn = sim::BuiltInSpec{0.5F, std::nullopt, std::string("Built-in")};
    return spec;
}

void refreshEightMonitors(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    VirtualClock clock;
    VirtualLoop loop(clock);
    const auto lab = sim::Lab::create(eightMonitors(), clock);
    lab->install();
    const auto manager =
        DisplayManager::create({loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
    // Runs the jobs queued by the creation first, so the loop times a refresh of a manager that
    // has already loaded. Jobs that refresh() posts are not run inside the timed loop.
    loop.runAll();
    for (auto _ : state) {
        manager->refresh();
    }
    Log::setSink(previousSink);
}
BENCHMARK(refreshEightMonitors)->Unit(benchmark::kMicrosecond);

// The virtual loop, timing every job it runs on the real clock.
class TimingLoop final : public MainLoop {
public:
    explicit TimingLoop(VirtualLoop& inner) : inner_(inner) {}
    void post(Job job) override { inner_.post(timed(std::move(job))); }
    // The delay itself is not measured, because timing starts only when the wrapped job runs.
    void postAfter(Duration delay, Job job) override {
        inner_.postAfter(delay, timed(std::move(job)));
    }
    MonotonicTime now() const override { return inner_.now(); }
    Duration longest() const { return longest_; }

protected:
    // Passes each activity on by holding one on the inner loop, so that it too knows of work in
    // progress. The entries are interchangeable, so ending any activity can drop the last one: two
    // begun and one ended leave one held.
    void activityBegan() override {
        const std::lock_guard lock(mutex_);
        activities_.emplace_back(inner_);
    }
    void activityEnded() override {
        const std::lock_guard lock(mutex_);
        activities_.pop_back();
    }

private:
    // The wrapper captures this loop by pointer, so the loop must outlive every job it has handed
    // on.
    Job timed(Job job) {
        return [this, job = std::move(job)] {
            const auto start = std::chrono::steady_clock::now();
            job();
            // Duration is named explicitly because std::max needs both arguments to be of one
            // type, and the clock's difference may have another.
            longest_ = std::max<Duration>(longest_, std::chrono::steady_clock::now() - start);
        };
    }

    VirtualLoop& inner_;
    Duration longest_{};
    std::mutex mutex_;
    std::vector<MainLoop::Activity> activities_;
};

void longestSliceWhileEightLoad(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    Duration longest{};
    for (auto _ : state) {
        // A new clock, loop and lab for each iteration make every load start afresh. The manager
        // is declared last, so it is destroyed before the things it uses.
        VirtualClock clock;
        VirtualLoop inner(clock);
        TimingLoop loop(inner);
        const auto lab = sim::Lab::create(eightMonitors(), clock);
        lab->install();
        // create() is called directly rather than posted, so the timing loop does not see it and
        // it is timed by hand.
        const auto start = std::chrono::steady_clock::now();
        const auto manager = DisplayManager::create(
            {loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
        // The construction's refresh runs as one job of the program's loop too.
        longest = std::max<Duration>(longest, std::chrono::steady_clock::now() - start);
        inner.runAll();
        longest = std::max(longest, loop.longest());
    }
    // This is the longest job of all iterations, not a mean. The benchmark's own time covers whole
    // iterations, setup included.
    state.counters["longest_slice_ms"] = std::chrono::duration<double, std::milli>(longest).count();
    // The bound is 4 ms: a longest job of 3 ms gives 0.75, and a value above 1 means the bound was
    // exceeded.
    state.counters["slice_over_bound"] =
        std::chrono::duration<double, std::milli>(longest).count() / 4.0;
    Log::setSink(previousSink);
}
// A maximum tends to grow with the number of tries, so a fixed count keeps runs comparable.
BENCHMARK(longestSliceWhileEightLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
