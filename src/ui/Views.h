#pragma once

class QWidget;

namespace glowmere::ui {

// Takes the view out of sight at once and deletes it once control is back
// in the event loop: the view may be running the handler that removed it.
void retire(QWidget* view);

// Shows a view just added to a parent that is already on screen (Qt would
// only do so from the event loop), unless the view was hidden on purpose.
void showInVisibleParent(QWidget* view);

} // namespace glowmere::ui
