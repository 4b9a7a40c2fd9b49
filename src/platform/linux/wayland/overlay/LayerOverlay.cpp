/*
 * Shows a picture above the windows of a Wayland desktop through the layer shell, with one surface
 * per display. show() copies the pixels into a shared memory buffer and finds or makes the
 * surface; the buffer is attached at once, or waits in `pending` until the compositor's first
 * configure. The listeners keep the outputs, surfaces and buffers up to date. They and the public
 * methods share the connection's lock. A buffer stays in buffers_ until the compositor releases it
 * or it is dropped unshown.
 */
#include "platform/linux/wayland/overlay/LayerOverlay.h"

#include "platform/log/Log.h"
#include "platform/seam/FileDescriptor.h"
#include "xdg-output-unstable-v1-client.h"
// The generated C header names an argument `namespace`, a C++ keyword.
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client.h"
#undef namespace

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <wayland-client.h>

namespace glowmere::linux_backend {

namespace {

// wl_surface 3 takes a buffer scale; wl_output 4 tells the output's name,
// xdg-output 2 too.
constexpr std::uint32_t compositorVersion = 4;
constexpr std::uint32_t outputVersion = 4;
constexpr std::uint32_t outputNameSince = 4;
constexpr std::uint32_t xdgVersion = 3;
// Version 4 knows keyboard interactivity none by that name.
constexpr std::uint32_t layerShellVersion = 4;
constexpr const char* layerNamespace = "glowmere-level";

// Turns a listener's user data back into its object. Nothing checks the type: it must be the one
// given when the listener was added, which is the overlay for the registry and buffers, an Output
// for outputs and a Surface for layer surfaces.
template <typename T> T& as(void* data) {
    return *static_cast<T*>(data);
}

} // namespace

// The C listeners of the protocol objects; they run under the connection's
// lock, on the thread that dispatches.
struct LayerListeners {
    using Output = LayerOverlay::Output;
    using Surface = LayerOverlay::Surface;

    // Binds what the compositor offers, at the lower of the offered version and the one this code
    // knows. The null checks keep the first object if an interface is announced twice. Outputs are
    // the exception: each one is bound, also when it is plugged in later.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto& self = as<LayerOverlay>(data);
        const std::string_view offered(interface);
        if (offered == wl_compositor_interface.name && self.compositor_ == nullptr) {
            self.compositor_ = static_cast<wl_compositor*>(wl_registry_bind(
                registry, name, &wl_compositor_interface, std::min(version, compositorVersion)));
        } else if (offered == wl_shm_interface.name && self.shm_ == nullptr) {
            self.shm_ =
                static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (offered == zwlr_layer_shell_v1_interface.name && self.layerShell_ == nullptr) {
            self.layerShell_ = static_cast<zwlr_layer_shell_v1*>(
                wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface,
                                 std::min(version, layerShellVersion)));
        } else if (offered == zxdg_output_manager_v1_interface.name &&
                   self.xdgManager_ == nullptr) {
            self.xdgManager_ = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(
                registry, name, &zxdg_output_manager_v1_interface, std::min(version, xdgVersion)));
            // Globals come in any order. Outputs bound before the manager are named here, those
            // bound after it in bindOutput().
            for (Output& output : self.outputs_) {
                self.nameByXdgOutput(output);
            }
        } else if (offered == wl_output_interface.name) {
            self.bindOutput(name, version);
        }
    }
    static void globalRemove(void* data, wl_registry*, std::uint32_t name) {
        auto& self = as<LayerOverlay>(data);
        // `name` is the registry's number for the global, not the connector. Numbers of other
        // globals match no output and change nothing. The xdg object goes before the output it was
        // made from.
        self.outputs_.remove_if([name](Output& output) {
            if (output.global != name) {
                return false;
            }
            if (output.xdg != nullptr) {
                zxdg_output_v1_destroy(output.xdg);
            }
            wl_output_release(output.proxy);
            return true;
        });
    }
    static constexpr wl_registry_listener registryListener{global, globalRemove};

    // Unused events still need a function, because libwayland aborts when an event meets an empty
    // listener entry.
    static void geometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, const char*, const char*, std::int32_t) {}
    static void mode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
    static void done(void*, wl_output*) {}
    static void scale(void* data, wl_output*, std::int32_t factor) {
        // Keeps the factor at 1 or more, so that a picture drawn for this scale has a size.
        as<Output>(data).scale = std::max(1, factor);
    }
    static void name(void* data, wl_output*, const char* text) { as<Output>(data).name = text; }
    static void description(void*, wl_output*, const char*) {}
    static constexpr wl_output_listener outputListener{geometry, mode, done,
                                                       scale,    name, description};

    static void xdgPosition(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
    static void xdgSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
    static void xdgDone(void*, zxdg_output_v1*) {}
    // Fills the same field as the output's own name event; nameByXdgOutput() sees to it that an
    // output uses one way or the other.
    static void xdgName(void* data, zxdg_output_v1*, const char* text) {
        as<Output>(data).name = text;
    }
    static void xdgDescription(void*, zxdg_output_v1*, const char*) {}
    static constexpr zxdg_output_v1_listener xdgListener{xdgPosition, xdgSize, xdgDone, xdgName,
                                                         xdgDescription};

    // The first configure lets the surface show its picture; any other
    // only asks for the acknowledgement (the size is the surface's own).
    static void configure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                          std::uint32_t, std::uint32_t) {
        auto& surface = as<Surface>(data);
        // The acknowledgement must precede the commit in present(): the protocol forbids attaching
        // a buffer before the first configure is acknowledged.
        zwlr_layer_surface_v1_ack_configure(layer, serial);
        surface.configured = true;
        if (surface.pending != nullptr) {
            // Emptying `pending` marks the buffer as handed over. From then on its release event
            // ends it, and destroy() leaves it alone.
            surface.owner->present(surface, std::exchange(surface.pending, nullptr));
        }
        // Sends the acknowledgement, and the picture if there was one, without waiting for other
        // traffic.
        surface.owner->connection_->flush();
    }
    // The compositor took the surface away (its output went); the next
    // picture gets a new one.
    static void closed(void* data, zwlr_layer_surface_v1*) { as<Surface>(data).closed = true; }
    static constexpr zwlr_layer_surface_v1_listener layerListener{configure, closed};

    // The compositor is done with a picture: each buffer shows once.
    static void release(void* data, wl_buffer* buffer) {
        // Taken out of the set first, so that the destructor does not destroy the buffer a second
        // time.
        as<LayerOverlay>(data).buffers_.erase(buffer);
        wl_buffer_destroy(buffer);
    }
    static constexpr wl_buffer_listener bufferListener{release};
};

