/*
 * Runs a small Wayland compositor inside the test process, on its own thread and on a Unix socket
 * in a temporary folder. It offers output management, with gamma control under wlroots or output
 * devices under KWin, and optional idle notifiers. Client requests reach the static handlers
 * through protocol tables; these change the shared State and send events back. The thread
 * dispatches them with State's mutex held, and the public methods take the same mutex before they
 * touch State, then flush if they sent events. Changes to heads go out through announce, which
 * also raises the serial that wlroots configurations must match.
 */
#include "linux/TestCompositor.h"

#include "ext-idle-notify-v1-server.h"
#include "idle-server.h"
#include "kde-output-device-v2-server.h"
#include "kde-output-management-v2-server.h"
#include "wlr-gamma-control-unstable-v1-server.h"
#include "wlr-output-management-unstable-v1-server.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <list>
#include <map>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <wayland-server.h>

namespace glowmere::testing {

namespace {

using Head = TestCompositor::Head;
using Family = TestCompositor::Family;

// What a head resource of a client stands for; `name` is empty once the
// head is gone.
struct HeadRef {
    // Set when the head is sent and cleared by announce when it goes. A client may still hold the
    // resource then, so handlers can meet a reference that matches no head.
    std::string name;
};

// One client's binding of the output manager, with its head and mode
// resources by head name.
struct Binding {
    wl_resource* manager = nullptr;
    // The mode resources stand in the order of Head::modes at the time the head was sent, so an
    // index into one is an index into the other. A mode added later has no resource here.
    std::map<std::string, std::pair<wl_resource*, std::vector<wl_resource*>>> heads;
};

// What a client asked for one head, used by both protocol families. An empty optional means the
// request was not made, and applying then keeps the head's present value.
struct ConfiguredHead {
    bool enabled = false;
    std::optional<std::size_t> mode;
    std::optional<linux_backend::OutputMode> custom;
    std::optional<std::pair<std::int32_t, std::int32_t>> position;
    std::optional<std::int32_t> transform;
    std::optional<double> scale;
};

// A wlroots configuration being filled in. It is owned by its resource and deleted with it.
struct Configuration {
    TestCompositor::State* state = nullptr;
    // The serial the client passed when it created the configuration. apply compares it with
    // State::serial to find out whether the client worked from current heads.
    std::uint32_t serial = 0;
    std::map<std::string, ConfiguredHead> heads;
    // Set by apply and by test; after that, enabling or disabling a head is a protocol error.
    bool used = false;
};

// Leads from a configuration head resource to its entry by name, so the setters look the entry up
// anew for each request.
struct ConfigurationHeadRef {
    Configuration* configuration = nullptr;
    std::string name;
};

// One client's hold on an output's gamma. The resource owns it, while State::gammaControls only
// points to it. The name is cleared when the request is refused.
struct GammaControl {
    TestCompositor::State* state = nullptr;
    std::string name;
    wl_resource* resource = nullptr;
};

// User data of a mode resource in both families. The index stays right because modes are only ever
// appended to a head, not removed or reordered.
struct ModeRef {
    std::string head;
    std::size_t index = 0;
};

struct DeviceRef {
    TestCompositor::State* state = nullptr;
    std::string name;
};

// An idle notification of a client, of either protocol.
struct IdleResource {
    wl_resource* resource = nullptr;
    // True for ext_idle_notification_v1, false for org_kde_kwin_idle_timeout. sendIdle needs it to
    // choose the event that fits the resource.
    bool standard = true;
    std::uint32_t timeout = 0;
};

} // namespace

// All that the handlers and the test share. Its methods do not lock: they expect the mutex to be
// held already, or the thread not to have started. Locking inside them would deadlock, as the
// mutex is not recursive. Globals keep its address as their data, so it must outlive the display.
struct TestCompositor::State {
    wl_display* display = nullptr;
    std::mutex mutex;
    // Notified after a gamma write and after announce. waitForGammaWrites sleeps on it.
    std::condition_variable changed;
    std::vector<Head> heads;
    // Each output global with the name it hands to its binds.
    std::map<std::string, std::pair<wl_global*, std::unique_ptr<std::string>>> outputGlobals;
    // The wlroots managers now bound. An entry leaves when its resource is destroyed or when
    // management is withdrawn.
    std::list<Binding> bindings;
    // Goes up by one with each announce, which makes wlroots configurations created with an
    // earlier serial out of date.
    std::uint32_t serial = 1;
    // The outcome given to the configurations that clients apply, until the test sets another.
    Answer answer = Answer::succeeded;
    // Counts successful applies of both families; failed and cancelled ones are left out.
    int applied = 0;
    std::map<std::string, std::vector<Ramps>> gammaWrites;
    // Counts controls that held an output's gamma and were then destroyed. Refused controls do not
    // count.
    std::map<std::string, int> gammaReleases;
    // The one control that holds each output's gamma. While an entry is here, further requests for
    // that output are refused.
    std::map<std::string, GammaControl*> gammaControls;
    Family family = Family::wlroots;
    // The output management's global (wlroots' or KWin's) while offered.
    wl_global* management = nullptr;
    void offerManagement();
    // KWin's output devices: the global of each head and the resources bound
    // to it, with their mode resources.
    std::map<std::string, std::pair<wl_global*, std::unique_ptr<DeviceRef>>> deviceGlobals;
    // Entries are removed when their resource is destroyed, so announce does not send to a dead
    // one.
    std::map<std::string, std::vector<std::pair<wl_resource*, std::vector<wl_resource*>>>> devices;

