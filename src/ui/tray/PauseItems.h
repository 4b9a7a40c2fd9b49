#pragma once

class QMenu;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

// The tray menu's pause of the schedule and the light-following, while there
// is something to pause (schedule entries, or the light followed): "Pause for
// an Hour", "Pause until Tomorrow", "Pause until Resumed"; while paused, the
// pause's end and "Resume Schedule and Ambient Light".
void addPauseItems(QMenu& menu, DisplayManager& manager);

} // namespace glowmere::ui
