#pragma once

#include "platform/seam/DisplayServices.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <QImage>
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
// the session does not tell shows none. On Wayland, where a window cannot
// choose its place, the panel is drawn into the platform's level overlay
// (a layer-shell surface); a compositor without one (Mutter) shows none
// (said once in the log).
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
        // The panel as drawn for the overlay, at the display's scale.
        QImage picture;
        bool onOverlay = false;
        bool visible = false;
        MonotonicTime changedAt{};
        std::uint64_t generation = 0;
    };

    void show(DisplayID id);
    bool showOnOverlay(DisplayID id, Shown& shown);
    bool showAsWindow(DisplayID id, Shown& shown);
    // False when the overlay could not take the picture.
    bool setOpacity(DisplayID id, Shown& shown, double opacity);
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
