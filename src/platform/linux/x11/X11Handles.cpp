#include "platform/linux/x11/X11Handles.h"

namespace glowmere::linux_backend {

X11Display openX11Display(const std::string& name) {
    // Each connection is used under its own lock, but Xlib also keeps
    // process-wide state (the error handler, the extension hooks) that the
    // event thread and the callers share.
    XInitThreads();
    return X11Display(XOpenDisplay(name.c_str()));
}

} // namespace glowmere::linux_backend
