/*
 * Reads the X server's RandR state into the plain structures that planEnabled works on, and sends
 * the resulting plan back as requests. readRandrScreen returns Xlib's resources beside the decoded
 * screen because applyRandrPlan passes them with each CRTC request, and the server checks their
 * configuration timestamp. A plan therefore belongs with the snapshot it was made from. Protocol
 * errors reach Xlib's error handler and not the return values, so applyRandrPlan sets its own
 * X11ErrorTrap, while readRandrScreen relies on its caller's.
 */
#include "platform/linux/x11/RandrServer.h"

#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/log/Log.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cmath>

namespace glowmere::linux_backend {

// Rotations are cast between RandrRotation and Xlib's type without translation, in both
// directions, so the bits have to agree.
static_assert(RandrRotation::normal == RR_Rotate_0 && RandrRotation::left == RR_Rotate_90 &&
              RandrRotation::inverted == RR_Rotate_180 && RandrRotation::right == RR_Rotate_270);

namespace {

// Xlib's ids are unsigned long, wider than RandrID on 64-bit Linux, so the list is converted item
// by item and cannot be copied as raw memory.
template <typename T> std::vector<RandrID> ids(const T* items, int count) {
    std::vector<RandrID> result;
    for (int index = 0; index < count; ++index) {
        result.push_back(static_cast<RandrID>(items[index]));
    }
    return result;
}

// The screen's pixel size comes from the root window, which the server
// resizes with the screen; the millimetres keep the density Xlib saw when
// the connection opened.
void readScreenSize(Display* display, Window root, RandrScreen& screen) {
    Window rootReturn = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(display, root, &rootReturn, &x, &y, &width, &height, &border, &depth) != 0) {
        screen.width = static_cast<std::int32_t>(width);
        screen.height = static_cast<std::int32_t>(height);
    }
    const int number = DefaultScreen(display);
    // With 1920 pixels and 508 mm cached, a root window now 3840 wide gives 1016 mm. A cached size
    // of 0 gives 0 mm, for which toMillimetres() later falls back to its default density.
    const auto scale = [](std::int32_t pixels, int cachedMillimetres, int cachedPixels) {
        return cachedPixels > 0
                   ? static_cast<std::int32_t>(std::lround(static_cast<double>(pixels) *
                                                           cachedMillimetres / cachedPixels))
                   : 0;
    };
    screen.mmWidth =
        scale(screen.width, DisplayWidthMM(display, number), DisplayWidth(display, number));
    screen.mmHeight =
        scale(screen.height, DisplayHeightMM(display, number), DisplayHeight(display, number));
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    // If this fails the limits stay 0, and planEnabled then answers screenTooLarge for a changing
    // plan that leaves something shown.
    if (XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight) != 0) {
        screen.minWidth = minWidth;
        screen.minHeight = minHeight;
        screen.maxWidth = maxWidth;
        screen.maxHeight = maxHeight;
    }
}

std::optional<RandrFailure> setCrtc(Display* display, XRRScreenResources* resources,
                                    const RandrCrtcSetting& setting) {
    std::vector<RROutput> outputs(setting.outputs.begin(), setting.outputs.end());
    // This request waits for a reply, and the server can refuse it through the status without
    // raising a protocol error, for instance when the configuration timestamp in resources is out
    // of date.
    const Status status = XRRSetCrtcConfig(
        display, resources, setting.crtc, CurrentTime, setting.x, setting.y,
        setting.mode == 0 ? None : setting.mode, static_cast<Rotation>(setting.rotation),
        outputs.empty() ? nullptr : outputs.data(), static_cast<int>(outputs.size()));
    if (status != RRSetConfigSuccess) {
        Log::display().error("RandR refused CRTC {} (mode {}, {} outputs): status {}", setting.crtc,
                             setting.mode, outputs.size(), status);
        return RandrFailure::serverRefused;
    }
    return std::nullopt;
}

} // namespace

