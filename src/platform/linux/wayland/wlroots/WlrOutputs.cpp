/*
 * Lists a wlroots compositor's monitors, switches them on and off and loads their gamma ramps, all
 * over one Wayland connection. Listener callbacks fill two separate lists, the heads of the output
 * manager and the wl_outputs that carry gamma controls; the two are never linked, and callers
 * reach either by connector name. open() must finish its round trips before the event thread
 * starts, and the destructor stops that thread before it frees anything. The connection's mutex
 * guards both lists, and its generation number ties a state() snapshot to the apply() built on it.
 */
#include "platform/linux/wayland/wlroots/WlrOutputs.h"

#include "platform/linux/GammaRamp.h"
#include "platform/log/Log.h"
#include "platform/seam/FileDescriptor.h"
#include "wlr-gamma-control-unstable-v1-client.h"
#include "wlr-output-management-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace glowmere::linux_backend {

namespace {

// How long a configuration may take the compositor to answer.
constexpr std::chrono::milliseconds answerLimit{5000};

// wl_output 4 tells the output's name.
constexpr std::uint32_t outputVersion = 4;
// Compared with the version actually bound. A compositor that offers wl_output 3 is bound at 3,
// and 3 < 4 makes watchOutput() ask xdg-output for the name instead.
constexpr std::uint32_t outputNameSince = 4;
// xdg-output 2 tells it too.
constexpr std::uint32_t xdgVersion = 3;
// Version 2 brings the make, model and serial number events. Binding no higher keeps the
// compositor from sending later events, for which headListener has no handler.
constexpr std::uint32_t managerVersion = 2;

// The cast is unchecked: T must be exactly the type whose address was given to the matching
// add_listener call, such as Head for headListener and Output for gammaListener.
template <typename T> T& as(void* data) {
    return *static_cast<T*>(data);
}

// The ramps as the protocol's file: red, green and blue, each `size` 16-bit
// samples in the host's byte order.
FileDescriptor rampFile(const CompositorOutputs::Ramps& ramps) {
    // Without MFD_ALLOW_SEALING the seals added at the end would be refused; MFD_CLOEXEC keeps the
    // file out of programs this process starts.
    FileDescriptor file(memfd_create("glowmere-gamma", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!file.valid()) {
        return file;
    }
    // The ramps go out back to back with no header. With 256 samples each ramp takes 512 bytes, so
    // green starts at byte 512, blue at 1024, and the file ends at 1536.
    for (const auto& ramp : ramps) {
        const auto* bytes = reinterpret_cast<const char*>(ramp.data());
        std::size_t left = ramp.size() * sizeof(std::uint16_t);
        // write() may take only part of the data, so the loop moves on by what was taken. A result
        // of zero or less gives up with an invalid descriptor, which writeGamma() reports as
        // noFile.
        while (left > 0) {
            const ssize_t written = ::write(file.get(), bytes, left);
            if (written <= 0) {
                return FileDescriptor();
            }
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // The compositor receives a descriptor that shares this file offset. Left at the end of the
    // data, its first read would find nothing.
    if (lseek(file.get(), 0, SEEK_SET) != 0) {
        return FileDescriptor();
    }
    // From here on neither side can change the contents or the length, so what the compositor
    // reads or maps is what was written. The seals have to come after the last write.
    fcntl(file.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return file;
}

} // namespace

// The C listeners of the protocol objects; they run under the connection's
// lock, on the thread that dispatches.
struct WlrListeners {
    using Head = WlrOutputs::Head;
    using Mode = WlrOutputs::Mode;
    using Output = WlrOutputs::Output;

    // Registry.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        // Each manager is bound once, at the lower of the offered version and the one this code
        // knows, since asking for more than is offered is a protocol error. Every wl_output is
        // bound, as there is one per monitor.
        auto& self = as<WlrOutputs>(data);
        const std::string_view offered(interface);
        if (offered == zwlr_output_manager_v1_interface.name && self.manager_ == nullptr) {
            self.manager_ = static_cast<zwlr_output_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_output_manager_v1_interface,
                                 std::min(version, managerVersion)));
            // Attached in the same callback as the bind, so the listener is in place before the
            // manager's first head event is dispatched.
            zwlr_output_manager_v1_add_listener(self.manager_, &manager, &self);
        } else if (offered == zwlr_gamma_control_manager_v1_interface.name &&
                   self.gammaManager_ == nullptr) {
            self.gammaManager_ = static_cast<zwlr_gamma_control_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_gamma_control_manager_v1_interface, 1));
        } else if (offered == zxdg_output_manager_v1_interface.name &&
                   self.xdgManager_ == nullptr) {
            self.xdgManager_ = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(
                registry, name, &zxdg_output_manager_v1_interface, std::min(version, xdgVersion)));
        } else if (offered == wl_output_interface.name) {
            self.bindOutput(name, version);
        }
    }
    static void globalRemove(void* data, wl_registry*, std::uint32_t name) {
        // The compositor reports only the number of the global that went, whatever its kind.
        // dropOutput() compares it with the outputs and does nothing when none matches.
        as<WlrOutputs>(data).dropOutput(name);
    }
    // libwayland keeps the pointer to a listener instead of copying it, so these tables are
    // static. Their entries must stand in the protocol's event order, because events are
    // dispatched by position.
    static constexpr wl_registry_listener registryListener{global, globalRemove};

    // Output manager.
    static void head(void* data, zwlr_output_manager_v1*, zwlr_output_head_v1* proxy) {
        auto& self = as<WlrOutputs>(data);
        // The address of the list element becomes the listener's data, so a head must stay where
        // it is for as long as its proxy lives. A std::vector that moves its elements would leave
        // the listeners with dangling pointers.
        Head& added = self.heads_.emplace_back();
        added.owner = &self;
        added.proxy = proxy;
        zwlr_output_head_v1_add_listener(proxy, &headListener, &added);
    }
    static void done(void* data, zwlr_output_manager_v1*, std::uint32_t serial) {
        auto& self = as<WlrOutputs>(data);
        // The compositor sends done after a complete batch of head changes, so this serial stands
        // for the heads as they are now. apply() hands it back when it creates a configuration.
        self.serial_ = serial;
        self.connection_->markChanged();
    }
    static void finished(void* data, zwlr_output_manager_v1* proxy) {
        auto& self = as<WlrOutputs>(data);
        zwlr_output_manager_v1_destroy(proxy);
        // With manager_ null, apply() answers noAnswer from now on and the destructor does not
        // destroy the manager a second time.
        self.manager_ = nullptr;
        self.connection_->markEnded();
    }
    static constexpr zwlr_output_manager_v1_listener manager{head, done, finished};

    // Head.
    static void name(void* data, zwlr_output_head_v1*, const char* text) {
        as<Head>(data).name = text;
    }
    static void description(void* data, zwlr_output_head_v1*, const char* text) {
        as<Head>(data).description = text;
    }
    // Ignored events still need a handler, because libwayland aborts the program when an event
    // arrives for a null listener entry.
    static void physicalSize(void*, zwlr_output_head_v1*, std::int32_t, std::int32_t) {}
    static void mode(void* data, zwlr_output_head_v1*, zwlr_output_mode_v1* proxy) {
        auto& owner = as<Head>(data);
        // As with the heads, the element's address is the listener's data, so the modes of a head
        // must not move while their proxies live.
        Mode& added = owner.modes.emplace_back();
        added.proxy = proxy;
        zwlr_output_mode_v1_add_listener(proxy, &modeListener, &added);
    }
    static void enabled(void* data, zwlr_output_head_v1*, std::int32_t on) {
        as<Head>(data).enabled = on != 0;
    }
    static void currentMode(void* data, zwlr_output_head_v1*, zwlr_output_mode_v1* proxy) {
        // Only the proxy is kept. state() looks it up among the head's modes, and apply() sends it
        // back to keep the mode as it is.
        as<Head>(data).current = proxy;
    }
    static void position(void* data, zwlr_output_head_v1*, std::int32_t x, std::int32_t y) {
        as<Head>(data).x = x;
        as<Head>(data).y = y;
    }
    static void transform(void* data, zwlr_output_head_v1*, std::int32_t value) {
        as<Head>(data).transform = value;
    }
    static void scale(void* data, zwlr_output_head_v1*, wl_fixed_t value) {
        // wl_fixed_t is a 24.8 fixed-point number: 384 on the wire is 384 / 256 = 1.5. apply()
        // converts back the same way.
        as<Head>(data).scale = wl_fixed_to_double(value);
    }
    static void headFinished(void* data, zwlr_output_head_v1* proxy) {
        auto& gone = as<Head>(data);
        // Taken before the removal, since gone refers to the list element that remove_if destroys;
        // nothing may read gone after that.
        WlrOutputs& self = *gone.owner;
        for (const Mode& each : gone.modes) {
            zwlr_output_mode_v1_destroy(each.proxy);
        }
        zwlr_output_head_v1_destroy(proxy);
        self.heads_.remove_if([&](const Head& each) { return &each == &gone; });
        self.connection_->markChanged();
    }
    static void make(void* data, zwlr_output_head_v1*, const char* text) {
        as<Head>(data).make = text;
    }
    static void model(void* data, zwlr_output_head_v1*, const char* text) {
        as<Head>(data).model = text;
    }
    static void serialNumber(void* data, zwlr_output_head_v1*, const char* text) {
        as<Head>(data).serialNumber = text;
    }
    static constexpr zwlr_output_head_v1_listener headListener{
        name,      description, physicalSize, mode, enabled, currentMode, position,
        transform, scale,       headFinished, make, model,   serialNumber};

    // Mode.
    static void size(void* data, zwlr_output_mode_v1*, std::int32_t width, std::int32_t height) {
        as<Mode>(data).mode.width = width;
        as<Mode>(data).mode.height = height;
    }
    static void refresh(void* data, zwlr_output_mode_v1*, std::int32_t millihertz) {
        // Thousandths of a hertz: 59940 is 59.94 Hz. The value goes back unchanged when apply()
        // asks for a custom mode.
        as<Mode>(data).mode.refresh = millihertz;
    }
    static void preferred(void* data, zwlr_output_mode_v1*) { as<Mode>(data).preferred = true; }
    static void modeFinished(void* data, zwlr_output_mode_v1* proxy) {
        // The head drops the mode with itself; a mode that goes alone is
        // marked unusable until then.
        as<Mode>(data).mode = OutputMode{};
        static_cast<void>(proxy);
    }
    static constexpr zwlr_output_mode_v1_listener modeListener{size, refresh, preferred,
                                                               modeFinished};

    // wl_output and xdg-output: only the name matters here.
    static void geometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, const char*, const char*, std::int32_t) {}
    static void outputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t,
                           std::int32_t) {}
    static void outputDone(void*, wl_output*) {}
    static void outputScale(void*, wl_output*, std::int32_t) {}
    static void outputName(void* data, wl_output*, const char* text) {
        as<Output>(data).name = text;
    }
    static void outputDescription(void*, wl_output*, const char*) {}
    static constexpr wl_output_listener outputListener{geometry,    outputMode, outputDone,
                                                       outputScale, outputName, outputDescription};

    static void xdgPosition(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
    static void xdgSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
    static void xdgDone(void*, zxdg_output_v1*) {}
    static void xdgName(void* data, zxdg_output_v1*, const char* text) {
        // A name already told by wl_output wins; xdg-output only fills an empty one.
        if (as<Output>(data).name.empty()) {
            as<Output>(data).name = text;
        }
    }
    static void xdgDescription(void*, zxdg_output_v1*, const char*) {}
    static constexpr zxdg_output_v1_listener xdgListener{xdgPosition, xdgSize, xdgDone, xdgName,
                                                         xdgDescription};

    // Gamma control.
    static void gammaSize(void* data, zwlr_gamma_control_v1*, std::uint32_t size) {
        // Until this event arrives writeGamma() has no size to check the ramps against, which is
        // why open() makes a further round trip after asking for the controls.
        as<Output>(data).gammaSize = size;
    }
    static void gammaFailed(void* data, zwlr_gamma_control_v1* proxy) {
        auto& output = as<Output>(data);
        Log::display().info("Wayland: output {} has no gamma control for this program",
                            output.name.empty() ? std::string("?") : output.name);
        // The compositor sends failed when it will not grant the control, for instance because
        // another client holds the output's gamma, or when it takes the control away. The object
        // is useless then. With gamma null, resetGamma() passes over this output, so the control
        // is not asked for again while the output lasts.
        zwlr_gamma_control_v1_destroy(proxy);
        output.gamma = nullptr;
        output.gammaSize = 0;
    }
    static constexpr zwlr_gamma_control_v1_listener gammaListener{gammaSize, gammaFailed};

    // Configuration.
    using Answer = std::optional<CompositorOutputs::Result>;
    // Each of the three answers writes into the std::optional on the stack of the waiting apply(),
    // whose wait ends once it holds a value.
    static void succeeded(void* data, zwlr_output_configuration_v1*) {
        as<Answer>(data) = CompositorOutputs::Result::applied;
    }
    static void configurationFailed(void* data, zwlr_output_configuration_v1*) {
        as<Answer>(data) = CompositorOutputs::Result::failed;
    }
    static void cancelled(void* data, zwlr_output_configuration_v1*) {
        as<Answer>(data) = CompositorOutputs::Result::cancelled;
    }
    static constexpr zwlr_output_configuration_v1_listener configurationListener{
        succeeded, configurationFailed, cancelled};
};

