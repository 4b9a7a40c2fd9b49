#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <memory>
#include <string>

namespace glowmere::linux_backend {

// Owners of the X resources the RandR code holds: each one goes back to Xlib
// through its own release function when the owner goes away.

struct X11DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using X11Display = std::unique_ptr<Display, X11DisplayCloser>;

// Opens a connection to the named display (Xlib's thread support turned on
// first); null when the server cannot be reached.
X11Display openX11Display(const std::string& name);

// Memory that Xlib hands out to be released with XFree (property data, atom
// names).
struct X11Freer {
    void operator()(void* data) const { XFree(data); }
};
template <typename T> using X11Memory = std::unique_ptr<T, X11Freer>;

struct ScreenResourcesFreer {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
using ScreenResources = std::unique_ptr<XRRScreenResources, ScreenResourcesFreer>;

struct OutputInfoFreer {
    void operator()(XRROutputInfo* info) const { XRRFreeOutputInfo(info); }
};
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputInfoFreer>;

struct CrtcInfoFreer {
    void operator()(XRRCrtcInfo* info) const { XRRFreeCrtcInfo(info); }
};
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcInfoFreer>;

struct CrtcGammaFreer {
    void operator()(XRRCrtcGamma* gamma) const { XRRFreeGamma(gamma); }
};
using CrtcGamma = std::unique_ptr<XRRCrtcGamma, CrtcGammaFreer>;

} // namespace glowmere::linux_backend
