#pragma once

#include "platform/BrightnessKeySource.h"
#include "platform/DisplayServices.h"
#include "platform/IdleMonitor.h"
#include "platform/LightSensor.h"
#include "platform/LoginItem.h"
#include "platform/Registry.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"

#include <memory>
#include <optional>
#include <string>

namespace glowmere {

// The host services of the active backend, installed once at start-up
// (and by each test for its own lab). Until a backend is installed there is
// no registry and no display.
namespace Platform {

struct Services {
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
    // Only where the session lets a program take the brightness keys.
    std::shared_ptr<BrightnessKeySource> brightnessKeys{};
    // Only where the session tells how long it has been without input.
    std::shared_ptr<IdleMonitor> idleMonitor{};
};

void install(Services services);
// Never null: an empty display list stands in before installation.
std::shared_ptr<DisplayServices> displays();
// Null when the backend has no registry.
std::shared_ptr<const Registry> registry();
// Never null: an in-memory store stands in before installation.
std::shared_ptr<UserDefaults> defaults();
// Never null: a host without events stands in before installation.
std::shared_ptr<SystemEvents> events();
// Never null: without a backend's login item, registering fails with a reason.
std::shared_ptr<LoginItem> loginItem();
// The computer's own name, when the backend knows it.
std::optional<std::string> machineName();
// Null when the machine has no light sensor.
std::shared_ptr<LightSensor> lightSensor();
// Null where the session gives the brightness keys to no program.
std::shared_ptr<BrightnessKeySource> brightnessKeys();
// Null where the session does not tell how long it has been without input.
std::shared_ptr<IdleMonitor> idleMonitor();

} // namespace Platform
} // namespace glowmere