// Connects and collects the globals with events dispatched on the calling thread. Null means no
// connection, or a compositor without one of the three interfaces needed.
std::shared_ptr<LayerOverlay> LayerOverlay::open(const std::optional<std::string>& socket,
                                                 ConnectorOf connectorOf) {
    auto connection = WaylandConnection::connect(socket);
    if (!connection) {
        return nullptr;
    }
    std::shared_ptr<LayerOverlay> overlay(
        new LayerOverlay(std::move(connection), std::move(connectorOf)));
    {
        // The registry and its listener are set up under the lock, so no announcement can be
        // dispatched before the listener is there.
        const std::lock_guard lock(overlay->connection_->mutex());
        overlay->registry_ = wl_display_get_registry(overlay->connection_->display());
        wl_registry_add_listener(overlay->registry_, &LayerListeners::registryListener,
                                 overlay.get());
    }
    // The globals, then the outputs' names and scales.
    if (!overlay->connection_->roundtrip() || !overlay->connection_->roundtrip()) {
        return nullptr;
    }
    // The xdg-output manager is not required; it just supplies names for outputs older than
    // version 4.
    if (overlay->layerShell_ == nullptr || overlay->compositor_ == nullptr ||
        overlay->shm_ == nullptr) {
        return nullptr;
    }
    // Comes last, so the event thread starts with the globals already bound.
    overlay->connection_->startEvents();
    return overlay;
}