// Gives null when there is no connection, when a round trip fails or when the compositor offers no
// output manager. The early returns run the destructor on a half-built object, so it has to cope
// with null managers and with an event thread that was never started.
std::unique_ptr<WlrOutputs> WlrOutputs::open(const std::optional<std::string>& socket) {
    auto connection = WaylandConnection::connect(socket);
    if (!connection) {
        return nullptr;
    }
    auto outputs = std::unique_ptr<WlrOutputs>(new WlrOutputs(std::move(connection)));
    WlrOutputs& self = *outputs;
    {
        const std::lock_guard lock(self.connection_->mutex());
        self.registry_ = wl_display_get_registry(self.connection_->display());
        wl_registry_add_listener(self.registry_, &WlrListeners::registryListener, &self);
    }
    // The globals; then the heads, the output names and the xdg-outputs; then
    // their names and the gamma controls' sizes.
    for (int pass = 0; pass < 3; ++pass) {
        if (!self.connection_->roundtrip()) {
            return nullptr;
        }
        // All globals have been announced after the first round trip, so a manager still absent
        // now is not offered. Gamma control and xdg-output may be absent without failing.
        if (pass == 0 && self.manager_ == nullptr) {
            return nullptr;
        }
        if (pass == 0) {
            // Outputs bound in the first pass may have been announced before the managers they
            // need, so they are watched only now. Setting ready_ under the same lock as the loop
            // means each output is watched once: here, or in bindOutput() if it comes later.
            const std::lock_guard lock(self.connection_->mutex());
            self.ready_ = true;
            for (Output& output : self.outputs_) {
                self.watchOutput(output);
            }
        }
    }
    if (self.gammaManager_ == nullptr) {
        Log::display().notice("Wayland: the compositor offers no gamma control: no software "
                              "dimming");
    }
    // Last, because until here the round trips dispatch the events on this thread.
    self.connection_->startEvents();
    return outputs;
}

