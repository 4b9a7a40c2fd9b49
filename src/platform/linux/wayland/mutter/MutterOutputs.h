#pragma once

#include "platform/linux/EventThread.h"
#include "platform/linux/session/SdBus.h"
#include "platform/linux/wayland/CompositorOutputs.h"
#include "platform/linux/wayland/mutter/MutterDisplayState.h"
#include "runtime/ConcurrentSignal.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// The outputs of GNOME's Mutter through org.gnome.Mutter.DisplayConfig on
// the session bus. The heads are GetCurrentState's monitors, enabled while a
// logical monitor shows them. A configuration is one ApplyMonitorsConfig
// with the method "temporary" (1): Mutter keeps it until the session ends or
// the layout changes again and never stores it, so a crash leaves the
// user's saved layout as it was. A monitor turned off leaves its logical
// monitor; one turned on gets a logical monitor of its own at its
// remembered place. Mutter wants the layout to start at 0,0: when the
// monitor turned off was there, the others move by the same amount to keep
// it so, and move back when it comes on again. A configuration refused because it was based on
// stale state is cancelled; any other refusal failed.
//
// Gamma goes through GetCrtcGamma and SetCrtcGamma on the CRTC that
// GetResources names for the monitor's output; a monitor without one (such
// as a virtual monitor) has no gamma. Resetting writes the identity on every
// such CRTC, as Mutter has no call that hands its own ramps back.
//
// MonitorsChanged, read on an event thread of this object's, re-reads the
// state and reaches the change handlers there. Thread-safe: one lock guards
// the bus connection.
class MutterOutputs final : public CompositorOutputs {
public:
    // Connects to the session bus at `address` (the user's session bus when
    // none is given) and reads the state; null when no Mutter answers there.
    static std::unique_ptr<MutterOutputs> open(const std::optional<std::string>& address);
    ~MutterOutputs() override;
    MutterOutputs(const MutterOutputs&) = delete;
    MutterOutputs& operator=(const MutterOutputs&) = delete;

    std::string family() const override { return "Mutter"; }
    State state() const override;
    Result apply(const std::vector<OutputSwitch>& switches, std::uint64_t generation) override;
    std::uint32_t gammaSize(const std::string& connector) const override;
    std::optional<Ramps> readGamma(const std::string& connector) const override;
    std::int32_t writeGamma(const std::string& connector, const Ramps& ramps) override;
    void resetGamma() override;
    Subscription onChanged(std::function<void()> handler) override;

private:
    class Source;
    class BusTurn;
    explicit MutterOutputs(Bus bus) : bus_(std::move(bus)) {}

    // With the lock held. Reads the state again; whether that worked.
    bool reload() const;
    // With the lock held: dispatches the messages read so far and reloads
    // the state after a MonitorsChanged; whether it did, absent when the
    // connection ended.
    std::optional<bool> dispatchQueued() const;
    std::optional<std::pair<std::uint32_t, std::int32_t>>
    crtcOf(const std::string& connector) const;
    std::optional<Ramps> crtcGamma(std::uint32_t serial, std::int32_t crtc) const;
    std::int32_t setCrtcGamma(std::uint32_t serial, std::int32_t crtc, const Ramps& ramps);
    static int onMonitorsChanged(sd_bus_message* message, void* self, sd_bus_error* error);

    mutable std::mutex mutex_;
    Bus bus_;
    BusSlot match_;
    // A Mutter that ends or starts (a crash, gnome-shell --replace) owns the
    // name anew: its state is read again.
    BusSlot ownerMatch_;
    mutable MutterDisplayState state_;
    // Counts the states read.
    mutable std::uint64_t generation_ = 0;
    mutable bool stale_ = false;
    // Gamma sizes by connector, until the monitors change.
    mutable std::map<std::string, std::uint32_t> gammaSizes_;
    mutable bool saidNoGamma_ = false;
    ConcurrentSignal<> changed_;
    std::unique_ptr<EventThread> events_; // last, so it ends first
};

} // namespace glowmere::linux_backend
