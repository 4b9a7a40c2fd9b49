#pragma once

#include "runtime/Observable.h"

#include <QToolButton>

class QMenu;

namespace glowmere {
class SceneBook;
}

namespace glowmere::ui {

// Adds one item per scene to the menu, each applying its scene; the popover's
// header and the tray's context menu share them.
void addSceneItems(QMenu& menu, SceneBook& scenes);
// The menu with only the scenes' items.
void fillScenesMenu(QMenu& menu, SceneBook& scenes);

// The popover header's "Scenes" menu button, shown while there are scenes.
class ScenesButton : public QToolButton {
    Q_OBJECT

public:
    explicit ScenesButton(SceneBook& scenes, QWidget* parent = nullptr);

    QMenu& scenesMenu() const { return *menu_; }

private:
    SceneBook& scenes_;
    QMenu* menu_;
    Subscription changed_;
};

} // namespace glowmere::ui
