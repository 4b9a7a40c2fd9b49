// Scenes and ambient light on the lab: how long a four-display scene takes to
// reach the last monitor compared with one display's own pacing (each monitor
// has its own worker, so they are written in parallel), and how often the
// ambient light writes a monitor over an hour of fluctuating light, at once
// or gradually (the argument: the transition time in milliseconds).

#include "ddc/DDCChannel.h"
#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/SceneBook.h"
#include "manager/Transitions.h"
#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "platform/sim/SimLightSensor.h"
#include "runtime/VirtualLoop.h"
#include "ui/QtMainLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace glowmere;

class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

sim::MonitorSpec monitor(std::uint32_t serial) {
    sim::MonitorSpec spec;
    spec.name = "Bench " + std::to_string(serial);
    spec.vendor = 0x10AC;
    spec.product = 0xA0F5;
    spec.serial = serial;
    spec.capabilities = "(prot(monitor)vcp(10 12 60(0F 11) 62)mccs_ver(2.2))";
    for (const std::uint8_t code : {0x10, 0x12, 0x62}) {
        spec.vcp[code] = {true, 50, 100, 0};
    }
    spec.vcp[0x60] = {true, 0x0F, 2, 0};
    return spec;
}

// Runs Qt's loop until the condition holds.
template <typename Condition> void runUntil(Condition condition) {
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
}

bool holds(sim::Lab& lab, std::size_t index, std::uint16_t value) {
    for (const std::uint8_t code : {0x10, 0x12, 0x62}) {
        if (lab.monitor(index).feature(code)->current != value) {
            return false;
        }
    }
    return true;
}

// The time from applying the scene of brightness, contrast and volume on
// the first `displays` monitors to the last value held by its monitor, on
// the real clock with the protocol's real pacing.
double applySeconds(sim::Lab& lab, DisplayManager& manager, std::size_t displays,
                    std::uint16_t value) {
    for (const auto& model : manager.externals.get()) {
        for (const std::uint8_t code : {0x10, 0x12, 0x62}) {
            model->set(model->feature(code), value);
        }
    }
    runUntil([&] {
        for (std::size_t i = 0; i < lab.monitorCount(); ++i) {
            if (!holds(lab, i, value)) {
                return false;
            }
        }
        return true;
    });
    SceneBook::Selection selection;
    for (std::size_t i = 0; i < displays; ++i) {
        selection[manager.externals.get().at(i)->key] = {
            SceneFeature::brightness, SceneFeature::contrast, SceneFeature::volume};
    }
    manager.scenes().save("Bench", selection);
    const std::uint16_t other = value == 30 ? 70 : 30;
    for (const auto& model : manager.externals.get()) {
        for (const std::uint8_t code : {0x10, 0x12, 0x62}) {
            model->set(model->feature(code), other);
        }
    }
    runUntil([&] {
        for (std::size_t i = 0; i < lab.monitorCount(); ++i) {
            if (!holds(lab, i, other)) {
                return false;
            }
        }
        return true;
    });
    const auto start = std::chrono::steady_clock::now();
    manager.scenes().apply("Bench");
    runUntil([&] {
        for (std::size_t i = 0; i < displays; ++i) {
            if (!holds(lab, i, value)) {
                return false;
            }
        }
        return true;
    });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void fourDisplayScene(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    int argc = 1;
    char name[] = "scenes_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    SystemClock clock;
    ui::QtMainLoop loop(clock);
    sim::LabSpec spec;
    for (std::uint32_t serial = 1; serial <= 4; ++serial) {
        spec.monitors.push_back(monitor(serial));
    }
    const auto lab = sim::Lab::create(spec, clock);
    lab->install();
    const auto manager =
        DisplayManager::create({loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
    runUntil([&] {
        const auto& shown = manager->externals.get();
        return shown.size() == 4 && std::ranges::all_of(shown, [](const auto& model) {
                   return model->loadState.get() == ExternalDisplay::LoadState::ready;
               });
    });
    std::vector<double> ratios;
    double four = 0;
    double one = 0;
    for (auto _ : state) {
        one = applySeconds(*lab, *manager, 1, 40);
        four = applySeconds(*lab, *manager, 4, 60);
        ratios.push_back(four / one);
    }
    std::ranges::sort(ratios);
    state.counters["four_displays_ms"] = four * 1000;
    state.counters["one_display_ms"] = one * 1000;
    state.counters["median_ratio"] = ratios[ratios.size() / 2];
    state.counters["ratio_over_bound"] = ratios[ratios.size() / 2] / 1.1;
    Log::setSink(previousSink);
}
BENCHMARK(fourDisplayScene)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();

// An hour of an office's light in steps of a second: daylight drifting with
// the clouds, sensor noise, a few passers-by shading the sensor and the odd
// reflection, all seeded.
void ambientHour(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const Duration transition = std::chrono::milliseconds(state.range(0));
    // At most one move per 30 seconds, each of one write, or of one per VCP
    // set time over the transition time.
    const double bound =
        120.0 * (transition == Duration::zero() ? 1 : transition / DDCChannel::setTime + 1);
    std::size_t writes = 0;
    for (auto _ : state) {
        VirtualClock clock;
        VirtualLoop loop(clock);
        sim::LabSpec spec;
        spec.monitors.push_back(monitor(1));
        const auto lab = sim::Lab::create(spec, clock);
        const auto sensor = std::make_shared<sim::SimLightSensor>();
        lab->useLightSensor(sensor);
        lab->install();
        const auto manager = DisplayManager::create(
            {loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
        loop.runAll();
        manager->transitions().time = transition;
        AmbientLight& ambient = manager->ambientLight();
        ambient.isOn = true;
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0, 0.04);
        std::uniform_real_distribution<double> chance(0, 1);
        double daylight = 400;
        for (int second = 0; second < 3600; ++second) {
            daylight = std::clamp(daylight * (1 + noise(random)), 80.0, 2500.0);
            double lux = daylight * (1 + noise(random) / 2);
            const double event = chance(random);
            if (event < 0.01) {
                lux *= 0.2;
            } else if (event > 0.995) {
                lux *= 4;
            }
            sensor->setLux(lux);
            loop.runFor(std::chrono::seconds(1));
        }
        loop.runFor(std::chrono::minutes(1));
        writes = 0;
        for (const auto& [code, value] : lab->monitor(0).appliedWrites()) {
            writes += code == 0x10 ? 1 : 0;
        }
        // Each write is sent twice.
        writes /= 2;
    }
    state.counters["writes_per_hour"] = static_cast<double>(writes);
    state.counters["writes_over_bound"] = static_cast<double>(writes) / bound;
    Log::setSink(previousSink);
}
BENCHMARK(ambientHour)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