    // Sends the whole state of a device, also when it is disabled, and closes it with done so that
    // the client takes the events as one change. The mode resources must have been sent to the
    // client before.
    void sendDeviceState(wl_resource* resource, const std::vector<wl_resource*>& modes,
                         const Head& head) {
        kde_output_device_v2_send_geometry(resource, head.x, head.y, 600, 340, 0, "Test",
                                           head.description.c_str(), head.transform);
        // A custom mode added to the head after this client bound has no resource here. With two
        // mode resources and current at 2, no current mode is sent, rather than reading past the
        // end.
        if (head.current < modes.size()) {
            kde_output_device_v2_send_current_mode(resource, modes[head.current]);
        }
        kde_output_device_v2_send_scale(resource, wl_fixed_from_double(head.scale));
        kde_output_device_v2_send_enabled(resource, head.enabled ? 1 : 0);
        kde_output_device_v2_send_done(resource);
    }
    void addDeviceGlobal(const Head& head);
    void addHeadGlobals(const Head& head) {
        if (family == Family::wlroots) {
            addOutputGlobal(head);
        } else {
            addDeviceGlobal(head);
        }
    }
    std::vector<std::unique_ptr<DeviceRef>> deviceRefs;
    std::list<IdleResource> idleNotifications;

    void addIdleGlobals(Idle idle);

    // Returns a pointer into the heads vector, or null for an unknown name. Adding or erasing a
    // head can invalidate it, so use it only while the lock is held and the list is unchanged.
    Head* head(const std::string& name) {
        const auto found = std::find_if(heads.begin(), heads.end(),
                                        [&](const Head& each) { return each.name == name; });
        return found == heads.end() ? nullptr : &*found;
    }

    // Sends the part of a head that can change. A disabled head gets only its enabled flag. No
    // done is sent here: it belongs to the manager, and the caller sends it once after all heads.
    void sendHeadState(wl_resource* resource, const std::vector<wl_resource*>& modes,
                       const Head& head) {
        zwlr_output_head_v1_send_enabled(resource, head.enabled ? 1 : 0);
        if (head.enabled) {
            // As with devices, the index can point past the resources this client was given, when
            // a custom mode was added later; the event is then left out.
            if (head.current < modes.size()) {
                zwlr_output_head_v1_send_current_mode(resource, modes[head.current]);
            }
            zwlr_output_head_v1_send_position(resource, head.x, head.y);
            zwlr_output_head_v1_send_transform(resource, head.transform);
            zwlr_output_head_v1_send_scale(resource, wl_fixed_from_double(head.scale));
        }
    }

