/*
 * Tests FileDefaults, a store of typed values in one JSON file: what it reads, when it writes, how
 * it replaces the file and what it does with one it cannot parse. Each fixture test has its own
 * temporary folder, virtual clock and log capture, so file names, write times and messages can be
 * compared exactly. To see what reached the disk, tests read the raw bytes or open a second store
 * on the same file. Where a VirtualLoop acts as the scheduler it runs on the fixture's clock, and
 * writes fall due in virtual time.
 */
#include "platform/log/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/FileDefaults.h"
#include "runtime/VirtualLoop.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace glowmere {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads in binary mode so that byte for byte comparisons hold. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole content. The stream closes on return, so a store opened next sees all the
// bytes. The parent folder must exist already, as nothing here creates it.
void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// stat() follows symbolic links, so a link gives the permissions of its target. The mask drops the
// file type and keeps the permission bits along with setuid, setgid and sticky.
unsigned permissions(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// A directory iterator promises no order, so the names are sorted and tests can rely on an index.
// Folders below this one are listed by name but not entered.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FileDefaultsTest : public ::testing::Test {
protected:
    FileDefaultsTest() {
        // mkdtemp() writes the unique name over the six X characters in place, so it needs a
        // string that can be modified.
        std::string pattern = (fs::temp_directory_path() / "glowmere-defaults-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        file = folder / "defaults.json";
    }
    // Stores are locals of the test bodies, so they are gone, with their last write done, before
    // the folder is removed.
    ~FileDefaultsTest() override { fs::remove_all(folder); }

    // Takes file as it stands at the call; tests that use another path assign it first.
    std::unique_ptr<FileDefaults> open() { return std::make_unique<FileDefaults>(file, clock); }
    // A store whose file writes are recorded at their virtual time.
    std::unique_ptr<FileDefaults> openRecordingWrites() {
        // The hook runs just before the file is replaced, so each recorded time stands for one
        // write. It holds this, so the store must not outlive the fixture.
        return std::make_unique<FileDefaults>(
            file, clock, [this](const fs::path&) { writes.push_back(clock.monotonicNow()); });
    }

    // Starts at midnight UTC and moves only when a test or its loop advances it. After 10 h 30 min
    // a file kept aside is stamped T103000Z.
    VirtualClock clock;
    Log::ScopedCapture log;
    fs::path folder;
    fs::path file;
    std::vector<MonotonicTime> writes;
};

TEST_F(FileDefaultsTest, EveryKindSurvivesAReopenExactly) {
    {
        const auto store = open();
        // Exact bytes of JSON data, including escapes and non-ASCII text.
        store->setData("data", R"({"raw":"vcp(10)\n","model":"Ünïcode \"Q\""})");
        // Empty data has to come back as an empty string, not as absent.
        store->setData("empty data", "");
        store->setInteger("integer", 17);
        store->setInteger("negative", -5);
        // The largest 64-bit integer needs 63 bits and a double holds 53, so a detour through
        // floating point would change it.
        store->setInteger("largest", std::numeric_limits<std::int64_t>::max());
        store->setText("text", "software");
        // Neither 0.1 nor 1/3 has an exact binary form; they compare equal after a reopen only if
        // enough digits are written.
        store->setDictionary("dictionary", {{"brightness", 0.1}, {"contrast", 1.0 / 3.0}});
        store->setText("removed", "gone");
        store->remove("removed");
        store->flush();
    }
    const auto reopened = open();
    EXPECT_EQ(reopened->data("data"), R"({"raw":"vcp(10)\n","model":"Ünïcode \"Q\""})");
    EXPECT_EQ(reopened->data("empty data"), "");
    EXPECT_EQ(reopened->integer("integer"), 17);
    EXPECT_EQ(reopened->integer("negative"), -5);
    EXPECT_EQ(reopened->integer("largest"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened->text("text"), "software");
    EXPECT_EQ(reopened->dictionary("dictionary"),
              (UserDefaults::Dictionary{{"brightness", 0.1}, {"contrast", 1.0 / 3.0}}));
    EXPECT_EQ(reopened->text("removed"), std::nullopt);
    // Kinds stay apart: text is not data, an integer is not a text.
    EXPECT_EQ(reopened->data("text"), std::nullopt);
    EXPECT_EQ(reopened->text("integer"), std::nullopt);
    // Data, empty data, three integers, text and dictionary make seven; the removed key must not
    // be counted.
    EXPECT_EQ(reopened->values().size(), 7u);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(FileDefaultsTest, FileFormatNamesEachValuesKind) {
    {
        const auto store = open();
        store->setInteger("focusInput.16-2-0", 17);
        store->setData("hiddenInputs.16-2-0", "[15]");
        store->flush();
    }
    // Comparing parsed documents ignores spacing and member order. Data is stored as a JSON
    // string, \"[15]\" rather than an array, which lets its exact bytes survive.
    EXPECT_EQ(nlohmann::json::parse(contentOf(file)),
              nlohmann::json::parse(R"({"focusInput.16-2-0": {"integer": 17},
                                        "hiddenInputs.16-2-0": {"data": "[15]"}})"));
}

TEST_F(FileDefaultsTest, UnreadableValuesReadAsAbsentAndStayInTheFileUntilReplacedOrRemoved) {
    // Each entry is valid JSON, so the file as a whole parses and only the single value is
    // unreadable. 18446744073709551615 is one less than 2 to the 64th and does not fit a signed
    // 64-bit integer.
    const std::map<std::string, std::string> unreadable = {
        {"integer as text", R"({"integer": "17"})"},
        {"fractional integer", R"({"integer": 1.5})"},
        {"integer beyond 64 bits", R"({"integer": 18446744073709551615})"},
        {"text as number", R"({"text": 3})"},
        {"data as object", R"({"data": {"a": 1}})"},
        {"unknown kind", R"({"colour": "red"})"},
        {"two kinds", R"({"text": "a", "data": "b"})"},
        {"no kind", R"({})"},
        {"bare value", R"(42)"},
        {"nested", std::string(100, '[') + std::string(100, ']')},
    };
    // The document serves twice: as the file's first content and, after the same three changes, as
    // the content expected at the end.
    nlohmann::json document = {{"good", {{"text", "kept"}}}};
    for (const auto& [key, entry] : unreadable) {
        document[key] = nlohmann::json::parse(entry);
    }
    writeFile(file, document.dump());

    {
        const auto store = open();
        EXPECT_EQ(store->text("good"), "kept");
        // Every key is asked for as each of the four kinds, so a value that is converted instead
        // of refused shows up.
        for (const auto& [key, entry] : unreadable) {
            SCOPED_TRACE(key);
            EXPECT_EQ(store->data(key), std::nullopt);
            EXPECT_EQ(store->integer(key), std::nullopt);
            EXPECT_EQ(store->text(key), std::nullopt);
            EXPECT_EQ(store->dictionary(key), std::nullopt);
        }
        // The three changes add a key, replace an unreadable value and remove another. The
        // remaining unreadable ones have to outlive the rewrite they cause.
        store->setInteger("new", 1);
        store->setInteger("unknown kind", 2);
        store->remove("no kind");
        store->flush();
    }

    document["new"] = {{"integer", 1}};
    document["unknown kind"] = {{"integer", 2}};
    document.erase("no kind");
    EXPECT_EQ(nlohmann::json::parse(contentOf(file)), document);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(FileDefaultsTest, ADictionaryMemberThatIsNotANumberReadsAsAbsentOnItsOwn) {
    writeFile(file, R"({"software.16-2-0": {"dictionary": {"brightness": "x", "contrast": 0.3}},
                        "software.16-3-0": {"dictionary": {"brightness": "high"}},
                        "software.16-4-0": {"dictionary": [0.5]}})");
    const auto store = open();
    // A bad member costs only itself. With no good member left the dictionary is empty but
    // present, whereas an array in its place is no dictionary at all and reads as absent.
    EXPECT_EQ(store->dictionary("software.16-2-0"), (UserDefaults::Dictionary{{"contrast", 0.3}}));
    EXPECT_EQ(store->dictionary("software.16-3-0"), UserDefaults::Dictionary{});
    EXPECT_EQ(store->dictionary("software.16-4-0"), std::nullopt);
}

TEST_F(FileDefaultsTest, MembersTheProgramDoesNotChangeAreWrittenBackByteForByte) {
    // Numbers nlohmann::json would render anew (1e+20, 0.1, 5.0), spacing
    // and escapes of the file's own.
    const std::string kept = R"({
  "beyond 64 bits": {"integer": 99999999999999999999},
  "escaped": {"text":"caf\u00e9"},
  "software.16-2-0": {"dictionary": {"brightness": 1e-1, "contrast": 5E-1,
                       "extra": 99999999999999999999}},
  "unknown": {"colour": [1.50, -0.0, 12345678901234567890123]}
})";
    writeFile(file, kept);
    {
        const auto store = open();
        EXPECT_EQ(store->text("escaped"), "caf\u00e9");
        // Changing an unrelated key forces the whole file to be written again.
        store->setInteger("written", 1);
        store->flush();
    }
    // The check is on text, since parsing would make 1e-1 and 0.1 equal and hide a value that was
    // rendered anew.
    const std::string written = contentOf(file);
    for (const char* member :
         {R"("beyond 64 bits": {"integer": 99999999999999999999})",
          R"("escaped": {"text":"caf\u00e9"})",
          R"("unknown": {"colour": [1.50, -0.0, 12345678901234567890123]})",
          "\"software.16-2-0\": {\"dictionary\": {\"brightness\": 1e-1, \"contrast\": 5E-1,\n"
          "                       \"extra\": 99999999999999999999}}"}) {
        EXPECT_THAT(written, HasSubstr(member));
    }
    EXPECT_THAT(written, HasSubstr("\"written\": {\n    \"integer\": 1\n  }"));

    // A changed value is written anew.
    {
        const auto store = open();
        store->setText("escaped", "tea");
        store->flush();
    }
    // Once changed, the member loses its own spacing and takes the indented form of new values.
    EXPECT_THAT(contentOf(file), HasSubstr("\"escaped\": {\n    \"text\": \"tea\"\n  }"));
}

