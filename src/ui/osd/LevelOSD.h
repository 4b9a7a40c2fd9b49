#pragma once

#include "platform/seam/DisplayServices.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <QObject>
#include <map>
#include <memory>
#include <optional>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class LevelPanel;

// The level shown on screen after a step of brightness (a key, a wheel
// notch over the tray icon, `glowmere ctl step`): a LevelPanel at the bottom
// centre of each display that changed, with the level its card shows, fully
// there for 1.5 seconds after the display's last change and then fading. The
// timing runs on the manager's loop. A display whose place on the desktop
// the session does not tell shows none; so does a Wayland session, where a
// window cannot choose its place (said once in the log).
class LevelOSD : public QObject {
    Q_OBJECT

public:
    explicit LevelOSD(DisplayManager& manager);
    ~LevelOSD() override;

    // The display's panel while it shows; null otherwise.
    LevelPanel* panel(DisplayID id) const;

private:
    struct Shown {
        std::unique_ptr<LevelPanel> panel;
        MonotonicTime changedAt{};
        std::uint64_t generation = 0;
    };

    void show(DisplayID id);
    void fade(DisplayID id, std::uint64_t generation);
    // The display's frame in the interface's points; absent when unknown.
    std::optional<QRect> displayFrame(DisplayID id) const;

    DisplayManager& manager_;
    MainLoop& loop_;
    std::map<DisplayID, Shown> shown_;
    bool saidUnplaceable_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Subscription steps_;
};

} // namespace glowmere::ui
