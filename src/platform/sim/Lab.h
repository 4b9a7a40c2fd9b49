#pragma once

#include "platform/DisplayServices.h"
#include "platform/PrivateAPI.h"
#include "platform/Registry.h"
#include "platform/sim/LabSpec.h"
#include "platform/sim/SimMonitor.h"
#include "runtime/Clock.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace glowmere::sim {

// The virtual lab: simulated monitors behind the registry walk and the AV
// service transfers, the window server's display list and configuration, and
// the built-in panel. Install makes it the active backend.
class Lab : public std::enable_shared_from_this<Lab> {
public:
    static std::shared_ptr<Lab> create(LabSpec spec, Clock& clock);

    // Makes this lab the host of the program: registry, displays and slots.
    void install();
    PrivateAPI::Slots slots();

    std::size_t monitorCount() const { return monitors_.size(); }
    SimMonitor& monitor(std::size_t index) { return *monitors_.at(index).device; }
    DisplayID displayID(std::size_t index) const { return monitors_.at(index).id; }
    std::optional<DisplayID> builtInID() const;
    // Null when no monitor has the id.
    SimMonitor* monitorFor(DisplayID id);

    float builtInBrightness() const;
    // Whether the window server shows the display (its output is on).
    bool isEnabled(DisplayID id) const;

    // A registry that cannot be walked, for tests.
    void setRegistryAvailable(bool available);

    // One node of a scripted registry: a proxy node names the monitor whose
    // service it creates.
    struct RegistryNode {
        std::string name;
        PropertyDictionary properties;
        std::optional<std::size_t> monitor;
    };
    // Replaces the registry the lab derives from its monitors with these
    // nodes, in walk order; an empty list goes back to the derived one.
    void setRegistryLayout(std::vector<RegistryNode> nodes);
    // The nodes the lab derives: per monitor its framebuffer and proxy.
    std::vector<RegistryNode> derivedRegistryLayout() const;

    const std::shared_ptr<const Registry>& registry() const { return registry_; }
    const std::shared_ptr<DisplayServices>& displayServices() const { return displays_; }

    struct Monitor {
        DisplayID id;
        std::shared_ptr<SimMonitor> device;
    };
    struct Panel {
        DisplayID id;
        float brightness;
    };

private:
    Lab(LabSpec spec, Clock& clock);
    friend class LabRegistry;
    friend class LabDisplays;
    friend class LabConfiguration;

    Clock& clock_;
    std::vector<Monitor> monitors_;
    std::optional<Panel> panel_;
    mutable std::mutex mutex_;
    std::set<DisplayID> disabled_;
    bool registryAvailable_ = true;
    std::vector<RegistryNode> registryLayout_;
    std::shared_ptr<const Registry> registry_;
    std::shared_ptr<DisplayServices> displays_;
};

} // namespace glowmere::sim