    // These bodies follow further down, because they pass on callbacks and user data types that in
    // turn need State to be complete.
    void sendNewHead(Binding& binding, const Head& head);
    void announce(const std::vector<std::string>& gone);
    void addOutputGlobal(const Head& head);
};

namespace {

// Valid only for resources whose user data is the State itself, such as the managers.
// Configurations, controls, outputs and devices carry their own structs, and the cast does not
// check this.
TestCompositor::State& stateOf(wl_resource* resource) {
    return *static_cast<TestCompositor::State*>(wl_resource_get_user_data(resource));
}

void freeHeadRef(wl_resource* resource) {
    delete static_cast<HeadRef*>(wl_resource_get_user_data(resource));
}
void freeModeRef(wl_resource* resource) {
    delete static_cast<ModeRef*>(wl_resource_get_user_data(resource));
}

// The output manager.
void createConfiguration(wl_client* client, wl_resource* manager, std::uint32_t id,
                         std::uint32_t serial);
void stop(wl_client*, wl_resource* manager) {
    zwlr_output_manager_v1_send_finished(manager);
}
const struct zwlr_output_manager_v1_interface managerImplementation { createConfiguration, stop };

// Runs when the manager resource is destroyed, by a disconnect for example. Without it, announce
// would send to a dead resource. After a withdrawal the entry is already gone and nothing is
// removed.
void unbindManager(wl_resource* resource) {
    auto& state = stateOf(resource);
    state.bindings.remove_if([&](const Binding& binding) { return binding.manager == resource; });
}

// Gives a new client the full picture: each head with its modes and state, then done with the
// serial that the client must hand back when it creates a configuration.
void bindManager(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    auto& state = *static_cast<TestCompositor::State*>(data);
    wl_resource* resource = wl_resource_create(client, &zwlr_output_manager_v1_interface,
                                               static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &managerImplementation, &state, unbindManager);
    Binding& binding = state.bindings.emplace_back();
    binding.manager = resource;
    for (const Head& head : state.heads) {
        state.sendNewHead(binding, head);
    }
    zwlr_output_manager_v1_send_done(resource, state.serial);
}

// Configuration heads.
ConfiguredHead* configured(wl_resource* resource) {
    auto* ref = static_cast<ConfigurationHeadRef*>(wl_resource_get_user_data(resource));
    const auto found = ref->configuration->heads.find(ref->name);
    return found == ref->configuration->heads.end() ? nullptr : &found->second;
}
void setMode(wl_client*, wl_resource* resource, wl_resource* mode) {
    if (auto* head = configured(resource)) {
        // Only the index is kept. apply prefers it over a custom mode, whichever of the two was
        // requested last.
        head->mode = static_cast<ModeRef*>(wl_resource_get_user_data(mode))->index;
    }
}
void setCustomMode(wl_client*, wl_resource* resource, std::int32_t width, std::int32_t height,
                   std::int32_t refresh) {
    if (auto* head = configured(resource)) {
        head->custom = linux_backend::OutputMode{width, height, refresh};
    }
}
void setPosition(wl_client*, wl_resource* resource, std::int32_t x, std::int32_t y) {
    if (auto* head = configured(resource)) {
        head->position = std::pair(x, y);
    }
}
void setTransform(wl_client*, wl_resource* resource, std::int32_t transform) {
    if (auto* head = configured(resource)) {
        head->transform = transform;
    }
}
void setScale(wl_client*, wl_resource* resource, wl_fixed_t scale) {
    if (auto* head = configured(resource)) {
        // The wire format counts in steps of 1/256, so a scale can come back slightly changed: 1.3
        // travels as 333 and is stored as 1.30078125. Compare scales with a tolerance.
        head->scale = wl_fixed_to_double(scale);
    }
}
// The table is positional: handlers must stand in the order in which the protocol declares its
// requests. This holds for the other tables too.
const struct zwlr_output_configuration_head_v1_interface configurationHeadImplementation {
    setMode, setCustomMode, setPosition, setTransform, setScale
};
void freeConfigurationHead(wl_resource* resource) {
    delete static_cast<ConfigurationHeadRef*>(wl_resource_get_user_data(resource));
}

// Configurations.
Configuration& configurationOf(wl_resource* resource) {
    return *static_cast<Configuration*>(wl_resource_get_user_data(resource));
}
// Checks that a head may still be added to the configuration. Posting an error is fatal to the
// client's connection, so on false the caller must simply return, without creating or changing
// anything.
bool configureOnce(wl_resource* resource, const std::string& name) {
    auto& configuration = configurationOf(resource);
    if (configuration.used) {
        wl_resource_post_error(resource, ZWLR_OUTPUT_CONFIGURATION_V1_ERROR_ALREADY_USED,
                               "configuration already used");
        return false;
    }
    if (configuration.heads.contains(name)) {
        wl_resource_post_error(resource, ZWLR_OUTPUT_CONFIGURATION_V1_ERROR_ALREADY_CONFIGURED_HEAD,
                               "head configured twice");
        return false;
    }
    return true;
}
void enableHead(wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource* head) {
    // A copy, because the name is also stored in the new reference and must not depend on the head
    // resource, whose name announce can clear.
    const std::string name = static_cast<HeadRef*>(wl_resource_get_user_data(head))->name;
    if (!configureOnce(resource, name)) {
        return;
    }
    auto& configuration = configurationOf(resource);
    configuration.heads[name].enabled = true;
    wl_resource* configuredHead =
        wl_resource_create(client, &zwlr_output_configuration_head_v1_interface,
                           wl_resource_get_version(resource), id);
    // The reference points to the configuration without owning it. The entry in the map was made
    // just above, so the setters find it.
    wl_resource_set_implementation(configuredHead, &configurationHeadImplementation,
                                   new ConfigurationHeadRef{&configuration, name},
                                   freeConfigurationHead);
}
void disableHead(wl_client*, wl_resource* resource, wl_resource* head) {
    const std::string name = static_cast<HeadRef*>(wl_resource_get_user_data(head))->name;
    if (configureOnce(resource, name)) {
        configurationOf(resource).heads[name].enabled = false;
    }
}
// Answers a wlroots configuration. The checks run first and change no head: each present head must
// be mentioned, then the serial and the chosen answer decide between cancelled, failed and
// success.
void apply(wl_client*, wl_resource* resource) {
    auto& configuration = configurationOf(resource);
    auto& state = *configuration.state;
    configuration.used = true;
    for (const Head& head : state.heads) {
        if (!configuration.heads.contains(head.name)) {
            wl_resource_post_error(resource, ZWLR_OUTPUT_CONFIGURATION_V1_ERROR_UNCONFIGURED_HEAD,
                                   "head %s not configured", head.name.c_str());
            return;
        }
    }
    // The serial counts even when the answer is set to succeeded. State starts at 1; if a head is
    // plugged in, announce makes it 2, and a configuration created with 1 is cancelled.
    if (state.answer == TestCompositor::Answer::cancelled || configuration.serial != state.serial) {
        zwlr_output_configuration_v1_send_cancelled(resource);
        return;
    }
    if (state.answer == TestCompositor::Answer::failed) {
        zwlr_output_configuration_v1_send_failed(resource);
        return;
    }
    for (Head& head : state.heads) {
        // Cannot throw, since the loop at the top returned if a head had no entry.
        const ConfiguredHead& wanted = configuration.heads.at(head.name);
        head.enabled = wanted.enabled;
        // A head being switched off keeps its mode, position, transform and scale, so it has them
        // again when it is enabled later.
        if (!wanted.enabled) {
            continue;
        }
        if (wanted.mode) {
            head.current = *wanted.mode;
        } else if (wanted.custom) {
            // A custom mode the head lacks is appended first, so the second search is sure to find
            // it. With two modes, a new one gets index 2; one equal to the mode at index 1 just
            // selects 1 and adds nothing.
            const auto found = std::find(head.modes.begin(), head.modes.end(), *wanted.custom);
            if (found == head.modes.end()) {
                head.modes.push_back(*wanted.custom);
            }
            head.current = static_cast<std::size_t>(
                std::find(head.modes.begin(), head.modes.end(), *wanted.custom) -
                head.modes.begin());
        }
        if (wanted.position) {
            head.x = wanted.position->first;
            head.y = wanted.position->second;
        }
        head.transform = wanted.transform.value_or(head.transform);
        head.scale = wanted.scale.value_or(head.scale);
    }
    // The client hears of the success first and then gets the new state from announce. announce
    // also raises the serial, so the next configuration must use the serial of that done event.
    ++state.applied;
    zwlr_output_configuration_v1_send_succeeded(resource);
    state.announce({});
}
// Reports success whatever answer the test has set, and changes no head. It does use up the
// configuration for further enable and disable requests.
void test(wl_client*, wl_resource* resource) {
    configurationOf(resource).used = true;
    zwlr_output_configuration_v1_send_succeeded(resource);
}
void destroyResource(wl_client*, wl_resource* resource) {
    wl_resource_destroy(resource);
}
const struct zwlr_output_configuration_v1_interface configurationImplementation {
    enableHead, disableHead, apply, test, destroyResource
};
void freeConfiguration(wl_resource* resource) {
    delete &configurationOf(resource);
}

void createConfiguration(wl_client* client, wl_resource* manager, std::uint32_t id,
                         std::uint32_t serial) {
    auto& state = stateOf(manager);
    wl_resource* resource = wl_resource_create(client, &zwlr_output_configuration_v1_interface,
                                               wl_resource_get_version(manager), id);
    // The serial is stored as the client gave it and judged only in apply, so a change of heads in
    // between is noticed.
    wl_resource_set_implementation(resource, &configurationImplementation,
                                   new Configuration{&state, serial, {}, false}, freeConfiguration);
}

// Gamma.
void setGamma(wl_client*, wl_resource* resource, std::int32_t fd) {
    auto* control = static_cast<GammaControl*>(wl_resource_get_user_data(resource));
    auto& state = *control->state;
    const Head* head = state.head(control->name);
    const std::size_t size = head != nullptr ? head->gammaSize : 0;
    TestCompositor::Ramps ramps;
    // An output that is gone, or has no gamma, gives size 0. That counts as incomplete, so an
    // empty table is not recorded.
    bool complete = size > 0;
    off_t offset = 0;
    for (auto& ramp : ramps) {
        ramp.resize(size);
        const auto bytes = static_cast<ssize_t>(size * sizeof(std::uint16_t));
        // pread takes an explicit offset, so the position the client left the file at does not
        // matter. At size 256 a ramp takes 512 bytes, and the ramps start at 0, 512 and so on.
        // After one short read the rest are skipped.
        complete =
            complete && pread(fd, ramp.data(), static_cast<std::size_t>(bytes), offset) == bytes;
        offset += bytes;
    }
    close(fd);
    if (!complete) {
        wl_resource_post_error(resource, ZWLR_GAMMA_CONTROL_V1_ERROR_INVALID_GAMMA,
                               "gamma table too short");
        return;
    }
    state.gammaWrites[control->name].push_back(std::move(ramps));
    // Wakes waitForGammaWrites. The thread still holds the mutex here, so the waiter goes on once
    // the dispatch is over and sees the complete write.
    state.changed.notify_all();
}
const struct zwlr_gamma_control_v1_interface gammaImplementation { setGamma, destroyResource };
void freeGammaControl(wl_resource* resource) {
    auto* control = static_cast<GammaControl*>(wl_resource_get_user_data(resource));
    auto& state = *control->state;
    // Only the control that really holds the output frees it and counts as a release. Comparing
    // the pointer keeps the end of a refused control from dropping another client's hold.
    if (const auto held = state.gammaControls.find(control->name);
        held != state.gammaControls.end() && held->second == control) {
        state.gammaControls.erase(held);
        ++state.gammaReleases[control->name];
    }
    delete control;
}

void getGammaControl(wl_client* client, wl_resource* manager, std::uint32_t id,
                     wl_resource* output) {
    auto& state = stateOf(manager);
    const auto* name = static_cast<std::string*>(wl_resource_get_user_data(output));
    wl_resource* resource = wl_resource_create(client, &zwlr_gamma_control_v1_interface,
                                               wl_resource_get_version(manager), id);
    // Created even when the request will be refused, because the client has already assigned the
    // id and needs a resource to receive the failure on.
    auto* control = new GammaControl{&state, *name, resource};
    wl_resource_set_implementation(resource, &gammaImplementation, control, freeGammaControl);
    const Head* head = state.head(*name);
    // Refused for an unknown output, one without gamma, or one that another control holds.
    // Clearing the name means a later set_gamma on this control finds no head and writes nothing.
    if (head == nullptr || head->gammaSize == 0 || state.gammaControls.contains(*name)) {
        control->name.clear();
        zwlr_gamma_control_v1_send_failed(resource);
        return;
    }
    state.gammaControls[*name] = control;
    zwlr_gamma_control_v1_send_gamma_size(resource, head->gammaSize);
}
const struct zwlr_gamma_control_manager_v1_interface gammaManagerImplementation {
    getGammaControl, destroyResource
};
void bindGammaManager(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    wl_resource* resource = wl_resource_create(client, &zwlr_gamma_control_manager_v1_interface,
                                               static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &gammaManagerImplementation, data, nullptr);
}

// wl_output: geometry, mode, scale, name, done.
void releaseOutput(wl_client*, wl_resource* resource) {
    wl_resource_destroy(resource);
}
const struct wl_output_interface outputImplementation { releaseOutput };
void freeOutputName(wl_resource* resource) {
    delete static_cast<std::string*>(wl_resource_get_user_data(resource));
}
// Sends fixed geometry with the head's name as the model; position and transform here do not
// follow the Head. The resource gets its own copy of the name, because the global's string is
// freed on unplug while the resource may live on.
void bindOutput(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    const auto& head = *static_cast<const std::string*>(data);
    wl_resource* resource =
        wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &outputImplementation, new std::string(head),
                                   freeOutputName);
    wl_output_send_geometry(resource, 0, 0, 600, 340, WL_OUTPUT_SUBPIXEL_UNKNOWN, "Test",
                            head.c_str(), WL_OUTPUT_TRANSFORM_NORMAL);
    // An event may only go to a client that bound a version which has it, so name and done are
    // each guarded.
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION) {
        wl_output_send_name(resource, head.c_str());
    }
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION) {
        wl_output_send_done(resource);
    }
}

