#pragma once

#include "platform/DisplayServices.h"
#include "platform/MemoryDefaults.h"
#include "platform/PrivateAPI.h"
#include "platform/Registry.h"
#include "platform/sim/LabSpec.h"
#include "platform/sim/SimMonitor.h"
#include "runtime/Clock.h"

#include <map>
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

    // The display's gamma tables as last written (identity until then).
    std::optional<GammaTables> gamma(DisplayID id) const;
    // Every gamma write to the display, in order.
    std::vector<GammaTables> gammaWrites(DisplayID id) const;
    // How often the colour settings were restored.
    int colorRestores() const;

    // The lab's settings, kept in memory.
    const std::shared_ptr<MemoryDefaults>& defaults() const { return defaults_; }
    // Settings to install with the lab instead of the in-memory ones.
    void useDefaults(std::shared_ptr<UserDefaults> defaults);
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
        std::optional<std::string> name;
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
    std::shared_ptr<MemoryDefaults> defaults_ = std::make_shared<MemoryDefaults>();
    std::shared_ptr<UserDefaults> installedDefaults_;

    struct Gamma {
        std::uint32_t capacity;
        GammaTables tables;
        std::vector<GammaTables> writes;
    };
    std::map<DisplayID, Gamma> gamma_;
    int colorRestores_ = 0;
    GammaTables identityGamma(std::uint32_t capacity) const;
};

} // namespace glowmere::sim