std::optional<RandrSnapshot> readRandrScreen(Display* display, Window root) {
    ScreenResources resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) {
        return std::nullopt;
    }
    RandrScreen screen;
    readScreenSize(display, root, screen);
    for (int index = 0; index < resources->nmode; ++index) {
        const XRRModeInfo& mode = resources->modes[index];
        screen.modes.push_back(RandrMode{static_cast<RandrID>(mode.id), mode.width, mode.height});
    }
    for (int index = 0; index < resources->ncrtc; ++index) {
        const RRCrtc id = resources->crtcs[index];
        const CrtcInfo info(XRRGetCrtcInfo(display, resources.get(), id));
        // A CRTC that cannot be read is left out and the rest is still reported. An output may
        // then name a CRTC for which RandrScreen::crtc() returns null.
        if (!info) {
            continue;
        }
        screen.crtcs.push_back(RandrCrtc{static_cast<RandrID>(id), static_cast<RandrID>(info->mode),
                                         info->x, info->y, info->width, info->height,
                                         static_cast<std::uint16_t>(info->rotation),
                                         ids(info->outputs, info->noutput)});
    }
    for (int index = 0; index < resources->noutput; ++index) {
        const RROutput id = resources->outputs[index];
        const OutputInfo info(XRRGetOutputInfo(display, resources.get(), id));
        if (!info) {
            continue;
        }
        // The name is copied by its stated length. An output whose connection state is unknown
        // counts as not connected, so turnOn() will not light it.
        screen.outputs.push_back(
            RandrOutput{static_cast<RandrID>(id),
                        std::string(info->name, static_cast<std::size_t>(info->nameLen)),
                        info->connection == RR_Connected, static_cast<RandrID>(info->crtc),
                        ids(info->crtcs, info->ncrtc), ids(info->modes, info->nmode)});
    }
    return RandrSnapshot{std::move(resources), std::move(screen)};
}

OutputInfo randrOutputInfo(Display* display, XRRScreenResources* resources, RandrID output) {
    // Asking the server about an id it does not know raises a protocol error, so the id is first
    // looked up in the list already at hand.
    const RROutput* begin = resources->outputs;
    const RROutput* end = begin + resources->noutput;
    if (std::find(begin, end, static_cast<RROutput>(output)) == end) {
        return nullptr;
    }
    return OutputInfo(XRRGetOutputInfo(display, resources, output));
}

std::vector<std::uint8_t> readOutputEdid(Display* display, RandrID output, Atom edid) {
    if (edid == None) {
        return {};
    }
    // 256 bytes (in 32-bit units) hold the base block and one extension.
    constexpr long length = 64;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XRRGetOutputProperty(display, output, edid, 0, length, False, False, AnyPropertyType, &type,
                             &format, &count, &remaining, &data);
    // Takes over the buffer Xlib allocated before the checks below, so that the early return
    // releases it too.
    const X11Memory<unsigned char> owned(data);
    // A missing property still comes back as Success, but with type None, which the type test
    // catches. Format 8 makes count a number of bytes, as the copy below needs.
    if (status != Success || data == nullptr || type != XA_INTEGER || format != 8) {
        return {};
    }
    return std::vector<std::uint8_t>(data, data + count);
}

std::optional<RandrFailure> applyRandrPlan(Display* display, Window root,
                                           const RandrSnapshot& snapshot, const RandrPlan& plan) {
    X11ErrorTrap trap(display);
    XGrabServer(display);
    std::optional<RandrFailure> failure;
    // The order matters: the server rejects a screen size that would cut off a lit CRTC, and a
    // CRTC that reaches beyond the screen. CRTCs are therefore released first, the screen is
    // resized next and outputs are lit last.
    for (const RandrCrtcSetting& setting : plan.release) {
        failure = setCrtc(display, snapshot.resources.get(), setting);
        if (failure) {
            // Breaks out instead of returning, because XUngrabServer below must run; until then
            // other clients' requests are held up.
            break;
        }
    }
    if (!failure && plan.size) {
        // Has no reply, so an error from it shows only in the trap's sync() below.
        XRRSetScreenSize(display, root, plan.size->width, plan.size->height, plan.size->mmWidth,
                         plan.size->mmHeight);
    }
    if (!failure) {
        for (const RandrCrtcSetting& setting : plan.engage) {
            failure = setCrtc(display, snapshot.resources.get(), setting);
            if (failure) {
                break;
            }
        }
    }
    XUngrabServer(display);
    // A protocol error takes precedence over a refusal recorded in failure. In both cases,
    // requests that were already carried out stay in effect.
    if (const auto error = trap.sync()) {
        Log::display().error("RandR configuration failed: {}", error->describe(display));
        return RandrFailure::protocolError;
    }
    return failure;
}

} // namespace glowmere::linux_backend