TEST_F(FileDefaultsTest, FileThatCannotBeParsedIsKeptAsideAndTheStoreStartsEmpty) {
    // An empty file counts as corrupt too, not as a store without values, and so does valid JSON
    // whose top level is not an object.
    const std::vector<std::string> corrupt = {
        R"({"focusInput.16-2-0": {"integer": 17})", // cut off
        "",
        R"(["not", "an", "object"])",
        "{\"text\": {\"text\": \"\xFF\"}}", // not UTF-8
        // Nested far deeper than any settings file: keeping such a member
        // as text once overflowed the stack.
        "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    // The clock is moved once and then stands still, so all five files are kept aside within the
    // same second and need the suffixes -1 to -4 after the first.
    clock.advance(10h + 30min);
    for (std::size_t i = 0; i < corrupt.size(); ++i) {
        SCOPED_TRACE(i);
        // The previous round moved the file away and its store changed nothing, so the path is
        // free and each round has to write its own.
        writeFile(file, corrupt[i]);
        // Clearing here lets the count below stand for this round's single message.
        log->clear();
        // Files kept aside in the same second do not replace each other.
        const std::string aside = i == 0
                                      ? "defaults.json.corrupt-20260101T103000Z"
                                      : fmt::format("defaults.json.corrupt-20260101T103000Z-{}", i);

        const auto store = open();

        EXPECT_TRUE(store->values().empty());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(contentOf(folder / aside), corrupt[i]);
        ASSERT_EQ(log->entries().size(), 1u);
        EXPECT_EQ(log->entries()[0].level, Log::Level::error);
        EXPECT_EQ(log->entries()[0].category, Log::Category::display);
        EXPECT_THAT(log->entries()[0].text, HasSubstr((folder / aside).string()));
    }

    // The next write starts a new file and leaves the ones kept aside alone.
    const auto store = open();
    store->setInteger("integer", 1);
    store->flush();
    EXPECT_EQ(open()->integer("integer"), 1);
    // Five files kept aside plus the new one make six.
    EXPECT_EQ(namesIn(folder).size(), corrupt.size() + 1);
}

// The program's start opens its store before it claims its bus name and
// reads the file on the first use: every value asked for or changed comes
// after the read, and a run that never uses the store (a second start,
// which hands over) leaves the file as it was, a damaged one included.
TEST_F(FileDefaultsTest, AStoreReadOnFirstUseAnswersNothingBeforeTheRead) {
    const std::string before = R"({"kept": {"integer": 1}, "other": {"text": "a"}})";
    // The list covers reads and changes of every kind and a removal. Asking for a value as the
    // wrong kind still has to trigger the read, though the answer is absent.
    const std::vector<std::function<void(FileDefaults&)>> firstUses{
        [](FileDefaults& store) { EXPECT_EQ(store.integer("kept"), 2); },
        [](FileDefaults& store) { EXPECT_EQ(store.text("other"), "b"); },
        [](FileDefaults& store) { EXPECT_EQ(store.data("kept"), std::nullopt); },
        [](FileDefaults& store) { EXPECT_EQ(store.dictionary("kept"), std::nullopt); },
        [](FileDefaults& store) { store.setText("new", "c"); },
        [](FileDefaults& store) { store.setInteger("new", 3); },
        [](FileDefaults& store) { store.setData("new", "[]"); },
        [](FileDefaults& store) {
            store.setDictionary("new", {{"x", 1.0}});
        },
        [](FileDefaults& store) { store.remove("other"); },
    };
    for (std::size_t i = 0; i < firstUses.size(); ++i) {
        SCOPED_TRACE(i);
        writeFile(file, before);
        // The empty hook only fills the place before the reading mode.
        auto store = std::make_unique<FileDefaults>(file, clock, AtomicFile::BeforeReplace{},
                                                    FileDefaults::Reading::onFirstUse);
        // Opening must not have touched the file. It is then overwritten, so an answer of 2 or b
        // proves the read came later, while 1 or a would mean it came too early.
        EXPECT_FALSE(store->wasRead());
        // What the file holds at the first use is what the store reads.
        writeFile(file, R"({"kept": {"integer": 2}, "other": {"text": "b"}})");
        firstUses[i](*store);
        EXPECT_TRUE(store->wasRead());
        // Destroying the store writes out any change the first use made, so the reopened store
        // sees the file after that write.
        store.reset();
        // Every other value stays, whatever the first use changed.
        EXPECT_EQ(open()->integer("kept"), 2);
    }

    for (const std::string& contents : {before, std::string("{\"cut\": ")}) {
        writeFile(file, contents);
        // Closing a store that was never used must neither write the file nor move the cut-off one
        // aside; the single name in the folder shows both.
        FileDefaults(file, clock, {}, FileDefaults::Reading::onFirstUse).close();
        EXPECT_EQ(contentOf(file), contents);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"defaults.json"});
    }
}

