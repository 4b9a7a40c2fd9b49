// How the settings file absorbs a slider drag: one change every 10 ms for a
// second, gathered into a few atomic writes of a real file.

#include "platform/log/Log.h"
#include "platform/store/FileDefaults.h"
#include "runtime/VirtualLoop.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace glowmere;
namespace fs = std::filesystem;

class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

// The most writes that fall into any 200 ms window [t, t + 200 ms).
std::size_t mostWritesInOneInterval(const std::vector<MonotonicTime>& writes) {
    std::size_t most = 0;
    for (std::size_t first = 0; first < writes.size(); ++first) {
        const auto end = writes[first] + FileDefaults::writeInterval;
        const auto last = std::lower_bound(writes.begin() + static_cast<std::ptrdiff_t>(first),
                                           writes.end(), end);
        most = std::max(most, static_cast<std::size_t>(last - writes.begin()) - first);
    }
    return most;
}

// 100 brightness changes 10 ms apart on the virtual clock, each a setter
// call; the store writes a real file in a temporary folder. Counters: file
// writes per drag, the most writes in one 200 ms window (bound: 1) and the
// shortest gap between two writes.
void dragOfHundredSteps(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    std::string pattern = (fs::temp_directory_path() / "glowmere-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const fs::path file = folder / "glowmere" / "defaults.json";

    std::vector<MonotonicTime> writes;
    for (auto _ : state) {
        VirtualClock clock;
        VirtualLoop loop(clock);
        writes.clear();
        {
            FileDefaults store(file, clock,
                               [&](const fs::path&) { writes.push_back(clock.monotonicNow()); });
            store.setScheduler([&loop](Duration delay, std::function<void()> job) {
                loop.postAfter(delay, std::move(job));
            });
            for (int step = 0; step < 100; ++step) {
                store.setDictionary("software.4268-41050-4242",
                                    {{"brightness", step / 100.0}, {"contrast", 0.5}});
                loop.runFor(std::chrono::milliseconds(10));
            }
            loop.runAll();
        }
    }

    Duration shortestGap = Duration::max();
    for (std::size_t i = 1; i < writes.size(); ++i) {
        shortestGap = std::min(shortestGap, writes[i] - writes[i - 1]);
    }
    state.counters["file_writes"] = static_cast<double>(writes.size());
    state.counters["max_writes_per_200ms"] = static_cast<double>(mostWritesInOneInterval(writes));
    state.counters["shortest_gap_ms"] =
        std::chrono::duration<double, std::milli>(shortestGap).count();
    state.counters["changes_per_write"] = 100.0 / static_cast<double>(writes.size());

    fs::remove_all(folder);
    Log::setSink(previousSink);
}
BENCHMARK(dragOfHundredSteps)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