// KWin's output devices.

void forgetDevice(wl_resource* resource) {
    auto* ref = static_cast<DeviceRef*>(wl_resource_get_user_data(resource));
    auto& bound = ref->state->devices[ref->name];
    std::erase_if(bound, [&](const auto& each) { return each.first == resource; });
    delete ref;
}

void bindDevice(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    auto* ref = static_cast<DeviceRef*>(data);
    auto& state = *ref->state;
    const Head* head = state.head(ref->name);
    wl_resource* resource =
        wl_resource_create(client, &kde_output_device_v2_interface, static_cast<int>(version), id);
    // Each bound resource gets its own reference, since the global's one is freed on unplug and
    // this one by forgetDevice.
    wl_resource_set_implementation(resource, nullptr, new DeviceRef{&state, ref->name},
                                   forgetDevice);
    if (head == nullptr) {
        return;
    }
    std::vector<wl_resource*> modes;
    for (std::size_t index = 0; index < head->modes.size(); ++index) {
        wl_resource* mode = wl_resource_create(client, &kde_output_device_mode_v2_interface, 1, 0);
        wl_resource_set_implementation(mode, nullptr, new ModeRef{head->name, index}, freeModeRef);
        // The mode event introduces the new object to the client, so it must come before the size,
        // refresh and preferred events sent on that object.
        kde_output_device_v2_send_mode(resource, mode);
        kde_output_device_mode_v2_send_size(mode, head->modes[index].width,
                                            head->modes[index].height);
        kde_output_device_mode_v2_send_refresh(mode, head->modes[index].refresh);
        if (index == head->preferred) {
            kde_output_device_mode_v2_send_preferred(mode);
        }
        modes.push_back(mode);
    }
    if (version >= 2) {
        kde_output_device_v2_send_name(resource, head->name.c_str());
    }
    state.sendDeviceState(resource, modes, *head);
    // Stored last, after modes has been used for the first state; the move leaves it empty. From
    // here on, announce keeps this resource up to date.
    state.devices[head->name].emplace_back(resource, std::move(modes));
}

