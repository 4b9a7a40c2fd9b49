// The seam: the contracts between the program and its host. Each header here
// is an interface (or a small vocabulary type) that a backend implements and
// the layers above use: the registry walk, the AV service, the display
// services, the user defaults, system events, the login item and the light
// sensor, gathered in the bundle of services a backend provides. A header here
// includes only the standard library, runtime/ and the seam; a new backend's files go
// in a folder of their own beside linux/ and sim/ and implement these.

#pragma once

#include "platform/seam/BrightnessKeySource.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/HostFacts.h"
#include "platform/seam/IdleMonitor.h"
#include "platform/seam/LevelOverlay.h"
#include "platform/seam/LightSensor.h"
#include "platform/seam/LoginItem.h"
#include "platform/seam/OutputFocus.h"
#include "platform/seam/Registry.h"
#include "platform/seam/SystemEvents.h"
#include "platform/seam/UserDefaults.h"

#include <memory>
#include <optional>
#include <string>

namespace glowmere {

// The host services of the active backend: built once at start-up (by each
// test for its own lab) and handed to the parts that need them.
struct PlatformServices {
    std::shared_ptr<const Registry> registry;
    std::shared_ptr<DisplayServices> displays;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<SystemEvents> events;
    // Backends without a login item leave it out.
    std::shared_ptr<LoginItem> loginItem{};
    // The computer's own name, such as its firmware gives it ("ThinkPad X1
    // Carbon Gen 9"); absent when the host does not tell it.
    std::optional<std::string> machineName{};
    // Only where the machine has an ambient light sensor.
    std::shared_ptr<LightSensor> lightSensor{};
    // What the host tells about its ways to the monitors, for the diagnosis.
    std::shared_ptr<const HostInspector> inspector{};
    // Only where the session lets a program take the brightness keys.
    std::shared_ptr<BrightnessKeySource> brightnessKeys{};
    // Only where the session tells how long it has been without input.
    std::shared_ptr<IdleMonitor> idleMonitor{};
    // Only where the level on screen needs surfaces of its own (a Wayland
    // compositor with a layer shell).
    std::shared_ptr<LevelOverlay> levelOverlay{};
    // Only where the compositor tells which output has the focus.
    std::shared_ptr<OutputFocus> outputFocus{};
};

// The services with what the backend left out filled in: no displays, an
// in-memory store, no events, a login item that cannot register.
PlatformServices withStandIns(PlatformServices services);

} // namespace glowmere
