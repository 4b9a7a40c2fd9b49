// The settings file on any text: its decoder, whose result must encode to a
// file that decodes to the same values and the same unreadable members; and
// the store opening such a file in a scratch folder, which must take the
// decoded values or keep the file aside untouched, and which must keep every
// member through its next write. Run it with TMPDIR on a memory file system:
// every write syncs.
#include "FuzzSupport.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DefaultsFile.h"
#include "platform/store/FileDefaults.h"

#include <filesystem>
#include <fstream>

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
    void empty() const {
        for (const auto& entry : fs::directory_iterator(path_)) {
            fs::remove_all(entry.path());
        }
    }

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
    }

    folder().empty();
    const fs::path file = folder().path() / "defaults.json";
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
    VirtualClock clock;
    MemoryDefaults::Values expected = decoded ? decoded->values : MemoryDefaults::Values{};
    {
        FileDefaults store(file, clock);
        fuzz::check(store.values() == expected, "the store holds the file's values");
        if (!decoded) {
            const auto files = filesIn(folder().path());
            fuzz::check(files.size() == 1 && files[0] != file,
                        "a file that cannot be decoded is moved aside");
            fuzz::check(AtomicFile::read(files[0]).bytes == text,
                        "the file kept aside is untouched");
        }
        store.setInteger("fuzz.written", 1);
        store.flush();
        fuzz::check(!store.hasPendingChanges(), "the store can write its file");
    }
    expected.insert_or_assign("fuzz.written", std::int64_t{1});
    FileDefaults reopened(file, clock);
    fuzz::check(reopened.values() == expected, "a write keeps every value");
    DefaultsFile::Unreadable unreadable =
        decoded ? decoded->unreadable : DefaultsFile::Unreadable{};
    unreadable.erase("fuzz.written");
    fuzz::check(DefaultsFile::decode(AtomicFile::read(file).bytes)->unreadable == unreadable,
                "a write keeps every unreadable member");
    return 0;
}