// KWin's configurations: only the devices named change.
struct KdeConfiguration {
    TestCompositor::State* state = nullptr;
    std::map<std::string, ConfiguredHead> heads;
    bool used = false;
};
KdeConfiguration& kdeConfigurationOf(wl_resource* resource) {
    return *static_cast<KdeConfiguration*>(wl_resource_get_user_data(resource));
}
// Returns the entry for a device, making it at the first request that names it. It starts with the
// head's present enabled flag, so a configuration that only moves a disabled head leaves it
// disabled. An unknown head starts as disabled.
ConfiguredHead& kdeEntry(wl_resource* resource, wl_resource* device) {
    auto& configuration = kdeConfigurationOf(resource);
    const std::string& name = static_cast<DeviceRef*>(wl_resource_get_user_data(device))->name;
    if (!configuration.heads.contains(name)) {
        const Head* head = configuration.state->head(name);
        configuration.heads[name].enabled = head != nullptr && head->enabled;
    }
    return configuration.heads[name];
}
void kdeEnable(wl_client*, wl_resource* resource, wl_resource* device, std::int32_t enable) {
    kdeEntry(resource, device).enabled = enable != 0;
}
void kdeMode(wl_client*, wl_resource* resource, wl_resource* device, wl_resource* mode) {
    kdeEntry(resource, device).mode = static_cast<ModeRef*>(wl_resource_get_user_data(mode))->index;
}
void kdeTransform(wl_client*, wl_resource* resource, wl_resource* device, std::int32_t transform) {
    kdeEntry(resource, device).transform = transform;
}
void kdePosition(wl_client*, wl_resource* resource, wl_resource* device, std::int32_t x,
                 std::int32_t y) {
    kdeEntry(resource, device).position = std::pair(x, y);
}
void kdeScale(wl_client*, wl_resource* resource, wl_resource* device, wl_fixed_t scale) {
    kdeEntry(resource, device).scale = wl_fixed_to_double(scale);
}
// Unlike the wlroots apply, this needs no serial and no full list of heads: those not named stay
// as they are.
void kdeApply(wl_client*, wl_resource* resource) {
    auto& configuration = kdeConfigurationOf(resource);
    auto& state = *configuration.state;
    // Sets the flag and tests its old value in one step, so a second apply is an error even if the
    // first one failed.
    if (std::exchange(configuration.used, true)) {
        wl_resource_post_error(resource, KDE_OUTPUT_CONFIGURATION_V2_ERROR_ALREADY_APPLIED,
                               "configuration already applied");
        return;
    }
    // There is no separate reply for a cancelled configuration here, so both other answers are
    // sent as failed.
    if (state.answer != TestCompositor::Answer::succeeded) {
        kde_output_configuration_v2_send_failed(resource);
        return;
    }
    for (Head& head : state.heads) {
        const auto wanted = configuration.heads.find(head.name);
        if (wanted == configuration.heads.end()) {
            continue;
        }
        head.enabled = wanted->second.enabled;
        head.current = wanted->second.mode.value_or(head.current);
        if (wanted->second.position) {
            head.x = wanted->second.position->first;
            head.y = wanted->second.position->second;
        }
        head.transform = wanted->second.transform.value_or(head.transform);
        head.scale = wanted->second.scale.value_or(head.scale);
    }
    ++state.applied;
    kde_output_configuration_v2_send_applied(resource);
    state.announce({});
}
// Fills the slots of requests that have no effect here. They must not be null, because libwayland
// calls the slot when such a request arrives.
void kdeIgnoreNumber(wl_client*, wl_resource*, wl_resource*, std::uint32_t) {}
void kdePrimary(wl_client*, wl_resource*, wl_resource*) {}
const struct kde_output_configuration_v2_interface kdeConfigurationImplementation {
    // One function serves several slots, since those requests take the same arguments: a device
    // and a number.
    kdeEnable, kdeMode, kdeTransform, kdePosition, kdeScale, kdeApply, destroyResource,
        kdeIgnoreNumber, kdeIgnoreNumber, kdeIgnoreNumber, kdePrimary, kdeIgnoreNumber
};
void freeKdeConfiguration(wl_resource* resource) {
    delete &kdeConfigurationOf(resource);
}
void kdeCreateConfiguration(wl_client* client, wl_resource* management, std::uint32_t id) {
    auto& state = stateOf(management);
    wl_resource* resource = wl_resource_create(client, &kde_output_configuration_v2_interface,
                                               wl_resource_get_version(management), id);
    wl_resource_set_implementation(resource, &kdeConfigurationImplementation,
                                   new KdeConfiguration{&state, {}, false}, freeKdeConfiguration);
}
const struct kde_output_management_v2_interface kdeManagementImplementation {
    kdeCreateConfiguration
};
void bindKdeManagement(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    wl_resource* resource = wl_resource_create(client, &kde_output_management_v2_interface,
                                               static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kdeManagementImplementation, data, nullptr);
}

} // namespace

