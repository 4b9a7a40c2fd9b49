/*
 * Answers questions about an X server's displays and sets their gamma, each time by asking the
 * server anew instead of caching. Most queries take the connection's lock and go through
 * outputFacts, gamma calls through gammaOf, which finds the CRTC behind an output first. open
 * makes the connection and then starts the event thread that reports into the hub. Enable changes
 * go through a RandrConfiguration that shares the connection.
 */
#include "platform/linux/x11/RandrDisplays.h"

#include "platform/edid/Edid.h"
#include "platform/linux/GammaRamp.h"
#include "platform/linux/x11/RandrConfiguration.h"
#include "platform/linux/x11/RandrConnection.h"
#include "platform/linux/x11/RandrEvents.h"
#include "platform/linux/x11/RandrServer.h"
#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/linux/x11/X11Session.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace glowmere::linux_backend {

namespace {

// RandR 1.3 reads the screen without making the server probe the hardware.
constexpr int requiredMinor = 3;

// What one look at an output gives, under the lock.
struct OutputFacts {
    std::string name;
    // 0 when no CRTC drives the output, that is, when it is turned off or disconnected.
    RandrID crtc = 0;
    // Also absent when the caller did not ask for the EDID.
    std::optional<EdidInfo> edid;
};

// The caller must hold the connection's lock; it is not taken here, so that a method can follow up
// with further requests under the same lock. Absent when the screen resources or the output cannot
// be read.
std::optional<OutputFacts> outputFacts(RandrConnection& connection, DisplayID id, bool withEdid) {
    Display* display = connection.display.get();
    // Xlib's default handler ends the process on an error reply, and an id passed in by a caller
    // may no longer exist on the server.
    const X11ErrorTrap trap(display);
    const ScreenResources resources(XRRGetScreenResourcesCurrent(display, connection.root));
    if (!resources) {
        return std::nullopt;
    }
    const OutputInfo info = randrOutputInfo(display, resources.get(), id);
    if (!info) {
        return std::nullopt;
    }
    OutputFacts facts{std::string(info->name, static_cast<std::size_t>(info->nameLen)),
                      static_cast<RandrID>(info->crtc), std::nullopt};
    // Reading the property costs further requests, so callers that need only the name or the CRTC
    // leave it out.
    if (withEdid) {
        const auto bytes = readOutputEdid(display, id, connection.edid);
        facts.edid = Edid::parse(bytes);
    }
    return facts;
}

// Takes the lock itself, unlike outputFacts and gammaOf, and so must not be called with the lock
// held.
std::optional<EdidInfo> edidOf(RandrConnection& connection, DisplayID id) {
    const std::lock_guard lock(connection.mutex);
    const auto facts = outputFacts(connection, id, true);
    return facts ? facts->edid : std::nullopt;
}

// The CRTC driving the output and its ramp size; absent when there is none.
std::optional<std::pair<RRCrtc, int>> gammaOf(RandrConnection& connection, DisplayID id) {
    // Needs the lock held, as outputFacts does.
    const auto facts = outputFacts(connection, id, false);
    if (!facts || facts->crtc == 0) {
        return std::nullopt;
    }
    const X11ErrorTrap trap(connection.display.get());
    const int size = XRRGetCrtcGammaSize(connection.display.get(), facts->crtc);
    if (size <= 0) {
        return std::nullopt;
    }
    return std::pair<RRCrtc, int>(facts->crtc, size);
}

// The ramps must be of equal length: the allocation is sized by red alone, and the copies of green
// and blue would run past it if they were longer. Null when the allocation fails, which the
// callers check.
CrtcGamma toCrtcGamma(const std::vector<std::uint16_t>& red,
                      const std::vector<std::uint16_t>& green,
                      const std::vector<std::uint16_t>& blue) {
    CrtcGamma gamma(XRRAllocGamma(static_cast<int>(red.size())));
    if (gamma) {
        std::copy(red.begin(), red.end(), gamma->red);
        std::copy(green.begin(), green.end(), gamma->green);
        std::copy(blue.begin(), blue.end(), gamma->blue);
    }
    return gamma;
}

} // namespace

