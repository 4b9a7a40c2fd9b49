// Parsing capabilities strings, and how the write worker keeps a monitor
// close behind a slider dragged faster than the bus.

#include "ddc/DDCWorker.h"
#include "ddc/MonitorCapabilities.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "runtime/VirtualLoop.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

using namespace glowmere;

// A realistic capabilities string grown to about 1 KB with further codes.
std::string capabilitiesOfAboutOneKilobyte() {
    std::string text =
        "(prot(monitor)type(LCD)model(U2720Q)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 10 12 "
        "14(01 04 05 06 08 0B) 16 18 1A 52 60(0F 11 1B) 62 8D(01 02) AA(01 02) AC AE B2 B6 C6 "
        "C8 C9 CA(01 02) CC(02 03 04 05 06 07 08 09 0A 0C 0D 14 16 1E) D6(01 04 05) "
        "DC(00 03 05) DF E0 E1 E2(00 1D) F0(00 01) F1 F2 FD";
    for (int code = 0x20; text.size() < 990; ++code) {
        text += fmt::format(" {:02X}(00 01 02 03)", code);
    }
    return text + ")mccs_ver(2.1))";
}

void parseCapabilities(benchmark::State& state) {
    const std::string text = capabilitiesOfAboutOneKilobyte();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MonitorCapabilities::parsing(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["string_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(parseCapabilities);

class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

// 1000 values for one code while the drain is busy writing the first: how
// many channel writes follow the burst, and how long after the last value the
// monitor holds it (bound: two VCP set times, 2 × 60 ms).
void writeBurst(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    SystemClock clock;
    VirtualClock loopClock;
    VirtualLoop loop(loopClock);
    sim::MonitorSpec spec;
    spec.vendor = 1;
    spec.product = 1;
    spec.vcp[0x10] = {true, 0, 1000, 0};
    sim::LabSpec labSpec;
    labSpec.monitors.push_back(spec);
    const auto lab = sim::Lab::create(labSpec, clock);
    lab->install();
    double writesAfter = 0;
    double latency = 0;
    for (auto _ : state) {
        auto channel =
            std::make_unique<DDCChannel>(AVServiceLocator::externalServices(lab->registry()).at(0),
                                         lab->registry(), "bench", clock);
        const auto worker = DDCWorker::create(std::move(channel), "bench", loop);
        lab->monitor(0).clearTraffic();
        std::atomic<bool> busy{false};
        lab->monitor(0).setTransferHook([&busy](sim::Transfer::Direction) { busy = true; });
        worker->write(0x10, 0);
        // The burst starts once the drain is on the bus with the first value.
        while (!busy) {
            std::this_thread::yield();
        }
        for (std::uint16_t value = 1; value <= 1000; ++value) {
            worker->write(0x10, value);
        }
        const auto lastWrite = std::chrono::steady_clock::now();
        worker->waitIdle();
        loop.runUntilIdle();
        // Every channel write sends its set packet twice; a write counts as
        // after the burst when its first packet went out after the last value.
        int writesAfterBurst = 0;
        std::optional<MonotonicTime> landed;
        int packet = 0;
        for (const auto& transfer : lab->monitor(0).traffic()) {
            if (transfer.direction != sim::Transfer::Direction::write) {
                continue;
            }
            const bool firstOfPair = packet++ % 2 == 0;
            if (!firstOfPair || transfer.time < lastWrite) {
                continue;
            }
            ++writesAfterBurst;
            if (!landed && transfer.bytes.size() == 6 && transfer.bytes[3] == (1000 >> 8) &&
                transfer.bytes[4] == (1000 & 0xFF)) {
                landed = transfer.time;
            }
        }
        lab->monitor(0).setTransferHook({});
        writesAfter += writesAfterBurst;
        latency += std::chrono::duration<double>(landed.value_or(lastWrite) - lastWrite).count();
    }
    Log::setSink(previousSink);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["writes_after_burst"] = writesAfter / iterations;
    state.counters["landing_ms"] = 1000 * latency / iterations;
    state.counters["landing_over_bound"] = latency / iterations / 0.120;
}
BENCHMARK(writeBurst)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