// Creates the head and mode resources for one manager and sends everything about them except the
// final done. An id of 0 lets the server allocate the object. The head must be announced through
// the manager before events are sent on it.
void TestCompositor::State::sendNewHead(Binding& binding, const Head& head) {
    wl_client* client = wl_resource_get_client(binding.manager);
    const int version = wl_resource_get_version(binding.manager);
    wl_resource* resource = wl_resource_create(client, &zwlr_output_head_v1_interface, version, 0);
    wl_resource_set_implementation(resource, nullptr, new HeadRef{head.name}, freeHeadRef);
    zwlr_output_manager_v1_send_head(binding.manager, resource);
    zwlr_output_head_v1_send_name(resource, head.name.c_str());
    zwlr_output_head_v1_send_description(resource, head.description.c_str());
    if (version >= ZWLR_OUTPUT_HEAD_V1_MAKE_SINCE_VERSION) {
        // Pairs each text with the function that sends it; texts the test left empty are not sent
        // at all.
        for (const auto& [text, send] :
             {std::pair(&head.make, &zwlr_output_head_v1_send_make),
              std::pair(&head.model, &zwlr_output_head_v1_send_model),
              std::pair(&head.serialNumber, &zwlr_output_head_v1_send_serial_number)}) {
            if (!text->empty()) {
                send(resource, text->c_str());
            }
        }
    }
    std::vector<wl_resource*> modes;
    for (std::size_t index = 0; index < head.modes.size(); ++index) {
        wl_resource* mode = wl_resource_create(client, &zwlr_output_mode_v1_interface, version, 0);
        wl_resource_set_implementation(mode, nullptr, new ModeRef{head.name, index}, freeModeRef);
        zwlr_output_head_v1_send_mode(resource, mode);
        zwlr_output_mode_v1_send_size(mode, head.modes[index].width, head.modes[index].height);
        zwlr_output_mode_v1_send_refresh(mode, head.modes[index].refresh);
        if (index == head.preferred) {
            zwlr_output_mode_v1_send_preferred(mode);
        }
        modes.push_back(mode);
    }
    sendHeadState(resource, modes, head);
    // Recorded under the name, so the next announce sends only the state instead of a second head.
    binding.heads[head.name] = {resource, std::move(modes)};
}

// Tells bound clients about the present heads. Names in gone must already be missing from heads,
// or the second loop would send them again as new. It does not flush: that is up to the run loop
// or to the calling method.
void TestCompositor::State::announce(const std::vector<std::string>& gone) {
    ++serial;
    for (Binding& binding : bindings) {
        for (const std::string& name : gone) {
            const auto found = binding.heads.find(name);
            if (found == binding.heads.end()) {
                continue;
            }
            for (wl_resource* mode : found->second.second) {
                zwlr_output_mode_v1_send_finished(mode);
            }
            // Clearing the name cuts the reference from the head, so a client that still uses the
            // old resource does not configure a head plugged in later under the same name.
            static_cast<HeadRef*>(wl_resource_get_user_data(found->second.first))->name.clear();
            zwlr_output_head_v1_send_finished(found->second.first);
            binding.heads.erase(found);
        }
        for (const Head& head : heads) {
            const auto found = binding.heads.find(head.name);
            // Heads this manager has not seen are sent in full, known ones only with their
            // changing state. A head plugged in again counts as new, because its entry was erased
            // when it went.
            if (found == binding.heads.end()) {
                sendNewHead(binding, head);
            } else {
                sendHeadState(found->second.first, found->second.second, head);
            }
        }
        zwlr_output_manager_v1_send_done(binding.manager, serial);
    }
    for (const Head& head : heads) {
        for (const auto& [resource, modes] : devices[head.name]) {
            sendDeviceState(resource, modes, head);
        }
    }
    changed.notify_all();
}

void TestCompositor::State::addOutputGlobal(const Head& head) {
    auto name = std::make_unique<std::string>(head.name);
    // The global keeps the raw pointer as its data. The string sits on the heap, so moving its
    // owner into the map leaves the address valid.
    wl_global* global = wl_global_create(display, &wl_output_interface, 4, name.get(), bindOutput);
    outputGlobals[head.name] = {global, std::move(name)};
}

void TestCompositor::State::addDeviceGlobal(const Head& head) {
    auto ref = std::make_unique<DeviceRef>(DeviceRef{this, head.name});
    wl_global* global =
        wl_global_create(display, &kde_output_device_v2_interface, 2, ref.get(), bindDevice);
    deviceGlobals[head.name] = {global, std::move(ref)};
}

// Creates the manager global for the chosen family. It does not check for an existing one, so
// callers must make sure that management is null.
void TestCompositor::State::offerManagement() {
    management =
        family == Family::wlroots
            ? wl_global_create(display, &zwlr_output_manager_v1_interface, 2, this, bindManager)
            : wl_global_create(display, &kde_output_management_v2_interface, 1, this,
                               bindKdeManagement);
}

