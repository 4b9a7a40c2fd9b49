#pragma once

namespace glowmere::ui::WindowAccessibles {

// Gives readers the program's windows as a reader expects them: the
// application lists the popover while it is shown (a popup window is
// otherwise not among its children, so the popover could be followed by its
// focus but not explored), and a plain top-level window, the settings window
// among them, has the role of a window rather than of a bare pane. Installed
// once, after the QApplication is made (the factories installed last are
// asked first) and before the event loop lets a reader ask.
void install();

} // namespace glowmere::ui::WindowAccessibles
