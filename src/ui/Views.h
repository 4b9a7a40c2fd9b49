#pragma once

class QWidget;

namespace glowmere::ui {

// Takes the view out of sight at once and deletes it once control is back
// in the event loop: the view may be running the handler that removed it.
void retire(QWidget* view);

// Shows a view just added to a parent that is already on screen (Qt would
// only do so from the event loop), unless the view was hidden on purpose.
void showInVisibleParent(QWidget* view);

// Makes Tab walk the visible controls under the root in reading order (top
// to bottom, then left to right), whatever order they were made in.
void orderTabsAsShown(QWidget& root);

} // namespace glowmere::ui
