#pragma once

#include "runtime/Clock.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace glowmere {

// Holds the schedule and the brightness that follows the light for a while:
// an hour, until the next local midnight, or until resumed. While it holds,
// the schedule applies no scene and the light writes no display; when it
// ends, the scene in force is applied and the light followed again. Not
// stored: a new start follows again. Main thread only.
class Pause {
public:
    enum class Length { hour, untilTomorrow, untilResumed };

    Pause(MainLoop& loop, Clock& clock);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    // When the pause ends; absent while nothing is paused, WallTime::max()
    // until resumed.
    Observable<std::optional<WallTime>> until;

    void start(Length length);
    void resume();
    // Whether the pause holds now (one whose time passed while the computer
    // slept or the clock was set ends here).
    bool holds();

    // For the tray and ctl: "Paused until 14:30", "Paused until tomorrow",
    // "Paused until resumed"; empty while nothing is paused.
    std::string describe() const;

private:
    void endAt(WallTime end);

    Length length_ = Length::untilResumed;

    MainLoop& loop_;
    Clock& clock_;
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
};

} // namespace glowmere
