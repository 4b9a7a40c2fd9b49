// The log: three categories ("ddc", "display", "ui") and five levels, and the
// sinks that receive its lines (standard error, the journal in the Linux
// backend, a capture for tests). Every layer may log; the log itself
// includes only runtime/.

#pragma once

#include "runtime/PrintableText.h"

#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::Log {

enum class Level { debug, info, notice, error, fault };
enum class Category { ddc, display, ui };

// "debug", "info", "default", "error", "fault".
std::string_view levelName(Level level);
// "ddc", "display", "ui".
std::string_view categoryName(Category category);

struct Entry {
    Level level;
    Category category;
    std::string text;
};

// Where log entries go. Sinks are called from any thread.
class Sink {
public:
    virtual ~Sink() = default;
    // Whether entries of this level are kept; a level no sink keeps is never formatted.
    virtual bool accepts(Level level) const = 0;
    virtual void write(const Entry& entry) = 0;
};

// One line per entry on standard error: level, category, text.
class StandardErrorSink final : public Sink {
public:
    explicit StandardErrorSink(bool showDebug);
    // Debug entries are shown when GLOWMERE_LOG_LEVEL is "debug".
    static std::shared_ptr<StandardErrorSink> fromEnvironment();
    bool accepts(Level level) const override;
    void write(const Entry& entry) override;

private:
    bool showDebug_;
    std::mutex mutex_;
};

// Passes every entry to a sink and those of a level at or above `from` to a
// second one as well: a terminal diagnostic shows its problems on standard
// error while the journal keeps the whole run.
class MirrorSink final : public Sink {
public:
    MirrorSink(std::shared_ptr<Sink> primary, std::shared_ptr<Sink> mirror, Level from);
    bool accepts(Level level) const override;
    void write(const Entry& entry) override;

private:
    const std::shared_ptr<Sink> primary_;
    const std::shared_ptr<Sink> mirror_;
    const Level from_;
};

// Keeps every entry in memory, for tests.
class CaptureSink final : public Sink {
public:
    bool accepts(Level) const override { return true; }
    void write(const Entry& entry) override;

    std::vector<Entry> entries() const;
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    bool contains(Level level, Category category, std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Replaces the active sink; returns the previous one.
std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink);
std::shared_ptr<Sink> sink();

// Captures every entry while it lives, then restores the previous sink.
class ScopedCapture {
public:
    ScopedCapture();
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;
    CaptureSink& operator*() const { return *capture_; }
    CaptureSink* operator->() const { return capture_.get(); }

private:
    std::shared_ptr<CaptureSink> capture_;
    std::shared_ptr<Sink> previous_;
};

class Logger {
public:
    explicit constexpr Logger(Category category) : category_(category) {}

    template <typename... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::debug, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::info, format, std::forward<Args>(args)...);
    }
    // The "default" level.
    template <typename... Args>
    void notice(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::notice, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::error, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void fault(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::fault, format, std::forward<Args>(args)...);
    }

    // Lines carry text from monitors and files: their control characters
    // are written as escapes (printable).
    template <typename... Args>
    void log(Level level, fmt::format_string<Args...> format, Args&&... args) const {
        const auto target = sink();
        if (target && target->accepts(level)) {
            target->write(Entry{level, category_,
                                printable(fmt::format(format, std::forward<Args>(args)...))});
        }
    }

    Category category() const { return category_; }

private:
    Category category_;
};

// DDC/CI traffic and I2C errors.
const Logger& ddc();
// Display discovery, model loading, output switching and input selection.
const Logger& display();
// User-initiated writes and the popover.
const Logger& ui();

} // namespace glowmere::Log
