#pragma once

#include "platform/linux/ReconfigurationHub.h"
#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

class RandrEvents;
struct RandrConnection;

// The displays of an X server through RandR. A display is a connected output
// that a CRTC drives, its id the output's XID; an output turned off is not
// online (as after the enable switch), though its id stays valid while it
// stays connected. Output names starting with eDP, LVDS or DSI are built in.
// The numbers come from the output's "EDID" property, the name is the
// EDID's product name, else the output's (such as "DP-1").
//
// Gamma is the ramp of the CRTC that drives the output; an output without
// one has no gamma. Restoring the colour settings puts a linear ramp on
// every CRTC: X keeps no calibrated ramp of its own to return to.
//
// The enable switch reconfigures CRTCs (see RandrLayout); the placement of an
// output turned off is remembered for this object's life. X has no notion of
// how long a change lasts: every option lasts until the server or another
// client changes the screen.
//
// Thread-safe: one lock guards the connection. Reconfiguration callbacks run
// on the event thread, which has a connection of its own; they may call back
// into the object but must not drop the last reference to it (the thread
// cannot join itself).
class RandrDisplays final : public DisplayServices {
public:
    // Opens the named display; null when it cannot be reached or lacks RandR
    // 1.3. Without its second connection the object still works, only
    // without reconfiguration callbacks.
    static std::shared_ptr<RandrDisplays> open(const std::string& displayName);
    ~RandrDisplays() override;
    RandrDisplays(const RandrDisplays&) = delete;
    RandrDisplays& operator=(const RandrDisplays&) = delete;

    std::vector<DisplayID> onlineDisplays() const override;
    bool isBuiltin(DisplayID id) const override;
    std::uint32_t vendorNumber(DisplayID id) const override;
    std::uint32_t modelNumber(DisplayID id) const override;
    std::uint32_t serialNumber(DisplayID id) const override;
    std::optional<std::string> displayName(DisplayID id) const override;
    std::optional<std::string> connectorName(DisplayID id) const override;
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override;
    std::uint32_t gammaTableCapacity(DisplayID id) const override;
    std::optional<GammaTables> readGamma(DisplayID id, std::uint32_t capacity) const override;
    std::int32_t writeGamma(DisplayID id, const GammaTables& tables) override;
    void restoreColorSettings() override;
    // The rectangle of the CRTC that drives the output.
    std::optional<DisplayBounds> bounds(DisplayID id) const override;
    Subscription registerReconfigurationCallback(ReconfigurationCallback callback) override;

private:
    explicit RandrDisplays(std::shared_ptr<RandrConnection> connection);

    std::shared_ptr<RandrConnection> connection_;
    ReconfigurationHub hub_;
    std::unique_ptr<RandrEvents> events_; // goes first, while the hub still lives
};

// The display services of the session's X server ($DISPLAY); null on a
// Wayland session, without $DISPLAY, or when the server cannot be reached.
std::shared_ptr<RandrDisplays> openRandrDisplays();

// The enable switch for configurations begun by RandrDisplays: records the
// change, applied when the configuration completes. Non-zero for another
// kind of configuration or an id that is not one of the screen's outputs.
std::function<std::int32_t(DisplayConfiguration&, DisplayID, bool)> randrConfigureEnabled();

} // namespace glowmere::linux_backend
