#pragma once

#include <cstdint>
#include <optional>

// How far every slider moves, whatever its range: 1 % of it per arrow key,
// 10 % per Page key and 5 % per wheel notch, in whole positions.
namespace glowmere::ui::logic::SliderSteps {

struct Steps {
    int arrow;
    int page;
    int notch;

    bool operator==(const Steps&) const = default;
};

// For a slider of `positions` steps from end to end.
Steps forPositions(int positions);

} // namespace glowmere::ui::logic::SliderSteps

namespace glowmere::ui::logic {

// Which control a wheel scroll goes to. A scroll keeps going to the control
// it began on while its events follow each other closely: the list keeps
// scrolling when a slider passes under the pointer, and a slider that
// was being turned keeps turning. After a pause, the control under the
// pointer takes the next scroll.
class WheelGesture {
public:
    // The events of one scroll come at most this far apart.
    static constexpr std::uint64_t pauseMilliseconds = 300;

    // Whether the control under the pointer (identified by any number but
    // the list's 0) takes the event at the time, in milliseconds of the
    // window system's clock. It records the event either way.
    bool takes(std::uintptr_t control, std::uint64_t timestamp);
    // The list takes every event that reaches it.
    void listScrolled(std::uint64_t timestamp);

private:
    std::uintptr_t owner_ = 0;
    std::optional<std::uint64_t> last_;
};

} // namespace glowmere::ui::logic