std::shared_ptr<RandrDisplays> RandrDisplays::open(const std::string& displayName) {
    X11Display display = openX11Display(displayName);
    if (!display) {
        Log::display().info("No X server at \"{}\"", displayName);
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Only major version 1 has its minor checked: 1.2 is refused, 1.3 and 2.0 are accepted. The
    // extension is queried first because the version request needs it.
    if (XRRQueryExtension(display.get(), &eventBase, &errorBase) == 0 ||
        XRRQueryVersion(display.get(), &major, &minor) == 0 ||
        (major == 1 && minor < requiredMinor) || major < 1) {
        Log::display().notice("The X server at \"{}\" lacks RandR 1.{}", displayName,
                              requiredMinor);
        return nullptr;
    }
    // False makes the server create the atom if it does not exist yet, so it is usable even before
    // an output has carried the property.
    const Atom edid = XInternAtom(display.get(), RR_PROPERTY_RANDR_EDID, False);
    // Read before display is moved into the connection below. The event thread opens its own
    // connection by this name and so reaches the same server.
    const std::string resolvedName = DisplayString(display.get());
    auto displays = std::shared_ptr<RandrDisplays>(
        new RandrDisplays(std::make_shared<RandrConnection>(std::move(display), edid)));
    // Started only once the object exists, because the thread reports into its hub_. A null result
    // is kept, and the object goes on without notifications.
    displays->events_ = RandrEvents::start(resolvedName, displays->hub_);
    if (!displays->events_) {
        Log::display().error("No RandR notifications from \"{}\": display changes go unnoticed",
                             resolvedName);
    }
    return displays;
}

RandrDisplays::RandrDisplays(std::shared_ptr<RandrConnection> connection)
    : connection_(std::move(connection)) {}

// Defined here, where RandrEvents is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RandrDisplays::~RandrDisplays() = default;

std::vector<DisplayID> RandrDisplays::onlineDisplays() const {
    const std::lock_guard lock(connection_->mutex);
    const X11ErrorTrap trap(connection_->display.get());
    const auto snapshot = readRandrScreen(connection_->display.get(), connection_->root);
    std::vector<DisplayID> ids;
    if (snapshot) {
        for (const RandrOutput& output : snapshot->screen.outputs) {
            // Both tests are needed: a connected output may be turned off, and a CRTC may still be
            // assigned to an output that was unplugged.
            if (output.connected && output.crtc != 0) {
                ids.push_back(output.id);
            }
        }
    }
    return ids;
}

bool RandrDisplays::isBuiltin(DisplayID id) const {
    const std::lock_guard lock(connection_->mutex);
    const auto facts = outputFacts(*connection_, id, false);
    return facts && isBuiltinOutputName(facts->name);
}

// 0 stands for an output that is gone as well as for one without an EDID. The same holds for the
// model and serial numbers below.
std::uint32_t RandrDisplays::vendorNumber(DisplayID id) const {
    const auto edid = edidOf(*connection_, id);
    return edid ? edid->manufacturerID : 0;
}

std::uint32_t RandrDisplays::modelNumber(DisplayID id) const {
    const auto edid = edidOf(*connection_, id);
    return edid ? edid->productCode : 0;
}

std::uint32_t RandrDisplays::serialNumber(DisplayID id) const {
    const auto edid = edidOf(*connection_, id);
    return edid ? Edid::effectiveSerial(*edid) : 0;
}

std::optional<std::string> RandrDisplays::displayName(DisplayID id) const {
    const std::lock_guard lock(connection_->mutex);
    auto facts = outputFacts(*connection_, id, true);
    if (!facts) {
        return std::nullopt;
    }
    // An EDID with an empty product name falls through to the output's own name, so the result is
    // absent only when the output cannot be read.
    if (facts->edid && facts->edid->productName && !facts->edid->productName->empty()) {
        return facts->edid->productName;
    }
    return std::move(facts->name);
}

std::optional<std::string> RandrDisplays::connectorName(DisplayID id) const {
    const std::lock_guard lock(connection_->mutex);
    auto facts = outputFacts(*connection_, id, false);
    return facts ? std::optional<std::string>(std::move(facts->name)) : std::nullopt;
}

std::optional<DisplayBounds> RandrDisplays::bounds(DisplayID id) const {
    const std::lock_guard lock(connection_->mutex);
    const auto facts = outputFacts(*connection_, id, false);
    if (!facts || facts->crtc == 0) {
        return std::nullopt;
    }
    Display* display = connection_->display.get();
    const X11ErrorTrap trap(display);
    // Fetched again because outputFacts has already freed the resources it used.
    const ScreenResources resources(XRRGetScreenResourcesCurrent(display, connection_->root));
    if (!resources) {
        return std::nullopt;
    }
    const CrtcInfo crtc(XRRGetCrtcInfo(display, resources.get(), facts->crtc));
    // The CRTC can be switched off by another client between the two requests; it then has no size
    // and the output no bounds.
    if (!crtc || crtc->width == 0 || crtc->height == 0) {
        return std::nullopt;
    }
    return DisplayBounds{crtc->x, crtc->y, static_cast<int>(crtc->width),
                         static_cast<int>(crtc->height)};
}

std::unique_ptr<DisplayConfiguration> RandrDisplays::beginConfiguration() {
    // The configuration gets only a weak reference, so one left open does not keep the X
    // connection alive.
    return std::make_unique<RandrConfiguration>(connection_);
}

std::uint32_t RandrDisplays::gammaTableCapacity(DisplayID id) const {
    const std::lock_guard lock(connection_->mutex);
    const auto gamma = gammaOf(*connection_, id);
    return gamma ? static_cast<std::uint32_t>(gamma->second) : 0;
}

std::optional<GammaTables> RandrDisplays::readGamma(DisplayID id, std::uint32_t capacity) const {
    const std::lock_guard lock(connection_->mutex);
    const auto gamma = gammaOf(*connection_, id);
    if (!gamma) {
        return std::nullopt;
    }
    Display* display = connection_->display.get();
    const X11ErrorTrap trap(display);
    const CrtcGamma ramps(XRRGetCrtcGamma(display, gamma->first));
    if (!ramps || ramps->size <= 0) {
        return std::nullopt;
    }
    // A smaller capacity cuts the ramp short and does not resample it: with 1024 entries and a
    // capacity of 256, the first 256 come back.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(ramps->size), capacity);
    return GammaTables{gammaFractions({ramps->red, count}), gammaFractions({ramps->green, count}),
                       gammaFractions({ramps->blue, count})};
}

std::int32_t RandrDisplays::writeGamma(DisplayID id, const GammaTables& tables) {
    constexpr std::int32_t badTables = -1;
    constexpr std::int32_t noGamma = -2;
    constexpr std::int32_t refused = -3;
    // Checked before the lock is taken, since no request is needed to turn down empty or unequal
    // tables.
    if (tables.red.empty() || tables.red.size() != tables.green.size() ||
        tables.red.size() != tables.blue.size()) {
        return badTables;
    }
    const std::lock_guard lock(connection_->mutex);
    const auto gamma = gammaOf(*connection_, id);
    if (!gamma) {
        return noGamma;
    }
    const auto size = static_cast<std::size_t>(gamma->second);
    // The tables may have another length than the ramp, so gammaRamp is given the CRTC's size; the
    // server rejects a ramp of any other length.
    const CrtcGamma ramps = toCrtcGamma(gammaRamp(tables.red, size), gammaRamp(tables.green, size),
                                        gammaRamp(tables.blue, size));
    if (!ramps) {
        return refused;
    }
    Display* display = connection_->display.get();
    X11ErrorTrap trap(display);
    XRRSetCrtcGamma(display, gamma->first, ramps.get());
    // The request has no reply, so a refusal arrives later as an error. Without the sync the call
    // would return 0 before the server had answered.
    if (const auto error = trap.sync()) {
        Log::display().error("Gamma of display {} not set: {}", id, error->describe(display));
        return refused;
    }
    return 0;
}

void RandrDisplays::restoreColorSettings() {
    const std::lock_guard lock(connection_->mutex);
    Display* display = connection_->display.get();
    X11ErrorTrap trap(display);
    const ScreenResources resources(XRRGetScreenResourcesCurrent(display, connection_->root));
    if (!resources) {
        return;
    }
    // Goes over the CRTCs and not the outputs, so idle ones are reset too. One without a ramp, or
    // whose ramp cannot be allocated, is passed over and the rest still get theirs.
    for (int index = 0; index < resources->ncrtc; ++index) {
        const RRCrtc crtc = resources->crtcs[index];
        const int size = XRRGetCrtcGammaSize(display, crtc);
        if (size <= 0) {
            continue;
        }
        const auto linear = linearGammaRamp(static_cast<std::size_t>(size));
        if (const CrtcGamma ramps = toCrtcGamma(linear, linear, linear)) {
            XRRSetCrtcGamma(display, crtc, ramps.get());
        }
    }
    // One sync after the loop covers all the requests, which saves a round trip for each CRTC.
    if (const auto error = trap.sync()) {
        Log::display().error("Colour settings not restored: {}", error->describe(display));
    }
}

Subscription RandrDisplays::registerReconfigurationCallback(ReconfigurationCallback callback) {
    return hub_.add(std::move(callback));
}

std::shared_ptr<RandrDisplays> openRandrDisplays() {
    const auto environment = processEnvironment();
    // Tested before the display name, because a Wayland session commonly sets $DISPLAY as well,
    // for Xwayland.
    if (isWaylandSession(environment)) {
        Log::display().info("Wayland session: no X11 display services");
        return nullptr;
    }
    const auto name = x11DisplayName(environment);
    if (!name) {
        return nullptr;
    }
    return RandrDisplays::open(*name);
}

std::function<std::int32_t(DisplayConfiguration&, DisplayID, bool)> randrConfigureEnabled() {
    return [](DisplayConfiguration& configuration, DisplayID id, bool enabled) -> std::int32_t {
        // The switch receives the general interface, so the cast tells whether the configuration
        // came from RandR. The lambda captures nothing and can outlive the RandrDisplays object.
        auto* randr = dynamic_cast<RandrConfiguration*>(&configuration);
        if (randr == nullptr) {
            return static_cast<std::int32_t>(RandrFailure::unknownOutput);
        }
        return randr->setEnabled(id, enabled);
    };
}

} // namespace glowmere::linux_backend