LayerOverlay::~LayerOverlay() {
    // No listener may run from here on, as they all point into this object. After that, objects go
    // before the ones they were made from.
    connection_->stopEvents();
    for (auto& [id, surface] : surfaces_) {
        destroy(*surface);
    }
    // What is left are buffers the compositor has not released. Pending ones are gone already, as
    // destroy() takes them out of the set.
    for (wl_buffer* buffer : buffers_) {
        wl_buffer_destroy(buffer);
    }
    for (Output& output : outputs_) {
        if (output.xdg != nullptr) {
            zxdg_output_v1_destroy(output.xdg);
        }
        wl_output_release(output.proxy);
    }
    if (xdgManager_ != nullptr) {
        zxdg_output_manager_v1_destroy(xdgManager_);
    }
    if (layerShell_ != nullptr) {
        zwlr_layer_shell_v1_destroy(layerShell_);
    }
    if (shm_ != nullptr) {
        wl_shm_destroy(shm_);
    }
    if (compositor_ != nullptr) {
        wl_compositor_destroy(compositor_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    // The destroy requests above are only queued until they are flushed.
    wl_display_flush(connection_->display());
}

void LayerOverlay::bindOutput(std::uint32_t global, std::uint32_t version) {
    // The address of this element becomes the listener's user data, so outputs_ must be a
    // container that does not move its elements when others come or go.
    Output& output = outputs_.emplace_back();
    output.owner = this;
    output.global = global;
    output.proxy = static_cast<wl_output*>(wl_registry_bind(registry_, global, &wl_output_interface,
                                                            std::min(version, outputVersion)));
    wl_output_add_listener(output.proxy, &LayerListeners::outputListener, &output);
    if (version < outputNameSince) {
        nameByXdgOutput(output);
    }
}

// Asks xdg-output for the name of an output that cannot tell it itself. It does nothing without
// the manager, on a second call for the same output, or when the output is of version 4. That is
// why both global() and bindOutput() can call it whatever the order of the globals.
void LayerOverlay::nameByXdgOutput(Output& output) {
    if (xdgManager_ == nullptr || output.xdg != nullptr ||
        wl_proxy_get_version(reinterpret_cast<wl_proxy*>(output.proxy)) >= outputNameSince) {
        return;
    }
    output.xdg = zxdg_output_manager_v1_get_xdg_output(xdgManager_, output.proxy);
    zxdg_output_v1_add_listener(output.xdg, &LayerListeners::xdgListener, &output);
}

// The pointer holds only while the connection's lock is held, since globalRemove() may drop the
// output afterwards. Null stands for a display without a connector and for a name no output has.
const LayerOverlay::Output*
LayerOverlay::outputNamed(const std::optional<std::string>& name) const {
    if (!name) {
        return nullptr;
    }
    for (const Output& output : outputs_) {
        if (output.name == *name) {
            return &output;
        }
    }
    return nullptr;
}

std::optional<int> LayerOverlay::scale(DisplayID id) const {
    // The connector first: the display services take locks of their own.
    const auto connector = connectorOf_(id);
    const std::lock_guard lock(connection_->mutex());
    const Output* output = outputNamed(connector);
    return output == nullptr ? std::nullopt : std::optional<int>(output->scale);
}

// Puts the picture on the display, or returns false with an earlier picture left as it was. True
// means the picture was handed over or is waiting for the configure, not that it is visible yet.
bool LayerOverlay::show(DisplayID id, const Picture& picture, int bottomMargin) {
    const auto expected =
        static_cast<std::size_t>(picture.width) * picture.height * picture.scale * picture.scale;
    // Width and height are in logical units, while the pixels cover scale times as many in both
    // directions: 200 by 50 at scale 2 needs 200 * 50 * 2 * 2 = 40000 pixels. bufferOf() copies by
    // these sizes, so the count must match exactly.
    if (picture.width <= 0 || picture.height <= 0 || picture.scale <= 0 ||
        picture.pixels.size() != expected) {
        return false;
    }
    // Asked before the lock is taken, for the same reason as in scale().
    const auto connector = connectorOf_(id);
    const std::lock_guard lock(connection_->mutex());
    const Output* output = outputNamed(connector);
    if (output == nullptr || connection_->failed()) {
        return false;
    }
    // The buffer is made before the surface is touched, so that running out of memory does not
    // take down what is shown.
    wl_buffer* buffer = bufferOf(picture);
    if (buffer == nullptr) {
        return false;
    }
    Surface& surface = surfaceOn(id, *output, picture, bottomMargin);
    // Set for every picture, because surfaceOn() does not compare the scale. It takes effect with
    // the next commit, together with the buffer.
    wl_surface_set_buffer_scale(surface.surface, picture.scale);
    if (surface.configured) {
        present(surface, buffer);
    } else {
        // A picture still waiting is replaced by the newer one. It was never attached, so no
        // release event will come for it and it has to be destroyed here.
        if (surface.pending != nullptr) {
            buffers_.erase(surface.pending);
            wl_buffer_destroy(surface.pending);
        }
        surface.pending = buffer;
    }
    connection_->flush();
    return true;
}

// Hiding a display that shows nothing has no effect. A picture still pending is dropped with its
// surface.
void LayerOverlay::hide(DisplayID id) {
    const std::lock_guard lock(connection_->mutex());
    const auto found = surfaces_.find(id);
    if (found == surfaces_.end()) {
        return;
    }
    destroy(*found->second);
    surfaces_.erase(found);
    connection_->flush();
}

// Returns the display's surface, making a new one when the old was closed or when its output, size
// or margin differ. Size, anchor and margin are set just once, before the first commit. A new
// surface is not configured yet, so the caller has to park its buffer.
LayerOverlay::Surface& LayerOverlay::surfaceOn(DisplayID id, const Output& output,
                                               const Picture& picture, int bottomMargin) {
    auto& slot = surfaces_[id];
    if (slot && (slot->closed || slot->output != output.name || slot->width != picture.width ||
                 slot->height != picture.height || slot->bottomMargin != bottomMargin)) {
        destroy(*slot);
        slot.reset();
    }
    if (slot) {
        return *slot;
    }
    // Held by pointer so that the address given to the layer listener stays the same when the map
    // changes.
    slot = std::make_unique<Surface>();
    Surface& surface = *slot;
    surface.owner = this;
    surface.output = output.name;
    surface.width = picture.width;
    surface.height = picture.height;
    surface.bottomMargin = bottomMargin;
    surface.surface = wl_compositor_create_surface(compositor_);
    // An empty input region lets clicks and touches through to the windows below. The compositor
    // copies the region, so it can be destroyed right away.
    wl_region* nothing = wl_compositor_create_region(compositor_);
    wl_surface_set_input_region(surface.surface, nothing);
    wl_region_destroy(nothing);
    surface.layer =
        zwlr_layer_shell_v1_get_layer_surface(layerShell_, surface.surface, output.proxy,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, layerNamespace);
    zwlr_layer_surface_v1_add_listener(surface.layer, &LayerListeners::layerListener, &surface);
    zwlr_layer_surface_v1_set_size(surface.layer, static_cast<std::uint32_t>(picture.width),
                                   static_cast<std::uint32_t>(picture.height));
    // Anchored to the bottom edge alone, the surface is centred horizontally, and the margin
    // counts from that edge. The margins are given as top, right, bottom, left.
    zwlr_layer_surface_v1_set_anchor(surface.layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM);
    zwlr_layer_surface_v1_set_margin(surface.layer, 0, 0, bottomMargin, 0);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        surface.layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // The first commit, without a buffer, asks for the configure.
    wl_surface_commit(surface.surface);
    return surface;
}

// Copies the picture into fresh shared memory and wraps it in a buffer, which is added to
// buffers_. At scale 2 a picture of 200 by 50 becomes 400 by 100 pixels with 1600 bytes a row,
// 160000 bytes in all. Null when the memory cannot be had. The pixel count must have been checked,
// as show() does.
wl_buffer* LayerOverlay::bufferOf(const Picture& picture) {
    const int width = picture.width * picture.scale;
    const int height = picture.height * picture.scale;
    const int stride = width * 4;
    const auto size = static_cast<std::size_t>(stride) * height;
    // Closed when the function returns. The compositor receives a descriptor of its own with the
    // pool, so the memory lives on.
    const FileDescriptor file(memfd_create("glowmere-level", MFD_CLOEXEC));
    if (!file.valid() || ftruncate(file.get(), static_cast<off_t>(size)) != 0) {
        Log::ui().error("Level on screen: no shared memory for the picture");
        return nullptr;
    }
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    if (mapped == MAP_FAILED) {
        Log::ui().error("Level on screen: the picture's memory cannot be mapped");
        return nullptr;
    }
    std::memcpy(mapped, picture.pixels.data(), size);
    munmap(mapped, size);
    wl_shm_pool* pool = wl_shm_create_pool(shm_, file.get(), static_cast<std::int32_t>(size));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the pool's memory alive, so the pool itself is no longer needed.
    wl_shm_pool_destroy(pool);
    wl_buffer_add_listener(buffer, &LayerListeners::bufferListener, this);
    buffers_.insert(buffer);
    return buffer;
}

// Makes the buffer the surface's content. The compositor then reads from it until its release
// event, so it must not be written or reused. The damage is larger than any surface and so covers
// the whole picture at any scale.
void LayerOverlay::present(Surface& surface, wl_buffer* buffer) {
    wl_surface_attach(surface.surface, buffer, 0, 0);
    wl_surface_damage(surface.surface, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(surface.surface);
}

// Ends the protocol objects; removing the entry from surfaces_ is up to the caller. A buffer
// already presented is left for its release event or the destructor. The layer surface goes before
// the wl_surface it gives its role to, as the protocol wants.
void LayerOverlay::destroy(Surface& surface) {
    if (surface.pending != nullptr) {
        buffers_.erase(surface.pending);
        wl_buffer_destroy(std::exchange(surface.pending, nullptr));
    }
    zwlr_layer_surface_v1_destroy(surface.layer);
    wl_surface_destroy(surface.surface);
}

} // namespace glowmere::linux_backend