// The event thread stops first, so that no listener runs on a head or output being freed.
// Destroying a gamma control also makes the compositor restore the output's original ramps, and
// the final flush sends those requests before the connection goes.
WlrOutputs::~WlrOutputs() {
    connection_->stopEvents();
    const std::lock_guard lock(connection_->mutex());
    for (Output& output : outputs_) {
        if (output.gamma != nullptr) {
            zwlr_gamma_control_v1_destroy(output.gamma);
        }
        if (output.xdg != nullptr) {
            zxdg_output_v1_destroy(output.xdg);
        }
        wl_output_destroy(output.proxy);
    }
    for (const Head& head : heads_) {
        for (const Mode& mode : head.modes) {
            zwlr_output_mode_v1_destroy(mode.proxy);
        }
        zwlr_output_head_v1_destroy(head.proxy);
    }
    if (manager_ != nullptr) {
        zwlr_output_manager_v1_stop(manager_);
        zwlr_output_manager_v1_destroy(manager_);
    }
    if (gammaManager_ != nullptr) {
        zwlr_gamma_control_manager_v1_destroy(gammaManager_);
    }
    if (xdgManager_ != nullptr) {
        zxdg_output_manager_v1_destroy(xdgManager_);
    }
    wl_registry_destroy(registry_);
    connection_->flush();
}

