#pragma once

#include "platform/linux/wayland/CompositorOutputs.h"
#include "platform/linux/wayland/WaylandConnection.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

struct wl_registry;
struct wl_output;
struct zwlr_output_manager_v1;
struct zwlr_output_head_v1;
struct zwlr_output_mode_v1;
struct zwlr_gamma_control_manager_v1;
struct zwlr_gamma_control_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace glowmere::linux_backend {

// The outputs of a wlroots compositor (Sway, Hyprland, river, labwc,
// Wayfire): wlr-output-management for the heads and their configuration,
// wlr-gamma-control for the ramps.
//
// A configuration names every head, as the protocol asks: the heads switched
// get their new state (a head turned on its remembered mode, position,
// transform and scale), all others what they have now. The compositor's
// succeeded, failed and cancelled are the results applied, failed and
// cancelled.
//
// Gamma needs the output's wl_output, found by its name (wl_output version
// 4, else xdg-output's). The program holds one gamma control per output from
// the start; the control's gamma_size is the ramp size, its failed (another
// client holds the output's gamma, or the output has none) means no gamma.
// The protocol cannot read ramps: an output's current ramps are the identity
// of its size, the compositor's own until a client sets one. Resetting
// gives up the controls, which hands the compositor its own ramps back, and
// takes new ones.
class WlrOutputs final : public CompositorOutputs {
public:
    // Connects to the socket (or $WAYLAND_DISPLAY) and reads the heads; null
    // without a compositor or when it offers no zwlr_output_manager_v1.
    static std::unique_ptr<WlrOutputs> open(const std::optional<std::string>& socket);
    ~WlrOutputs() override;
    WlrOutputs(const WlrOutputs&) = delete;
    WlrOutputs& operator=(const WlrOutputs&) = delete;

    std::string family() const override { return "wlroots"; }
    State state() const override;
    Result apply(const std::vector<OutputSwitch>& switches, std::uint64_t generation) override;
    bool ended() const override { return connection_->ended(); }
    std::uint32_t gammaSize(const std::string& connector) const override;
    std::optional<Ramps> readGamma(const std::string& connector) const override;
    std::int32_t writeGamma(const std::string& connector, const Ramps& ramps) override;
    void resetGamma() override;
    Subscription onChanged(std::function<void()> handler) override;

    // Whether the compositor offers gamma control at all.
    bool hasGammaControl() const { return gammaManager_ != nullptr; }

    // The protocol objects and their state; public for the C listeners.
    struct Mode {
        zwlr_output_mode_v1* proxy = nullptr;
        OutputMode mode;
        bool preferred = false;
    };
    struct Head {
        WlrOutputs* owner = nullptr;
        zwlr_output_head_v1* proxy = nullptr;
        std::string name;
        std::string description;
        std::string make;
        std::string model;
        std::string serialNumber;
        bool enabled = false;
        std::list<Mode> modes;
        zwlr_output_mode_v1* current = nullptr;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t transform = 0;
        double scale = 1.0;
    };
    struct Output {
        WlrOutputs* owner = nullptr;
        std::uint32_t global = 0;
        wl_output* proxy = nullptr;
        zxdg_output_v1* xdg = nullptr;
        std::string name;
        zwlr_gamma_control_v1* gamma = nullptr;
        std::uint32_t gammaSize = 0;
    };

private:
    explicit WlrOutputs(std::unique_ptr<WaylandConnection> connection)
        : connection_(std::move(connection)) {}

    friend struct WlrListeners;
    void bindOutput(std::uint32_t global, std::uint32_t version);
    void watchOutput(Output& output);
    void takeGammaControl(Output& output);
    void dropOutput(std::uint32_t global);
    const Output* outputNamed(const std::string& connector) const;

    std::unique_ptr<WaylandConnection> connection_;
    wl_registry* registry_ = nullptr;
    zwlr_output_manager_v1* manager_ = nullptr;
    zwlr_gamma_control_manager_v1* gammaManager_ = nullptr;
    zxdg_output_manager_v1* xdgManager_ = nullptr;
    std::uint32_t serial_ = 0;
    bool ready_ = false;
    std::list<Head> heads_;
    std::list<Output> outputs_;
};

} // namespace glowmere::linux_backend
