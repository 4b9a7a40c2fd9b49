#include "platform/log/Log.h"
#include "platform/seam/FileDescriptor.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DefaultsFile.h"
#include "platform/store/FileDefaults.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace glowmere {
namespace {

namespace fs = std::filesystem;

// The settings after the k-th write, every value derived from k, so that a
// file holding parts of two writes cannot pass for either. Sizes change with
// k, and one key is there only after odd writes. No file before the first.
MemoryDefaults::Values stateAfter(std::int64_t k) {
    MemoryDefaults::Values values;
    if (k == 0) {
        return values;
    }
    values["sequence"] = k;
    values["text"] = DefaultsText{
        std::string(static_cast<std::size_t>(k * 37 % 900), static_cast<char>('a' + k % 26))};
    values["data"] =
        fmt::format("[{},{},\"{}\"]", k, k * k, std::string(static_cast<std::size_t>(k % 50), 'x'));
    values["dictionary"] = UserDefaults::Dictionary{{"brightness", static_cast<double>(k) / 1000},
                                                    {"contrast", 1.0 / k}};
    if (k % 2 == 1) {
        values["odd"] = DefaultsText{fmt::format("write {}", k)};
    }
    return values;
}

// Turns the store's values into the state after write k, then writes it.
void writeState(FileDefaults& store, std::int64_t k) {
    const MemoryDefaults::Values target = stateAfter(k);
    for (const auto& [key, value] : stateAfter(k - 1)) {
        if (!target.contains(key)) {
            store.remove(key);
        }
    }
    for (const auto& [key, value] : target) {
        if (const auto* data = std::get_if<std::string>(&value)) {
            store.setData(key, *data);
        } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            store.setInteger(key, *integer);
        } else if (const auto* dictionary = std::get_if<UserDefaults::Dictionary>(&value)) {
            store.setDictionary(key, *dictionary);
        } else {
            store.setText(key, std::get<DefaultsText>(value).value);
        }
    }
    store.flush();
}

// The child: continues from the state on disk and writes the next states one
// flush each until it is killed, reporting every finished write on the pipe.
[[noreturn]] void keepWriting(const fs::path& file, int reports) {
    SystemClock clock;
    FileDefaults store(file, clock);
    std::int64_t k = store.integer("sequence").value_or(0);
    if (store.values() != stateAfter(k)) {
        ::_exit(3);
    }
    for (;;) {
        writeState(store, ++k);
        if (store.hasPendingChanges()) {
            ::_exit(4);
        }
        if (::write(reports, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) {
            ::_exit(5);
        }
    }
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) {
        return fmt::format("killed by signal {}", WTERMSIG(status));
    }
    return fmt::format("exited with {}", WEXITSTATUS(status));
}

std::size_t countNames(const fs::path& folder, std::string_view part) {
    if (!fs::exists(folder)) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(fs::directory_iterator(folder), fs::directory_iterator{},
                      [part](const fs::directory_entry& entry) {
                          return entry.path().filename().string().find(part) != std::string::npos;
                      }));
}

TEST(SettingsCrash, EveryKillLeavesTheLastWholeWriteOrTheOneAfterIt) {
    constexpr int kills = 200;
    const testing::ScratchFolder folder("glowmere-crash");
    const fs::path file = folder.path() / "glowmere" / "defaults.json";
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    // The newest state known to be on disk: every later child starts from it.
    std::int64_t durable = 0;
    int roundsWithAWrite = 0;
    int killedBeforeTheReport = 0;

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            keepWriting(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const FileDescriptor reports(pipeEnds[0]);

        // Most kills come after the child has written once; the others may
        // also land while it opens the file or makes the folder.
        const bool waitForAWrite = random() % 4 != 0;
        std::int64_t reported = durable;
        bool childAnswered = true;
        if (waitForAWrite) {
            childAnswered = ::read(reports.get(), &reported, sizeof reported) ==
                            static_cast<ssize_t>(sizeof reported);
            ++roundsWithAWrite;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childAnswered && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer " << describe(status);
        for (std::int64_t k = 0;
             ::read(reports.get(), &k, sizeof k) == static_cast<ssize_t>(sizeof k);) {
            reported = std::max(reported, k);
        }

        // The file decodes whole, and it is one state the child wrote: every
        // value from the same write.
        std::int64_t found = 0;
        const AtomicFile::ReadResult raw = AtomicFile::read(file);
        if (raw.status != AtomicFile::ReadResult::Status::missing) {
            ASSERT_EQ(raw.status, AtomicFile::ReadResult::Status::read) << raw.error;
            const auto contents = DefaultsFile::decode(raw.bytes);
            ASSERT_TRUE(contents) << raw.bytes;
            EXPECT_TRUE(contents->unreadable.empty());
            const auto sequence = contents->values.find("sequence");
            ASSERT_NE(sequence, contents->values.end());
            found = std::get<std::int64_t>(sequence->second);
            ASSERT_EQ(contents->values, stateAfter(found)) << raw.bytes;
        }
        // Nothing that was reported written is lost; at most the write under
        // way when the kill came is there besides.
        ASSERT_GE(found, reported);
        ASSERT_LE(found, reported + 1);
        killedBeforeTheReport += found == reported + 1 ? 1 : 0;

        // A fresh store reads the same state and keeps the file where it is.
        {
            const Log::ScopedCapture log;
            SystemClock clock;
            const FileDefaults store(file, clock);
            ASSERT_EQ(store.values(), stateAfter(found));
            EXPECT_TRUE(log->entries().empty()) << log->entries().front().text;
        }
        ASSERT_EQ(countNames(file.parent_path(), ".corrupt-"), 0u);
        durable = found;
    }

    // Each round that waited saw at least one write of its own.
    EXPECT_GE(durable, roundsWithAWrite);
    const std::size_t strayTemporaries = countNames(file.parent_path(), ".tmp-");
    std::printf("[ figures  ] %d kills, %lld writes, %d killed between rename and report, "
                "%zu killed before the rename with the temporary file on disk\n",
                kills, static_cast<long long>(durable), killedBeforeTheReport, strayTemporaries);
}

} // namespace
} // namespace glowmere