void WlrOutputs::bindOutput(std::uint32_t global, std::uint32_t version) {
    Output& output = outputs_.emplace_back();
    output.owner = this;
    output.global = global;
    output.proxy = static_cast<wl_output*>(wl_registry_bind(registry_, global, &wl_output_interface,
                                                            std::min(version, outputVersion)));
    // The listener gets the address of the element in outputs_, so outputs must not move either;
    // dropOutput() destroys the proxies together with the element.
    wl_output_add_listener(output.proxy, &WlrListeners::outputListener, &output);
    // Until the first round trip has bound the managers, open() does this.
    if (ready_) {
        watchOutput(output);
    }
}

// Asks for what an output still lacks: its name through xdg-output where wl_output is too old to
// tell it, and its gamma control. Both answers arrive later as events. The caller holds the lock
// or runs in a listener.
void WlrOutputs::watchOutput(Output& output) {
    if (xdgManager_ != nullptr && output.xdg == nullptr &&
        wl_proxy_get_version(reinterpret_cast<wl_proxy*>(output.proxy)) < outputNameSince) {
        output.xdg = zxdg_output_manager_v1_get_xdg_output(xdgManager_, output.proxy);
        zxdg_output_v1_add_listener(output.xdg, &WlrListeners::xdgListener, &output);
    }
    if (output.gamma == nullptr) {
        takeGammaControl(output);
    }
}

