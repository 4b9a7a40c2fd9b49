/*
 * Holds the active log sink and the sinks that print, duplicate or record entries. A Logger takes
 * the sink from sink(), asks accepts() and only then formats the text and calls write(); its
 * shared pointer keeps that sink alive if setSink() replaces it meanwhile. One mutex guards the
 * active pointer, and the printing and capturing sinks each lock their own.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace glowmere::Log {

std::string_view levelName(Level level) {
    switch (level) {
    case Level::debug:
        return "debug";
    case Level::info:
        return "info";
    case Level::notice:
        return "default";
    case Level::error:
        return "error";
    case Level::fault:
        return "fault";
    }
    return "default";
}

std::string_view categoryName(Category category) {
    switch (category) {
    case Category::ddc:
        return "ddc";
    case Category::display:
        return "display";
    case Category::ui:
        return "ui";
    }
    return "display";
}

StandardErrorSink::StandardErrorSink(bool showDebug) : showDebug_(showDebug) {}

std::shared_ptr<StandardErrorSink> StandardErrorSink::fromEnvironment() {
    // Only the exact text "debug" turns debug entries on; an unset variable or "DEBUG" leaves them
    // off.
    const char* level = std::getenv("GLOWMERE_LOG_LEVEL");
    return std::make_shared<StandardErrorSink>(level != nullptr &&
                                               std::strcmp(level, "debug") == 0);
}

bool StandardErrorSink::accepts(Level level) const {
    return level != Level::debug || showDebug_;
}

void StandardErrorSink::write(const Entry& entry) {
    // The line is formatted before the lock and written in one call, so lines from several threads
    // do not mix within this sink.
    const std::string line = fmt::format("[{}] {}: {}\n", levelName(entry.level),
                                         categoryName(entry.category), entry.text);
    const std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

MirrorSink::MirrorSink(std::shared_ptr<Sink> primary, std::shared_ptr<Sink> mirror, Level from)
    : primary_(std::move(primary)), mirror_(std::move(mirror)), from_(from) {}

// True if either sink would keep the entry, which is why write() asks each again: with from_ at
// error, a notice taken by the primary must not reach the mirror. The comparison relies on Level
// being declared in rising order. The primary may be null, the mirror may not.
bool MirrorSink::accepts(Level level) const {
    return (primary_ && primary_->accepts(level)) || (level >= from_ && mirror_->accepts(level));
}

void MirrorSink::write(const Entry& entry) {
    if (primary_ && primary_->accepts(entry.level)) {
        primary_->write(entry);
    }
    if (entry.level >= from_ && mirror_->accepts(entry.level)) {
        mirror_->write(entry);
    }
}

void CaptureSink::write(const Entry& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

// Returns a copy made under the lock, so a caller can go through it while other threads keep
// logging.
std::vector<Entry> CaptureSink::entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CaptureSink::texts() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        texts.push_back(entry.text);
    }
    return texts;
}

// Compares whole texts, not parts: "write failed" does not match an entry "I2C write failed".
bool CaptureSink::contains(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.text == text; });
}

bool CaptureSink::contains(Level level, Category category, std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.level == level && entry.category == category && entry.text == text;
    });
}

void CaptureSink::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold sinkMutex(). The default sink is made on first use and reads the environment then,
// so later changes to the variable do not affect it.
std::shared_ptr<Sink>& activeSink() {
    static std::shared_ptr<Sink> active = StandardErrorSink::fromEnvironment();
    return active;
}

} // namespace

// A null sink is allowed: Logger::log() checks for it and drops the entry.
std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> newSink) {
    const std::lock_guard lock(sinkMutex());
    return std::exchange(activeSink(), std::move(newSink));
}

std::shared_ptr<Sink> sink() {
    const std::lock_guard lock(sinkMutex());
    return activeSink();
}

// capture_ is declared before previous_ and so is initialised first; in the reverse order
// setSink() would be given a pointer not yet constructed.
ScopedCapture::ScopedCapture()
    : capture_(std::make_shared<CaptureSink>()), previous_(setSink(capture_)) {}

// Puts the previous sink back whatever is active now, so captures must end in the reverse order of
// their creation.
ScopedCapture::~ScopedCapture() {
    setSink(previous_);
}

// The logger is built on the first call, so code that runs during static initialisation can use it
// too.
const Logger& ddc() {
    static const Logger logger(Category::ddc);
    return logger;
}

const Logger& display() {
    static const Logger logger(Category::display);
    return logger;
}

const Logger& ui() {
    static const Logger logger(Category::ui);
    return logger;
}

} // namespace glowmere::Log
