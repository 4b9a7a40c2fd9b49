#pragma once

#include "platform/seam/BrightnessKeySource.h"

#include <memory>
#include <mutex>
#include <optional>

namespace glowmere::sim {

// The brightness keys and pointer of the lab: presses go to the holder of
// the grab on the thread that presses, the pointer is where the lab puts it,
// and another client can be made to hold the keys. Thread-safe.
class SimBrightnessKeys final : public BrightnessKeySource,
                                public std::enable_shared_from_this<SimBrightnessKeys> {
public:
    Grab grab(std::function<void(Key)> handler) override;
    std::optional<Point> pointer() const override;

    // Whether the press reached a grab.
    bool press(Key key);
    void movePointer(std::optional<Point> where);
    // Another client holds the keys: every grab fails.
    void holdElsewhere(bool held);
    bool isGrabbed() const;
    // How many grabs were tried.
    int grabAttempts() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<std::function<void(Key)>> handler_;
    std::optional<Point> pointer_;
    bool heldElsewhere_ = false;
    int attempts_ = 0;
};

} // namespace glowmere::sim