namespace {

// The seat only names itself: no client here asks for its devices.
const struct wl_seat_interface seatRequests { nullptr, nullptr, nullptr, destroyResource };

void bindSeat(wl_client* client, void*, std::uint32_t version, std::uint32_t id) {
    wl_resource* seat =
        wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(seat, &seatRequests, nullptr, nullptr);
    wl_seat_send_capabilities(seat, 0);
}

// Keeps the list to live notifications: sendIdle sends to whatever is in it.
void forgetIdleResource(wl_resource* resource) {
    auto* state = static_cast<TestCompositor::State*>(wl_resource_get_user_data(resource));
    state->idleNotifications.remove_if(
        [resource](const IdleResource& each) { return each.resource == resource; });
}

const struct ext_idle_notification_v1_interface notificationRequests { destroyResource };

void getIdleNotification(wl_client* client, wl_resource* notifier, std::uint32_t id,
                         std::uint32_t timeout, wl_resource*) {
    auto* state = static_cast<TestCompositor::State*>(wl_resource_get_user_data(notifier));
    wl_resource* notification =
        wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
    wl_resource_set_implementation(notification, &notificationRequests, state, forgetIdleResource);
    // The timeout is only recorded. No timer runs: idle and resumed events come from sendIdle
    // alone.
    state->idleNotifications.push_back({notification, true, timeout});
}

const struct ext_idle_notifier_v1_interface notifierRequests {
    destroyResource, getIdleNotification
};

void bindNotifier(wl_client* client, void* data, std::uint32_t, std::uint32_t id) {
    wl_resource* notifier = wl_resource_create(client, &ext_idle_notifier_v1_interface, 1, id);
    wl_resource_set_implementation(notifier, &notifierRequests, data, nullptr);
}

void simulateActivity(wl_client*, wl_resource*) {}

const struct org_kde_kwin_idle_timeout_interface timeoutRequests {
    destroyResource, simulateActivity
};

void getIdleTimeout(wl_client* client, wl_resource* idle, std::uint32_t id, wl_resource*,
                    std::uint32_t timeout) {
    auto* state = static_cast<TestCompositor::State*>(wl_resource_get_user_data(idle));
    wl_resource* notification =
        wl_resource_create(client, &org_kde_kwin_idle_timeout_interface, 1, id);
    wl_resource_set_implementation(notification, &timeoutRequests, state, forgetIdleResource);
    state->idleNotifications.push_back({notification, false, timeout});
}

const struct org_kde_kwin_idle_interface kdeIdleRequests { getIdleTimeout };

void bindKdeIdle(wl_client* client, void* data, std::uint32_t, std::uint32_t id) {
    wl_resource* idle = wl_resource_create(client, &org_kde_kwin_idle_interface, 1, id);
    wl_resource_set_implementation(idle, &kdeIdleRequests, data, nullptr);
}

} // namespace

// Offers the chosen idle protocols. The seat comes with them because both kinds of request take a
// seat argument, so a client needs one to ask.
void TestCompositor::State::addIdleGlobals(Idle idle) {
    if (idle == Idle::none) {
        return;
    }
    wl_global_create(display, &wl_seat_interface, 5, this, bindSeat);
    if (idle == Idle::extIdleNotify || idle == Idle::both) {
        wl_global_create(display, &ext_idle_notifier_v1_interface, 1, this, bindNotifier);
    }
    if (idle == Idle::kdeIdle || idle == Idle::both) {
        wl_global_create(display, &org_kde_kwin_idle_interface, 1, this, bindKdeIdle);
    }
}

// Sets everything up on the caller's thread and starts the compositor's thread last, so no lock is
// needed here. Returns null if the folder or the socket cannot be made. The socket already listens
// on return, so a client can connect at once.
std::unique_ptr<TestCompositor> TestCompositor::start(std::vector<Head> heads, Family family,
                                                      Idle idle) {
    auto compositor = std::unique_ptr<TestCompositor>(new TestCompositor());
    // Must be a writable array, as mkdtemp replaces the X characters in place with the name it
    // picked.
    char folder[] = "/tmp/glowmere-wlr-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return nullptr;
    }
    compositor->folder_ = folder;
    compositor->socket_ = (compositor->folder_ / "wayland-0").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most one byte less than the field is copied; as the address was zeroed, the path stays
    // terminated.
    compositor->socket_.copy(address.sun_path, sizeof address.sun_path - 1);
    if (listening < 0 ||
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 4) != 0) {
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->display = wl_display_create();
    state->heads = std::move(heads);
    // On success the display owns the descriptor and closes it when it is destroyed.
    if (wl_display_add_socket_fd(state->display, listening) != 0) {
        return nullptr;
    }
    state->family = family;
    state->offerManagement();
    if (family == Family::wlroots) {
        wl_global_create(state->display, &zwlr_gamma_control_manager_v1_interface, 1, state.get(),
                         bindGammaManager);
    }
    for (const Head& head : state->heads) {
        state->addHeadGlobals(head);
    }
    state->addIdleGlobals(idle);
    // The globals hold the raw State pointer. Moving the unique_ptr does not move the State, so
    // that pointer stays good. Both this and stop_ must be set before the thread starts, because
    // run reads them.
    compositor->state_ = std::move(state);
    compositor->stop_ = eventfd(0, EFD_CLOEXEC);
    compositor->thread_ = std::thread([raw = compositor.get()] { raw->run(); });
    return compositor;
}