void WlrOutputs::takeGammaControl(Output& output) {
    if (gammaManager_ == nullptr) {
        return;
    }
    // The control is exclusive to one client per output. The request itself always yields an
    // object; whether it was granted shows in the event that follows, gammaSize or gammaFailed.
    output.gamma = zwlr_gamma_control_manager_v1_get_gamma_control(gammaManager_, output.proxy);
    zwlr_gamma_control_v1_add_listener(output.gamma, &WlrListeners::gammaListener, &output);
}

void WlrOutputs::dropOutput(std::uint32_t global) {
    outputs_.remove_if([&](Output& output) {
        if (output.global != global) {
            return false;
        }
        // The objects made from the wl_output go before it, and all of them before the element
        // that their listeners point to.
        if (output.gamma != nullptr) {
            zwlr_gamma_control_v1_destroy(output.gamma);
        }
        if (output.xdg != nullptr) {
            zxdg_output_v1_destroy(output.xdg);
        }
        wl_output_destroy(output.proxy);
        return true;
    });
}

// The caller must hold the connection's lock for as long as it uses the pointer, since a removed
// monitor erases the element. Null when no output bears the name, which includes one whose name
// has not arrived yet.
const WlrOutputs::Output* WlrOutputs::outputNamed(const std::string& connector) const {
    const auto found = std::find_if(outputs_.begin(), outputs_.end(),
                                    [&](const Output& output) { return output.name == connector; });
    return found == outputs_.end() ? nullptr : &*found;
}

CompositorOutputs::State WlrOutputs::state() const {
    const std::lock_guard lock(connection_->mutex());
    // The generation is read under the same lock as the heads, so it belongs to exactly this
    // snapshot. The caller passes it to apply(), which refuses to act if it has moved on.
    State described{connection_->generation(), {}};
    for (const Head& head : heads_) {
        OutputHead out;
        out.connector = head.name;
        out.description = head.description;
        out.make = head.make;
        out.model = head.model;
        out.serialNumber = head.serialNumber;
        out.enabled = head.enabled;
        for (const Mode& mode : head.modes) {
            // Leaves out modes that modeFinished() has reset and modes whose size has not been
            // told.
            if (mode.mode.width > 0) {
                out.modes.push_back(mode.mode);
                if (mode.preferred) {
                    out.preferred = mode.mode;
                }
            }
        }
        const auto current =
            std::find_if(head.modes.begin(), head.modes.end(),
                         [&](const Mode& mode) { return mode.proxy == head.current; });
        // Only an enabled head has a placement. If its current mode is not in the list, the
        // placement carries an empty mode but still the position, scale and transform; apply() can
        // restore from that without requesting a mode.
        if (head.enabled) {
            out.placement =
                OutputPlacement{current != head.modes.end() ? current->mode : OutputMode{}, head.x,
                                head.y, head.scale, head.transform};
        }
        described.heads.push_back(std::move(out));
    }
    return described;
}

