// The settings store: the user defaults kept in memory (MemoryDefaults, for
// tests and the lab) or in a JSON file under the XDG config folder that is
// replaced atomically and written in gathered batches (FileDefaults, for the
// program). These implement the seam's UserDefaults and include only the seam,
// the log and runtime/; any backend may use them as its store.

#pragma once

#include "platform/store/AtomicFile.h"
#include "platform/store/DefaultsFile.h"
#include "platform/store/MemoryDefaults.h"
#include "runtime/Clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace glowmere {

// The user defaults of the program: kept in memory, saved to a JSON file
// (format in DefaultsFile.h) that is replaced atomically on each write.
//
// Writes are gathered: a change is written at once when the last write was
// at least `writeInterval` ago; otherwise one write is scheduled for when that
// interval has passed, taking every change made until then. `flush` writes
// pending changes at once. Until a scheduler is set, changes wait for `flush`.
// `close` ends the store's writing in the ordered end of the run, while the
// clock and the loop it uses are still there: a last write of what is
// pending and, when that cannot be saved, one line that says how much was
// lost. A store dropped without `close` closes in its destructor.
//
// A file that cannot be read or parsed is moved aside to
// "<name>.corrupt-<UTC time>" and the store starts empty; if it cannot be
// moved either, the store keeps its values in memory only and never replaces
// the file. A failed write is logged and tried again with the next change or
// flush; the values stay in memory. Used from the main thread.
class FileDefaults final : public MemoryDefaults {
public:
    // Runs the job once the delay has passed, on the thread the store is used on.
    using Scheduler = std::function<void(Duration, std::function<void()>)>;
    using Environment = std::function<const char*(const char*)>;

    static constexpr Duration writeInterval = std::chrono::milliseconds(200);

    // When the file is read: at once, or by the first value asked for or
    // changed (the program's start, which claims its bus name before anything
    // needs a setting, so that a large file does not hold the name up).
    // Either way nothing is answered from a store not yet read.
    enum class Reading { now, onFirstUse };

    // The folder and file are created by the first write. `beforeReplace` is
    // called on every write once the temporary file is on disk, just before
    // it replaces the file (tests act out crashes there).
    FileDefaults(std::filesystem::path file, Clock& clock,
                 AtomicFile::BeforeReplace beforeReplace = {}, Reading reading = Reading::now);
    ~FileDefaults() override;
    FileDefaults(const FileDefaults&) = delete;
    FileDefaults& operator=(const FileDefaults&) = delete;

    // $XDG_CONFIG_HOME/glowmere/defaults.json, with $HOME/.config in place of
    // an unset, empty or relative XDG_CONFIG_HOME; absent without an absolute HOME.
    static std::optional<std::filesystem::path> standardPath(const Environment& environment);

    void setScheduler(Scheduler scheduler);

    std::optional<std::string> data(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    std::optional<std::string> text(std::string_view key) const override;
    std::optional<Dictionary> dictionary(std::string_view key) const override;
    void setData(std::string_view key, std::string bytes) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setText(std::string_view key, std::string value) override;
    void setDictionary(std::string_view key, Dictionary value) override;
    void remove(std::string_view key) override;
    void flush() override;
    // Writes what is pending, stops gathering, and logs the changes that
    // could not be saved. Changes made afterwards stay in memory. Once only.
    void close();

    const std::filesystem::path& path() const { return file_; }
    bool hasPendingChanges() const { return dirty_; }
    // Reads the file unless it has been read.
    void read() const;
    bool wasRead() const { return read_; }

private:
    void changed() override;
    void load();
    void keepAside(const std::string& reason);
    void gather();
    void write();
    void save();

    const std::filesystem::path file_;
    Clock& clock_;
    const AtomicFile::BeforeReplace beforeReplace_;
    const Reading reading_;
    Scheduler scheduler_;
    DefaultsFile::Unreadable unreadable_;
    // The members as read, written back as they were while unchanged.
    DefaultsFile::Originals originals_;
    // The file's contents are the store's values: reading them on the first
    // use changes nothing a caller sees, hence in a const member.
    mutable bool read_ = false;
    bool dirty_ = false;
    bool closed_ = false;
    // Changes since the file last held every value, and why the last write failed.
    std::size_t unsavedChanges_ = 0;
    std::string lastFailure_;
    bool flushScheduled_ = false;
    // False when a file that could not be read is still in the way.
    bool mayReplaceFile_ = true;
    std::optional<MonotonicTime> lastWrite_;
    // Scheduled flushes hold it weakly and do nothing once the store is gone.
    const std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace glowmere
