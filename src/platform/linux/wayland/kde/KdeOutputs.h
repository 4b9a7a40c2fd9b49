#pragma once

#include "platform/linux/wayland/CompositorOutputs.h"
#include "platform/linux/wayland/WaylandConnection.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

struct wl_registry;
struct kde_output_device_v2;
struct kde_output_device_mode_v2;
struct kde_output_configuration_v2;
struct kde_output_management_v2;
struct kde_output_order_v1;

namespace glowmere::linux_backend {

// The outputs of KDE Plasma's KWin: kde-output-device-v2 for the outputs
// (one global per connected output, enabled or not, named by its connector
// from version 2 on), kde-output-management-v2 for configurations and
// kde-output-order-v1 for the output order (panels and new windows go to
// the first output). Each is bound at the highest version both sides speak.
// A configuration names the outputs switched: each is enabled or disabled,
// and one turned on gets its remembered mode, position, transform and
// scale. A switch with a priority gives every output its place in the order
// (set_priority, from management version 3, KWin 5.27): the switches'
// places, 0 for the outputs left off, the others' current ones. KWin's applied is the result
// applied, its failed failed. The management or order global going away
// ends the connection's use, as a hang-up does.
// KWin offers no public gamma interface: no output has gamma here.
class KdeOutputs final : public CompositorOutputs {
public:
    // Connects to the socket (or $WAYLAND_DISPLAY) and reads the outputs;
    // null without a compositor or when it offers no kde_output_management_v2.
    static std::unique_ptr<KdeOutputs> open(const std::optional<std::string>& socket);
    ~KdeOutputs() override;
    KdeOutputs(const KdeOutputs&) = delete;
    KdeOutputs& operator=(const KdeOutputs&) = delete;

    std::string family() const override { return "KWin"; }
    State state() const override;
    Result apply(const std::vector<OutputSwitch>& switches, std::uint64_t generation) override;
    bool ended() const override { return connection_->ended(); }
    std::uint32_t gammaSize(const std::string&) const override { return 0; }
    std::optional<Ramps> readGamma(const std::string&) const override { return std::nullopt; }
    std::int32_t writeGamma(const std::string&, const Ramps&) override { return -2; }
    void resetGamma() override {}
    Subscription onChanged(std::function<void()> handler) override;

    // The protocol objects and their state; public for the C listeners.
    struct Mode {
        kde_output_device_mode_v2* proxy = nullptr;
        OutputMode mode;
        bool preferred = false;
    };
    struct Device {
        KdeOutputs* owner = nullptr;
        std::uint32_t global = 0;
        kde_output_device_v2* proxy = nullptr;
        std::string name;
        std::string make;
        std::string model;
        std::string serialNumber;
        bool enabled = false;
        std::list<Mode> modes;
        kde_output_device_mode_v2* current = nullptr;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t transform = 0;
        double scale = 1.0;
    };

private:
    explicit KdeOutputs(std::unique_ptr<WaylandConnection> connection)
        : connection_(std::move(connection)) {}

    friend struct KdeListeners;

    // The output's place in the order, 1 first; 0 when it has none.
    std::uint32_t priorityOf(const std::string& name) const;
    void sendPriorities(kde_output_configuration_v2* configuration,
                        const std::vector<OutputSwitch>& switches) const;

    std::unique_ptr<WaylandConnection> connection_;
    wl_registry* registry_ = nullptr;
    kde_output_management_v2* management_ = nullptr;
    std::uint32_t managementGlobal_ = 0;
    kde_output_order_v1* orderNotifier_ = nullptr;
    std::uint32_t orderGlobal_ = 0;
    // The order as KWin last completed it, and the one it is telling.
    std::vector<std::string> order_;
    std::vector<std::string> orderTold_;
    std::list<Device> devices_;
};

} // namespace glowmere::linux_backend