// Ends the threads before it frees anything. A start that failed early leaves no thread or no
// state, hence the checks.
TestCompositor::~TestCompositor() {
    if (stall_.joinable()) {
        stall_.join();
    }
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // Makes the eventfd readable, which wakes run from its endless poll and tells it to
        // return.
        static_cast<void>(write(stop_, &one, sizeof one));
        thread_.join();
    }
    if (state_) {
        // Must come before the display is destroyed, and while State exists: destroying the
        // clients' resources runs callbacks that edit the lists in State. No lock is needed, as
        // both threads have been joined.
        wl_display_destroy_clients(state_->display);
        wl_display_destroy(state_->display);
    }
    if (stop_ >= 0) {
        close(stop_);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// The thread's loop. It waits without the mutex, so the test can use State meanwhile, and holds it
// only while requests are handled and replies sent.
void TestCompositor::run() {
    wl_event_loop* loop = wl_display_get_event_loop(state_->display);
    while (true) {
        pollfd watched[2] = {{wl_event_loop_get_fd(loop), POLLIN, 0}, {stop_, POLLIN, 0}};
        // A poll cut short, by a signal for example, is simply tried again.
        if (poll(watched, 2, -1) < 0) {
            continue;
        }
        // Checked before dispatching, so a stop request wins over client requests that arrived at
        // the same time.
        if (watched[1].revents != 0) {
            return;
        }
        const std::lock_guard lock(state_->mutex);
        // A timeout of 0 handles what is ready and returns, so the mutex is not held while waiting
        // for clients.
        wl_event_loop_dispatch(loop, 0);
        wl_display_flush_clients(state_->display);
    }
}

// Makes the compositor unresponsive: a helper thread holds the mutex for the pause, so requests
// are not dispatched. The other public methods that lock wait as well.
void TestCompositor::stallFor(std::chrono::milliseconds pause) {
    if (stall_.joinable()) {
        // An earlier stall is waited out first. Assigning to a thread that is still joinable would
        // end the program.
        stall_.join();
    }
    std::promise<void> stalled;
    auto started = stalled.get_future();
    stall_ = std::thread([this, pause, stalled = std::move(stalled)]() mutable {
        const std::lock_guard lock(state_->mutex);
        stalled.set_value();
        std::this_thread::sleep_for(pause);
    });
    // Returns only once the helper holds the mutex, so what the caller does next is sure to fall
    // into the stall.
    started.wait();
}

void TestCompositor::answerConfigurationsWith(Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answer = answer;
}

// The head joins the list before announce, which then sends it as new to bound wlroots managers.
// KWin clients learn of it through the new device global.
void TestCompositor::plug(const Head& head) {
    const std::lock_guard lock(state_->mutex);
    state_->heads.push_back(head);
    state_->addHeadGlobals(head);
    state_->announce({});
    // Needed because run flushes only after it has woken for something. Without it, these events
    // could lie in the buffer until a client sends a request.
    wl_display_flush_clients(state_->display);
}

// Takes the manager global away as if the service had ended; a second call does nothing. Heads and
// output globals stay, and offerManagement can bring the manager back.
void TestCompositor::withdrawManagement() {
    const std::lock_guard lock(state_->mutex);
    if (state_->management == nullptr) {
        return;
    }
    // A wlroots compositor tells each manager it is finished; both families'
    // registries say the global is gone.
    for (const Binding& binding : state_->bindings) {
        zwlr_output_manager_v1_send_finished(binding.manager);
    }
    // Forgets the finished managers, so a later announce does not send to them. Their resources
    // live on until the client destroys them or disconnects.
    state_->bindings.clear();
    wl_global_destroy(std::exchange(state_->management, nullptr));
    wl_display_flush_clients(state_->display);
}

void TestCompositor::offerManagement() {
    const std::lock_guard lock(state_->mutex);
    // Offering twice has no effect. After a withdrawal this makes a new global, which clients must
    // bind afresh.
    if (state_->management == nullptr) {
        state_->offerManagement();
    }
    wl_display_flush_clients(state_->display);
}

void TestCompositor::unplug(const std::string& name) {
    const std::lock_guard lock(state_->mutex);
    // Erased before announce runs, so the head is reported as gone and not sent again. An unknown
    // name removes nothing, but announce still raises the serial.
    std::erase_if(state_->heads, [&](const Head& head) { return head.name == name; });
    if (const auto global = state_->outputGlobals.find(name);
        global != state_->outputGlobals.end()) {
        // The global goes before its map entry, since the entry owns the name or reference that
        // the global points to.
        wl_global_destroy(global->second.first);
        state_->outputGlobals.erase(global);
    }
    if (const auto global = state_->deviceGlobals.find(name);
        global != state_->deviceGlobals.end()) {
        wl_global_destroy(global->second.first);
        state_->deviceGlobals.erase(global);
    }
    state_->announce({name});
    wl_display_flush_clients(state_->display);
}

std::vector<Head> TestCompositor::heads() {
    const std::lock_guard lock(state_->mutex);
    // Returns a copy made under the lock, so the test can read it while the compositor goes on
    // changing its own.
    return state_->heads;
}

std::optional<Head> TestCompositor::head(const std::string& name) {
    const std::lock_guard lock(state_->mutex);
    const Head* found = state_->head(name);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

int TestCompositor::appliedConfigurations() {
    const std::lock_guard lock(state_->mutex);
    return state_->applied;
}

std::vector<TestCompositor::Ramps> TestCompositor::gammaWrites(const std::string& name) {
    const std::lock_guard lock(state_->mutex);
    // An output without writes yields an empty list. The lookup adds an entry for an unknown name,
    // which does no harm.
    return state_->gammaWrites[name];
}

int TestCompositor::gammaReleases(const std::string& name) {
    const std::lock_guard lock(state_->mutex);
    return state_->gammaReleases[name];
}

// Waits until the output has had at least this many writes since the start, counting earlier ones,
// and returns at once if it has. False means that five seconds passed first. The wait gives the
// mutex up, so the compositor can handle the writes meanwhile.
bool TestCompositor::waitForGammaWrites(const std::string& name, std::size_t count) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::seconds(5),
                                    [&] { return state_->gammaWrites[name].size() >= count; });
}

// Lists the notifications that clients hold now, in the order they were made; destroyed ones are
// absent.
std::vector<TestCompositor::IdleNotification> TestCompositor::idleNotifications() {
    const std::lock_guard lock(state_->mutex);
    std::vector<IdleNotification> held;
    for (const IdleResource& each : state_->idleNotifications) {
        held.push_back({each.standard ? "ext_idle_notification_v1" : "org_kde_kwin_idle_timeout",
                        each.timeout});
    }
    return held;
}

// Sends idle or resumed to the held notifications of both protocols at once, whatever timeout they
// asked for, so a test need not wait for real idleness.
void TestCompositor::sendIdle(bool idle) {
    const std::lock_guard lock(state_->mutex);
    for (const IdleResource& each : state_->idleNotifications) {
        if (each.standard) {
            idle ? ext_idle_notification_v1_send_idled(each.resource)
                 : ext_idle_notification_v1_send_resumed(each.resource);
        } else {
            idle ? org_kde_kwin_idle_timeout_send_idle(each.resource)
                 : org_kde_kwin_idle_timeout_send_resumed(each.resource);
        }
    }
    wl_display_flush_clients(state_->display);
}

} // namespace glowmere::testing
