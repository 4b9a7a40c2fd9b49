// What a settings file with 10^5 stored scenes (far over the bound the
// program keeps) costs: reading the file and the scenes at the start, and
// one save of another key while the long value is kept in the file as it is.

#include "model/SceneEncoding.h"
#include "model/SceneStore.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "platform/store/FileDefaults.h"
#include "runtime/Clock.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using namespace glowmere;
namespace fs = std::filesystem;

class SilentSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return false; }
    void write(const Log::Entry&) override {}
};

constexpr int storedScenes = 100'000;

// A settings file whose "scenes" hold 10^5 scenes of one display each.
class CrowdedFile {
public:
    CrowdedFile() {
        std::string pattern = (fs::temp_directory_path() / "glowmere-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        file_ = folder_ / "defaults.json";
        std::string scenes = "[";
        for (int index = 0; index < storedScenes; ++index) {
            scenes += R"({"name":"Scene )" + std::to_string(index) +
                      R"(","displays":[{"key":"4268-41050-100","name":"Dell U2720Q",)"
                      R"("brightness":30,"input":17}]},)";
        }
        scenes.back() = ']';
        const nlohmann::json settings = {{"scenes", {{"data", scenes}}},
                                         {"controlMode.4268-41050-100", {{"text", "ddc"}}}};
        std::ofstream(file_) << settings.dump(2);
        bytes_ = fs::file_size(file_);
    }
    ~CrowdedFile() { fs::remove_all(folder_); }
    CrowdedFile(const CrowdedFile&) = delete;
    CrowdedFile& operator=(const CrowdedFile&) = delete;

    const fs::path& file() const { return file_; }
    double megabytes() const { return static_cast<double>(bytes_) / 1e6; }

private:
    fs::path folder_;
    fs::path file_;
    std::uintmax_t bytes_ = 0;
};

// The start's share: the file read into the store, and the scenes read from
// it (read as none, over the bound).
void startWithHundredThousandScenes(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const CrowdedFile crowded;
    SystemClock clock;
    std::size_t read = 0;
    for (auto _ : state) {
        const auto defaults = std::make_shared<FileDefaults>(crowded.file(), clock);
        read = Store::scenes(*defaults).size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["scenes_read"] = static_cast<double>(read);
    state.counters["file_MB"] = crowded.megabytes();
    Log::setSink(previousSink);
}
BENCHMARK(startWithHundredThousandScenes)->UseRealTime()->Unit(benchmark::kMillisecond);

// The file alone, read into the store: the part of the start the scenes'
// bound does not change (every member is kept byte for byte).
void readFileWithHundredThousandScenes(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const CrowdedFile crowded;
    SystemClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::make_shared<FileDefaults>(crowded.file(), clock));
    }
    Log::setSink(previousSink);
}
BENCHMARK(readFileWithHundredThousandScenes)->UseRealTime()->Unit(benchmark::kMillisecond);

// The scenes' share of the start now: counting stops past the bound.
void readHundredThousandScenes(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const CrowdedFile crowded;
    SystemClock clock;
    const auto defaults = std::make_shared<FileDefaults>(crowded.file(), clock);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::scenes(*defaults));
    }
    Log::setSink(previousSink);
}
BENCHMARK(readHundredThousandScenes)->UseRealTime()->Unit(benchmark::kMicrosecond);

// For comparison, what reading the scenes cost before they were counted
// first: the whole list decoded.
void decodeHundredThousandScenes(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const CrowdedFile crowded;
    SystemClock clock;
    const auto defaults = std::make_shared<FileDefaults>(crowded.file(), clock);
    const std::string data = defaults->data("scenes").value_or("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::decodeScenes(data));
    }
    Log::setSink(previousSink);
}
BENCHMARK(decodeHundredThousandScenes)->UseRealTime()->Unit(benchmark::kMillisecond);

// One save (a slider's software brightness) while the crowded value stays in
// the file byte for byte: the whole file is written and synced.
void saveBesideHundredThousandScenes(benchmark::State& state) {
    const auto previousSink = Log::setSink(std::make_shared<SilentSink>());
    const CrowdedFile crowded;
    SystemClock clock;
    const auto defaults = std::make_shared<FileDefaults>(crowded.file(), clock);
    double step = 0;
    for (auto _ : state) {
        step = step >= 1 ? 0 : step + 0.01;
        defaults->setDictionary("software.4268-41050-100",
                                {{"brightness", step}, {"contrast", 0.5}});
        defaults->flush();
    }
    state.counters["file_MB"] = crowded.megabytes();
    Log::setSink(previousSink);
}
BENCHMARK(saveBesideHundredThousandScenes)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
