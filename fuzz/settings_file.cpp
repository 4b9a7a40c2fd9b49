// The settings file on any text. In memory, on every input: its decoder,
// whose result must encode to a file that decodes to the same values and the
// same unreadable members; and the file the store writes after a change,
// whose unchanged members keep their original texts, which must decode to
// every value and every unreadable member. On a share of the inputs, chosen
// by a hash of the whole input, the store itself opens a file holding the
// input in a scratch folder: it must take the decoded values or keep the file
// aside untouched, and must keep every member through its next write. That
// part writes and syncs files, which costs several times the rest: run it
// with TMPDIR on a memory file system.
#include "FuzzSupport.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DefaultsFile.h"
#include "platform/store/FileDefaults.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace glowmere;
namespace fs = std::filesystem;

namespace {

// The scratch folder of this run, made on first use and removed at exit.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "glowmere-fuzz-XXXXXX").string();
        fuzz::check(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const Folder& folder() {
    static const Folder scratch;
    return scratch;
}

std::vector<fs::path> filesIn(const fs::path& path) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(path)) {
        files.push_back(entry.path());
    }
    return files;
}

void checkRoundTrip(const DefaultsFile::Contents& contents) {
    const DefaultsFile::Encoded encoded =
        DefaultsFile::encode(contents.values, contents.unreadable);
    fuzz::check(encoded.leftOut.empty(), "values read from a file can all be written");
    const auto again = DefaultsFile::decode(encoded.text);
    fuzz::check(again.has_value(), "a written file decodes");
    fuzz::check(again->values == contents.values, "a written file keeps every value");
    fuzz::check(again->unreadable == contents.unreadable,
                "a written file keeps every unreadable member");
    fuzz::check(DefaultsFile::encode(again->values, again->unreadable).text == encoded.text,
                "writing is stable");
}

// The key the store is given after opening the file, and what it then holds.
constexpr std::string_view writtenKey = "fuzz.written";

MemoryDefaults::Values afterChange(MemoryDefaults::Values values) {
    values.insert_or_assign(std::string(writtenKey), std::int64_t{1});
    return values;
}

DefaultsFile::Unreadable afterChange(DefaultsFile::Unreadable unreadable) {
    if (const auto replaced = unreadable.find(writtenKey); replaced != unreadable.end()) {
        unreadable.erase(replaced);
    }
    return unreadable;
}

// The file as the store writes it after the change: its values, the
// unreadable members it found and the members' original texts.
void checkWriteBack(const DefaultsFile::Contents& contents) {
    const auto values = afterChange(contents.values);
    const DefaultsFile::Encoded encoded =
        DefaultsFile::encode(values, contents.unreadable, contents.originals);
    fuzz::check(encoded.leftOut.empty(), "a changed file can be written whole");
    const auto again = DefaultsFile::decode(encoded.text);
    fuzz::check(again.has_value(), "a changed file decodes");
    fuzz::check(again->values == values, "a changed file keeps every value");
    fuzz::check(again->unreadable == afterChange(contents.unreadable),
                "a changed file keeps every unreadable member");
}

// The store opening a file that holds the text, changing it and writing it.
void checkStore(std::string_view text, const std::optional<DefaultsFile::Contents>& decoded) {
    const fs::path file = folder().path() / "defaults.json";
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    VirtualClock clock;
    const MemoryDefaults::Values expected = decoded ? decoded->values : MemoryDefaults::Values{};
    std::optional<fs::path> aside;
    {
        FileDefaults store(file, clock);
        fuzz::check(store.values() == expected, "the store holds the file's values");
        if (!decoded) {
            const auto files = filesIn(folder().path());
            fuzz::check(files.size() == 1 && files[0] != file,
                        "a file that cannot be decoded is moved aside");
            fuzz::check(AtomicFile::read(files[0]).bytes == text,
                        "the file kept aside is untouched");
            aside = files[0];
        }
        store.setInteger(writtenKey, 1);
        store.flush();
        fuzz::check(!store.hasPendingChanges(), "the store can write its file");
    }
    const auto written = DefaultsFile::decode(AtomicFile::read(file).bytes);
    fuzz::check(written && written->values == afterChange(expected), "a write keeps every value");
    fuzz::check(written->unreadable ==
                    afterChange(decoded ? decoded->unreadable : DefaultsFile::Unreadable{}),
                "a write keeps every unreadable member");
    fs::remove(file);
    if (aside) {
        fs::remove(*aside);
    }
}

// Opening files costs several times the checks in memory: every fourth input
// or so takes that path.
constexpr std::size_t storeShare = 4;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::discardLog();
    folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const auto decoded = DefaultsFile::decode(text);
    if (decoded) {
        checkRoundTrip(*decoded);
        checkWriteBack(*decoded);
    }
    if (std::hash<std::string_view>{}(text) % storeShare == 0) {
        checkStore(text, decoded);
    }
    return 0;
}