// Sends one configuration for all the heads and waits for the verdict. For example, with A on and
// B off, a switch that enables B with a restore at (1920, 0) repeats A's present settings and
// sends B its saved ones. An empty list of switches just repeats the present layout.
CompositorOutputs::Result WlrOutputs::apply(const std::vector<OutputSwitch>& switches,
                                            std::uint64_t generation) {
    std::unique_lock lock(connection_->mutex());
    if (manager_ == nullptr || connection_->ended()) {
        return Result::noAnswer;
    }
    // The configuration carries the serial of the heads it was made from;
    // the compositor cancels it when they changed while it was on its way.
    if (generation != connection_->generation()) {
        return Result::cancelled;
    }
    // Checked before anything is created, so one unknown connector turns down the whole request
    // and nothing is sent.
    for (const OutputSwitch& change : switches) {
        if (std::none_of(heads_.begin(), heads_.end(),
                         [&](const Head& head) { return head.name == change.connector; })) {
            return Result::unknownOutput;
        }
    }
    WlrListeners::Answer answer;
    zwlr_output_configuration_v1* configuration =
        zwlr_output_manager_v1_create_configuration(manager_, serial_);
    zwlr_output_configuration_v1_add_listener(configuration, &WlrListeners::configurationListener,
                                              &answer);
    // The protocol demands that a configuration enable or disable every head, so heads without a
    // switch are included with the state they have. If two switches name the same connector, the
    // first one counts.
    for (const Head& head : heads_) {
        const auto change =
            std::find_if(switches.begin(), switches.end(),
                         [&](const OutputSwitch& each) { return each.connector == head.name; });
        const bool enable = change != switches.end() ? change->enabled : head.enabled;
        if (!enable) {
            zwlr_output_configuration_v1_disable_head(configuration, head.proxy);
            continue;
        }
        // A head that was off and comes without a restore placement gets only this request, with
        // no mode, position, transform or scale; a position in its switch is not sent.
        zwlr_output_configuration_head_v1* configured =
            zwlr_output_configuration_v1_enable_head(configuration, head.proxy);
        // The saved placement counts only for a head that is off now. One already on keeps its
        // present mode, scale and transform, and its switch can change only the position.
        const bool restoring = change != switches.end() && !head.enabled && change->restore;
        if (restoring) {
            const OutputPlacement& placement = *change->restore;
            // Matched by value, since a saved placement holds no proxy. If the head no longer
            // lists the mode, the same size and refresh are requested as a custom mode; an empty
            // saved mode requests none.
            const auto mode =
                std::find_if(head.modes.begin(), head.modes.end(),
                             [&](const Mode& each) { return each.mode == placement.mode; });
            if (mode != head.modes.end()) {
                zwlr_output_configuration_head_v1_set_mode(configured, mode->proxy);
            } else if (placement.mode.width > 0) {
                zwlr_output_configuration_head_v1_set_custom_mode(configured, placement.mode.width,
                                                                  placement.mode.height,
                                                                  placement.mode.refresh);
            }
            // A position given in the switch takes precedence over the saved one.
            const auto [x, y] = change->position.value_or(std::pair(placement.x, placement.y));
            zwlr_output_configuration_head_v1_set_position(configured, x, y);
            zwlr_output_configuration_head_v1_set_transform(configured, placement.transform);
            zwlr_output_configuration_head_v1_set_scale(configured,
                                                        wl_fixed_from_double(placement.scale));
        } else if (head.enabled) {
            // Null when the compositor has named no current mode for the head; then no mode is
            // requested.
            if (head.current != nullptr) {
                zwlr_output_configuration_head_v1_set_mode(configured, head.current);
            }
            const auto [x, y] = change != switches.end() && change->position
                                    ? *change->position
                                    : std::pair(head.x, head.y);
            zwlr_output_configuration_head_v1_set_position(configured, x, y);
            zwlr_output_configuration_head_v1_set_transform(configured, head.transform);
            zwlr_output_configuration_head_v1_set_scale(configured,
                                                        wl_fixed_from_double(head.scale));
        }
        // The head objects of a configuration live as long as it does.
        zwlr_output_configuration_head_v1_destroy(configured);
    }
    zwlr_output_configuration_v1_apply(configuration);
    connection_->flush();
    // The answer is set by a listener that runs under this same lock, so the lock is handed to the
    // wait. heads_ may have changed by the time it returns and is not used after it.
    const bool answered = connection_->waitFor(
        lock, [&answer] { return answer.has_value(); }, answerLimit);
    // Must happen before answer goes out of scope: after a timeout the compositor may still reply,
    // and without this the listener would write into a stack frame that is gone.
    zwlr_output_configuration_v1_destroy(configuration);
    connection_->flush();
    return answered ? *answer : Result::noAnswer;
}

