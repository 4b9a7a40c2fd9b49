/*
 * Backs the in-memory settings of the MemoryDefaults base with one JSON file. Getters and setters
 * first make sure the file has been read; setters then go through the base, whose changed() hook
 * comes back here, marks the store dirty and leads through gather, write and save to AtomicFile.
 * lastWrite_ and flushScheduled_ decide whether a change is written now or joins a later write.
 * mayReplaceFile_, once false, bars every write, and close makes the last attempt without reading
 * the clock.
 */
#include "platform/store/FileDefaults.h"

#include "platform/log/Log.h"
#include "platform/store/XdgPaths.h"
#include "runtime/Utf8.h"

#include <fmt/format.h>

namespace glowmere {

namespace fs = std::filesystem;

namespace {

// "20261218T103000Z".
std::string utcStamp(WallTime time) {
    using namespace std::chrono;
    // Rounding down leaves a time of day that is not negative even before 1970. Fractions of a
    // second are dropped: 10:30:00.9 gives 103000.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

} // namespace

FileDefaults::FileDefaults(fs::path file, Clock& clock, AtomicFile::BeforeReplace beforeReplace,
                           Reading reading)
    : file_(std::move(file)), clock_(clock), beforeReplace_(std::move(beforeReplace)),
      reading_(reading) {
    if (reading == Reading::now) {
        read();
    }
}

void FileDefaults::read() const {
    if (read_) {
        return;
    }
    // Set before loading, so a file that fails to load is not tried, or moved aside, a second
    // time.
    read_ = true;
    const_cast<FileDefaults*>(this)->load();
}

std::optional<std::string> FileDefaults::data(std::string_view key) const {
    read();
    return MemoryDefaults::data(key);
}

std::optional<std::int64_t> FileDefaults::integer(std::string_view key) const {
    read();
    return MemoryDefaults::integer(key);
}

std::optional<std::string> FileDefaults::text(std::string_view key) const {
    read();
    return MemoryDefaults::text(key);
}

std::optional<UserDefaults::Dictionary> FileDefaults::dictionary(std::string_view key) const {
    read();
    return MemoryDefaults::dictionary(key);
}

void FileDefaults::setData(std::string_view key, std::string bytes) {
    // The read has to come before the change, here and in the other setters: a later load would
    // replace all values, the new one included, and a save without it would write a file lacking
    // the members already there.
    read();
    MemoryDefaults::setData(key, std::move(bytes));
}

void FileDefaults::setInteger(std::string_view key, std::int64_t value) {
    read();
    MemoryDefaults::setInteger(key, value);
}

void FileDefaults::setText(std::string_view key, std::string value) {
    read();
    MemoryDefaults::setText(key, std::move(value));
}

void FileDefaults::setDictionary(std::string_view key, Dictionary value) {
    read();
    MemoryDefaults::setDictionary(key, std::move(value));
}

FileDefaults::~FileDefaults() {
    close();
}

std::optional<fs::path> FileDefaults::standardPath(const Environment& environment) {
    if (auto config = XdgPaths::configHome(environment)) {
        return *config / "glowmere" / "defaults.json";
    }
    return std::nullopt;
}

void FileDefaults::load() {
    AtomicFile::ReadResult file = AtomicFile::read(file_);
    switch (file.status) {
    // No file yet is an ordinary empty store: nothing is logged, and the first write may create
    // it.
    case AtomicFile::ReadResult::Status::missing:
        return;
    case AtomicFile::ReadResult::Status::failed:
        keepAside(file.error);
        return;
    case AtomicFile::ReadResult::Status::read:
        break;
    }
    auto contents = DefaultsFile::decode(file.bytes);
    if (!contents) {
        keepAside("not a JSON object");
        return;
    }
    if (reading_ == Reading::onFirstUse) {
        // The moment of such a read is not the store's opening: say when it was.
        Log::display().info("Settings read: {} bytes, {} values", file.bytes.size(),
                            contents->values.size());
    }
    // replaceAll does not call changed(), so a store just loaded is not dirty and reading alone
    // does not rewrite the file.
    replaceAll(std::move(contents->values));
    unreadable_ = std::move(contents->unreadable);
    originals_ = std::move(contents->originals);
}

void FileDefaults::keepAside(const std::string& reason) {
    const auto moved = AtomicFile::moveAside(file_, ".corrupt-" + utcStamp(clock_.wallNow()));
    if (const auto* aside = std::get_if<fs::path>(&moved)) {
        Log::display().error("Settings file {} cannot be read ({}); kept as {}, starting empty",
                             file_.string(), reason, aside->string());
        return;
    }
    // The file still stands at file_, so write and save return early from now on. Changes keep
    // counting as unsaved, and close reports them.
    mayReplaceFile_ = false;
    Log::display().error(
        "Settings file {} cannot be read ({}) nor kept aside ({}); settings are not saved",
        file_.string(), reason, std::get<AtomicFile::Error>(moved).message);
}

void FileDefaults::setScheduler(Scheduler scheduler) {
    scheduler_ = std::move(scheduler);
    // Changes made before there was a scheduler would otherwise wait for the next change or flush.
    if (dirty_) {
        gather();
    }
}

void FileDefaults::remove(std::string_view key) {
    read();
    // A value found unreadable in the file goes as well.
    const auto unreadable = unreadable_.find(key);
    const bool hadUnreadable = unreadable != unreadable_.end();
    if (hadUnreadable) {
        // Erased before the base removes the value, because that calls changed(), which may write
        // the file at once and would put this member back.
        unreadable_.erase(unreadable);
    }
    const bool present = values().contains(key);
    MemoryDefaults::remove(key);
    // The base reports a change only when it held a value. With just an unreadable member gone,
    // the change is reported here, so that the file loses it too.
    if (hadUnreadable && !present) {
        changed();
    }
}

void FileDefaults::flush() {
    if (dirty_ && !closed_) {
        write();
    }
}

void FileDefaults::close() {
    if (closed_) {
        return;
    }
    // Without a scheduler gather returns at once, so later changes stay in memory.
    scheduler_ = {};
    // The clock may be the next thing to go: the last write does not read it.
    if (dirty_) {
        save();
    }
    closed_ = true;
    if (dirty_) {
        // When the file may not be replaced, save returned before trying, so lastFailure_ has
        // nothing to tell.
        const std::string reason =
            mayReplaceFile_ ? lastFailure_ : "the settings file could not be read nor kept aside";
        Log::display().error("{} {} could not be saved: {}", unsavedChanges_,
                             unsavedChanges_ == 1 ? "change" : "changes", reason);
    }
}

void FileDefaults::changed() {
    dirty_ = true;
    // Counts changes, not keys: setting one key twice adds two.
    ++unsavedChanges_;
    gather();
}

void FileDefaults::gather() {
    if (!scheduler_ || flushScheduled_) {
        return;
    }
    const MonotonicTime now = clock_.monotonicNow();
    // The first write has no predecessor and goes out at once. This test also guarantees that
    // lastWrite_ is set for the delay below.
    if (!lastWrite_ || now - *lastWrite_ >= writeInterval) {
        write();
        return;
    }
    flushScheduled_ = true;
    // The delay is what remains of the interval: written at 1000 ms and changed at 1050 ms, the
    // job runs 150 ms later.
    scheduler_(*lastWrite_ + writeInterval - now,
               [this, alive = std::weak_ptr<const bool>(alive_)] {
                   if (alive.expired()) {
                       return;
                   }
                   // Cleared before the flush, and even if nothing is pending by then, so that the
                   // next change can schedule again.
                   flushScheduled_ = false;
                   flush();
               });
}

void FileDefaults::write() {
    if (!mayReplaceFile_) {
        return;
    }
    // Failed attempts count too, so a failing disk is not tried on every change.
    lastWrite_ = clock_.monotonicNow();
    save();
}

void FileDefaults::save() {
    if (!mayReplaceFile_) {
        return;
    }
    const DefaultsFile::Encoded encoded = DefaultsFile::encode(values(), unreadable_, originals_);
    // Keys left out do not keep the store dirty; they are logged again on each save while they
    // remain.
    for (const std::string& key : encoded.leftOut) {
        Log::display().error("Setting {} is not valid UTF-8 and is not saved",
                             decodeUtf8Lossy(key));
    }
    if (const auto error = AtomicFile::write(file_, encoded.text, beforeReplace_)) {
        Log::display().error("Cannot save settings: {}", error->message);
        lastFailure_ = error->message;
        return;
    }
    dirty_ = false;
    unsavedChanges_ = 0;
    // Unreadable members replaced by a value are no longer in the file.
    std::erase_if(unreadable_,
                  [this](const auto& entry) { return values().contains(entry.first); });
}

} // namespace glowmere
