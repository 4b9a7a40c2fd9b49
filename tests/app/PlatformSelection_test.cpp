/*
 * Checks which settings store PlatformSelection::install hands out for a lab that asks for the
 * settings file, and when that store reaches the disk. The fixture writes the lab file into a
 * scratch folder that also serves as HOME, and keeps the environment as a map that a test can
 * change before it installs. The result is a variant: the active platform with its services, or a
 * text saying why there is none. Destroying the platform ends a run, so the first test scopes it
 * before a second install reads the settings back.
 */
#include "app/PlatformSelection.h"
#include "platform/log/Log.h"
#include "platform/store/FileDefaults.h"
#include "runtime/VirtualLoop.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>

namespace glowmere {
namespace {

namespace fs = std::filesystem;

class PlatformSelectionTest : public ::testing::Test {
protected:
    PlatformSelectionTest() {
        // mkdtemp replaces the X's in place and returns the same buffer, so the pattern has to be
        // a writable string.
        std::string pattern = (fs::temp_directory_path() / "glowmere-selection-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        // The temporary stream closes at the end of this statement, so the lab file is complete
        // before a test installs.
        std::ofstream(folder / "lab.json") << R"({"monitors": [], "settings": "file"})";
        variables = {{"GLOWMERE_PLATFORM", "simulated"},
                     {"GLOWMERE_LAB", (folder / "lab.json").string()},
                     {"HOME", folder.string()}};
    }
    ~PlatformSelectionTest() override { fs::remove_all(folder); }

    PlatformSelection::Result install() {
        return PlatformSelection::install(
            [this](const char* name) -> const char* {
                const auto found = variables.find(name);
                // A name missing from the map gives null, as getenv does; other pointers stay good
                // only while their map entry is unchanged.
                return found == variables.end() ? nullptr : found->second.c_str();
            },
            clock);
    }

    Log::ScopedCapture log;
    VirtualClock clock;
    fs::path folder;
    std::map<std::string, std::string> variables;
};

TEST_F(PlatformSelectionTest, ALabThatAsksForTheSettingsFileKeepsItsSettingsThere) {
    {
        const auto platform = install();
        ASSERT_TRUE(std::holds_alternative<PlatformSelection::ActivePlatform>(platform));
        const auto& defaults =
            std::get<PlatformSelection::ActivePlatform>(platform).services.defaults;
        const auto* file = dynamic_cast<FileDefaults*>(defaults.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->path(), folder / ".config" / "glowmere" / "defaults.json");
        defaults->setText("greeting", "hello");
    }
    // The run's end writes the file; the next run reads it.
    const auto again = install();
    EXPECT_EQ(
        std::get<PlatformSelection::ActivePlatform>(again).services.defaults->text("greeting"),
        "hello");
}

TEST_F(PlatformSelectionTest, TheSettingsFileWritesOnTheMainLoopAndWhenFlushed) {
    const auto platform = install();
    const auto& active = std::get<PlatformSelection::ActivePlatform>(platform);
    ASSERT_NE(active.settings, nullptr);
    ASSERT_NE(active.lab, nullptr);
    VirtualLoop loop(clock);
    active.runTimedWorkOn(loop);
    const fs::path file = folder / ".config" / "glowmere" / "defaults.json";
    const auto written = [&file] {
        std::ifstream stream(file);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };

    // The first change is written at once, the next ones gathered on the loop.
    active.services.defaults->setText("first", "one");
    active.services.defaults->setText("second", "two");
    // The loop has not run yet, so the second change must not be on disk.
    EXPECT_EQ(written().find("two"), std::string::npos);
    loop.runAll();
    EXPECT_NE(written().find("two"), std::string::npos);

    active.services.defaults->setText("third", "three");
    // The loop is not run again, so the third change has to be on disk once the flush returns.
    active.flushSettings();
    EXPECT_NE(written().find("three"), std::string::npos);
}

TEST_F(PlatformSelectionTest, WithoutAHomeTheSettingsFileCannotBeKept) {
    variables.erase("HOME");
    const auto platform = install();
    ASSERT_TRUE(std::holds_alternative<std::string>(platform));
    EXPECT_EQ(
        std::get<std::string>(platform),
        "the lab keeps its settings in the settings file, but there is no HOME to keep it in");
}

} // namespace
} // namespace glowmere
