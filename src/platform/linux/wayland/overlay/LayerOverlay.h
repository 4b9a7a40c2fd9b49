#pragma once

#include "platform/linux/wayland/WaylandConnection.h"
#include "platform/seam/LevelOverlay.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct wl_registry;
struct wl_compositor;
struct wl_shm;
struct wl_output;
struct wl_surface;
struct wl_buffer;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;

namespace glowmere::linux_backend {

// The level on screen of a compositor with the wlroots layer shell (Sway,
// Hyprland and the other wlroots compositors, KWin): per display an overlay
// layer surface on its output, anchored to the bottom edge (so centred
// across it), with keyboard interactivity none and an empty input region,
// its buffer at the output's scale. The pictures go to the compositor in
// shared-memory buffers. A connection of its own, whose event thread
// answers the compositor's configure events; the output of a display is the
// wl_output named like its connector (wl_output version 4, else
// xdg-output's name). Thread-safe.
class LayerOverlay final : public LevelOverlay {
public:
    using ConnectorOf = std::function<std::optional<std::string>(DisplayID)>;

    // Connects to the socket (or $WAYLAND_DISPLAY); null without a
    // compositor or where it offers no zwlr_layer_shell_v1 (as Mutter).
    static std::shared_ptr<LayerOverlay> open(const std::optional<std::string>& socket,
                                              ConnectorOf connectorOf);
    ~LayerOverlay() override;
    LayerOverlay(const LayerOverlay&) = delete;
    LayerOverlay& operator=(const LayerOverlay&) = delete;

    std::optional<int> scale(DisplayID id) const override;
    bool show(DisplayID id, const Picture& picture, int bottomMargin) override;
    void hide(DisplayID id) override;

    // The protocol objects and their state; public for the C listeners.
    struct Output {
        LayerOverlay* owner = nullptr;
        std::uint32_t global = 0;
        wl_output* proxy = nullptr;
        zxdg_output_v1* xdg = nullptr;
        std::string name;
        int scale = 1;
    };
    struct Surface {
        LayerOverlay* owner = nullptr;
        wl_surface* surface = nullptr;
        zwlr_layer_surface_v1* layer = nullptr;
        std::string output;
        int width = 0;
        int height = 0;
        int bottomMargin = 0;
        bool configured = false;
        bool closed = false;
        // The latest picture while the compositor has not configured the
        // surface yet.
        wl_buffer* pending = nullptr;
    };

private:
    LayerOverlay(std::unique_ptr<WaylandConnection> connection, ConnectorOf connectorOf)
        : connection_(std::move(connection)), connectorOf_(std::move(connectorOf)) {}

    friend struct LayerListeners;
    void bindOutput(std::uint32_t global, std::uint32_t version);
    void nameByXdgOutput(Output& output);
    const Output* outputNamed(const std::optional<std::string>& name) const;
    Surface& surfaceOn(DisplayID id, const Output& output, const Picture& picture,
                       int bottomMargin);
    wl_buffer* bufferOf(const Picture& picture);
    void present(Surface& surface, wl_buffer* buffer);
    void destroy(Surface& surface);

    std::unique_ptr<WaylandConnection> connection_;
    const ConnectorOf connectorOf_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    zxdg_output_manager_v1* xdgManager_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    std::list<Output> outputs_;
    std::map<DisplayID, std::unique_ptr<Surface>> surfaces_;
    // The buffers the compositor has not released yet.
    std::set<wl_buffer*> buffers_;
};

} // namespace glowmere::linux_backend