// Zero means that no ramp can be loaded: unknown connector, no gamma control, or a size not told
// yet.
std::uint32_t WlrOutputs::gammaSize(const std::string& connector) const {
    const std::lock_guard lock(connection_->mutex());
    const Output* output = outputNamed(connector);
    return output != nullptr && output->gamma != nullptr ? output->gammaSize : 0;
}

std::optional<CompositorOutputs::Ramps> WlrOutputs::readGamma(const std::string& connector) const {
    // gammaSize() takes the lock itself, so it is not held here. The protocol has no request to
    // read ramps, so the result is the linear ramp for all three channels, not what the output
    // shows at the moment.
    const std::uint32_t size = gammaSize(connector);
    if (size == 0) {
        return std::nullopt;
    }
    const auto identity = linearGammaRamp(size);
    return Ramps{identity, identity, identity};
}

// Returns 0 once the ramps are sent, otherwise one of the negative codes below. The 0 does not
// mean that the compositor took them: a refusal comes later as an event to gammaFailed(), which
// drops the control.
std::int32_t WlrOutputs::writeGamma(const std::string& connector, const Ramps& ramps) {
    constexpr std::int32_t noGamma = -2;
    constexpr std::int32_t badRamps = -1;
    constexpr std::int32_t noFile = -4;
    constexpr std::int32_t lostConnection = -5;
    const std::lock_guard lock(connection_->mutex());
    const Output* output = outputNamed(connector);
    if (output == nullptr || output->gamma == nullptr || output->gammaSize == 0) {
        return noGamma;
    }
    // A ramp of another size is a protocol error that would end the connection.
    for (const auto& ramp : ramps) {
        if (ramp.size() != output->gammaSize) {
            return badRamps;
        }
    }
    const FileDescriptor file = rampFile(ramps);
    if (!file.valid()) {
        return noFile;
    }
    // libwayland duplicates the descriptor when it queues the request, so file may close at the
    // end of this function.
    zwlr_gamma_control_v1_set_gamma(output->gamma, file.get());
    connection_->flush();
    return connection_->failed() ? lostConnection : 0;
}

void WlrOutputs::resetGamma() {
    const std::lock_guard lock(connection_->mutex());
    for (Output& output : outputs_) {
        if (output.gamma == nullptr) {
            continue;
        }
        // Destroying the control is what restores the original ramps, as the protocol has no reset
        // request. A new control is requested at once, so that writeGamma() can go on working.
        zwlr_gamma_control_v1_destroy(output.gamma);
        output.gamma = nullptr;
        // The size stays as it was until the new control tells it again.
        takeGammaControl(output);
    }
    connection_->flush();
}

// The handler is kept by the connection, the object on which the listeners above call
// markChanged() and markEnded().
Subscription WlrOutputs::onChanged(std::function<void()> handler) {
    return connection_->onChanged(std::move(handler));
}

} // namespace glowmere::linux_backend