TEST_F(FileDefaultsTest, AFifoInThePlaceOfTheFileIsKeptAsideUnread) {
    clock.advance(10h + 30min);
    // Opening a FIFO for reading waits for a writer: the store would never
    // come up.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const auto store = open();
    EXPECT_TRUE(store->values().empty());
    EXPECT_FALSE(fs::exists(file));
    // The FIFO itself was renamed, not copied or read, and that frees the path for a regular file.
    EXPECT_TRUE(fs::is_fifo(folder / "defaults.json.corrupt-20260101T103000Z"));
    ASSERT_EQ(log->entries().size(), 1u);
    EXPECT_THAT(log->entries()[0].text, HasSubstr("is not a regular file but a FIFO"));

    store->setInteger("integer", 1);
    store->flush();
    EXPECT_EQ(open()->integer("integer"), 1);
}

TEST_F(FileDefaultsTest, ASymbolicLinkIsReadThroughAndStaysALinkToTheFileItNames) {
    const fs::path dotfiles = folder / "dotfiles";
    fs::create_directories(dotfiles);
    writeFile(dotfiles / "glowmere.json", R"({"kept": {"text": "here"}})");
    // Two links in a row: defaults.json leads to link, which leads to dotfiles/glowmere.json.
    // Relative targets are resolved from the folder that holds the link.
    fs::create_symlink("dotfiles/glowmere.json", folder / "link");
    fs::create_symlink("link", file);

    {
        const auto store = open();
        EXPECT_EQ(store->text("kept"), "here");
        store->setInteger("integer", 1);
        store->flush();
    }

    // A rename onto the path as given would put a regular file in place of the link, so the write
    // has to go to the end of the chain.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(open()->integer("integer"), 1);
    EXPECT_THAT(contentOf(dotfiles / "glowmere.json"), HasSubstr(R"("integer": 1)"));
    // The file gets mode 0600 from the store's write, whatever mode writeFile() gave it.
    EXPECT_EQ(permissions(dotfiles / "glowmere.json"), 0600u);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(FileDefaultsTest, CreatesItsFolderPrivateAndItsFilePrivate) {
    const fs::path config = folder / "config";
    file = config / "glowmere" / "defaults.json";
    // With a umask of 0 the modes checked below are the ones the store asks for, not ones narrowed
    // by the environment. The umask belongs to the whole process, so it is put back before the
    // checks.
    const mode_t previous = ::umask(0);
    {
        const auto store = open();
        store->setText("text", "a");
        store->flush();
    }
    ::umask(previous);
    EXPECT_EQ(permissions(config), 0700u);
    EXPECT_EQ(permissions(config / "glowmere"), 0700u);
    EXPECT_EQ(permissions(file), 0600u);
    // Nothing but the file is left in the folder.
    EXPECT_THAT(namesIn(config / "glowmere"), ElementsAre("defaults.json"));
}

TEST_F(FileDefaultsTest, CrashBeforeTheRenameLeavesTheOldFileWholeAndReadable) {
    {
        const auto store = open();
        store->setText("mode", "old");
        store->flush();
    }
    const std::string before = contentOf(file);

    // The process dies with the new content complete in the temporary file.
    EXPECT_EXIT(
        {
            FileDefaults store(file, clock, [](const fs::path&) { ::_exit(3); });
            store.setText("mode", "new");
            store.flush();
        },
        ::testing::ExitedWithCode(3), "");

    // The child process shared this folder, so what it left is visible here. It ended by _exit(),
    // which skips destructors: neither a last write by the store nor the removal of the folder
    // took place.
    EXPECT_EQ(contentOf(file), before);
    const auto names = namesIn(folder);
    ASSERT_EQ(names.size(), 2u);
    // The plain name sorts before the longer one that begins with it, so the temporary file is at
    // index 1.
    EXPECT_THAT(names[1], HasSubstr("defaults.json.tmp-"));
    EXPECT_THAT(contentOf(folder / names[1]), HasSubstr("new"));

    // The stray temporary file is ignored; the next write still succeeds.
    const auto store = open();
    EXPECT_EQ(store->text("mode"), "old");
    store->setText("mode", "newer");
    store->flush();
    EXPECT_EQ(open()->text("mode"), "newer");
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(FileDefaultsTest, FailedWriteKeepsTheValuesAndIsRetriedWithTheNextChange) {
    const fs::path blocker = folder / "config";
    // A regular file where a folder is needed makes creating the folder fail with File exists.
    writeFile(blocker, "a file where the folder belongs");
    file = blocker / "glowmere" / "defaults.json";
    VirtualLoop loop(clock);
    const auto store = open();
    store->setScheduler([&loop](Duration delay, std::function<void()> job) {
        loop.postAfter(delay, std::move(job));
    });

    store->setInteger("first", 1);
    store->flush();

    EXPECT_EQ(store->integer("first"), 1);
    // A failed write must leave the change pending; if it were marked as saved, the value would
    // never reach the disk.
    EXPECT_TRUE(store->hasPendingChanges());
    ASSERT_FALSE(log->entries().empty());
    EXPECT_EQ(log->entries().back().level, Log::Level::error);
    EXPECT_EQ(log->entries().back().category, Log::Category::display);
    EXPECT_EQ(log->entries().back().text,
              "Cannot save settings: cannot create folder " + blocker.string() + ": File exists");

    // With the obstacle gone the folders can be created. Only second is changed now, so finding
    // first on disk shows that the retry wrote everything pending.
    fs::remove(blocker);
    clock.advance(1s);
    store->setInteger("second", 2);
    loop.runAll();

    EXPECT_FALSE(store->hasPendingChanges());
    const auto reopened = open();
    EXPECT_EQ(reopened->integer("first"), 1);
    EXPECT_EQ(reopened->integer("second"), 2);
}

TEST_F(FileDefaultsTest, DragOfHundredChangesIsWrittenAtMostOncePer200Milliseconds) {
    VirtualLoop loop(clock);
    const auto store = openRecordingWrites();
    store->setScheduler([&loop](Duration delay, std::function<void()> job) {
        loop.postAfter(delay, std::move(job));
    });
    const MonotonicTime start = clock.monotonicNow();

    for (int step = 0; step < 100; ++step) {
        // Changes come at 0, 10, 20 and so on up to 990 ms, each followed by 10 ms of loop time in
        // which a due write can run.
        store->setDictionary("software.16-2-0", {{"brightness", step / 100.0}, {"contrast", 0.5}});
        loop.runFor(10ms);
    }
    const MonotonicTime lastChange = start + 990ms;
    loop.runAll();

    // The first change at once, then one write per 200 ms until the last
    // change is on disk, no later than 200 ms after it.
    ASSERT_EQ(writes.size(), 6u);
    EXPECT_EQ(writes.front(), start);
    for (std::size_t i = 1; i < writes.size(); ++i) {
        EXPECT_GE(writes[i] - writes[i - 1], FileDefaults::writeInterval) << i;
    }
    EXPECT_LE(writes.back() - lastChange, FileDefaults::writeInterval);
    EXPECT_FALSE(store->hasPendingChanges());
    // The last step is 99 / 100, so the file ends with the newest value and not one from the
    // middle of the drag.
    EXPECT_EQ(open()->dictionary("software.16-2-0"),
              (UserDefaults::Dictionary{{"brightness", 0.99}, {"contrast", 0.5}}));
}

TEST_F(FileDefaultsTest, ChangesWaitForFlushOrTheEndOfTheStoreWithoutAScheduler) {
    // Declared outside the block so that it outlives the store and still holds the late job.
    VirtualLoop loop(clock);
    {
        const auto store = openRecordingWrites();
        store->setText("a", "1");
        // Without a scheduler a change stays in memory, and not even the file is created.
        EXPECT_TRUE(writes.empty());
        EXPECT_FALSE(fs::exists(file));
        store->flush();
        EXPECT_EQ(writes.size(), 1u);

        // A flush is scheduled, then the store goes away before it is due:
        // the store writes on its way out and the late job does nothing.
        store->setScheduler([&loop](Duration delay, std::function<void()> job) {
            loop.postAfter(delay, std::move(job));
        });
        store->setText("b", "2");
        EXPECT_EQ(loop.pendingTimers(), 1u);
    }
    EXPECT_EQ(writes.size(), 2u);
    // Runs the job after its store is gone. It must not reach into the destroyed store, and the
    // unchanged count shows that it writes nothing.
    loop.runAll();
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(open()->text("b"), "2");
}

// An absolute XDG_CONFIG_HOME wins; unset, empty or relative, it gives way to .config under HOME.
// HOME has no further fallback, so without an absolute one there is no path.
TEST(FileDefaultsPath, FollowsTheXdgConfigFolder) {
    struct Case {
        const char* rule;
        std::map<std::string, std::string> environment;
        std::optional<fs::path> path;
    };
    const std::vector<Case> cases = {
        {"config folder",
         {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}},
         "/cfg/glowmere/defaults.json"},
        {"unset", {{"HOME", "/home/u"}}, "/home/u/.config/glowmere/defaults.json"},
        {"empty",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.config/glowmere/defaults.json"},
        {"relative is ignored",
         {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/u"}},
         "/home/u/.config/glowmere/defaults.json"},
        {"no home", {}, std::nullopt},
        {"relative home", {{"HOME", "home"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Takes the place of getenv(): null for a variable that is not set, otherwise a pointer
        // into the case's map, which stays valid throughout the call. An empty value is thus
        // distinct from an unset one.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(FileDefaults::standardPath(lookup), c.path);
    }
}

} // namespace
} // namespace glowmere
