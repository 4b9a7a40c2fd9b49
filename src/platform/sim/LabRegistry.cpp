/*
 * Turns the lab's state into a registry walk and the walk's proxy nodes into service handles.
 * createIterator copies the scripted layout, or derives one when that is empty, and ties nodes to
 * their monitors; createLabService later takes such a node and either talks to the simulated
 * monitor directly or goes through the Linux I2C service over the lab's bus. The lab's mutex
 * guards the scripted layout and the availability flag, and a walk keeps its own nodes, so later
 * changes to the layout show in the next walk.
 */
#include "platform/sim/LabRegistry.h"

#include "platform/edid/EdidIdentity.h"
#include "platform/linux/i2c/I2CService.h"
#include "platform/locator/RegistryNodes.h"
#include "platform/sim/Lab.h"

namespace glowmere::sim {

namespace {

PropertyValue text(std::string value) {
    return PropertyValue{std::move(value)};
}
// How a proxy's monitor is reached through the lab's i2c-dev.
struct LabAdapter {
    // Shared, so a node can still open its bus after the lab itself is gone.
    std::shared_ptr<LabI2CBus> system;
    unsigned bus = 0;
    std::shared_ptr<linux_backend::BoundAddressNotices> notices;
};

// A registry node of the lab; proxies know the monitor behind them, and how
// it is reached when that is through the lab's i2c-dev.
class LabNode final : public RegistryNodes::Node {
public:
    LabNode(RegistryNodeKind kind, PropertyDictionary properties,
            std::shared_ptr<SimMonitor> monitor = {}, std::optional<LabAdapter> adapter = {})
        : Node(kind, std::move(properties)), monitor_(std::move(monitor)),
          adapter_(std::move(adapter)) {}

    const std::shared_ptr<SimMonitor>& monitor() const { return monitor_; }
    const std::optional<LabAdapter>& adapter() const { return adapter_; }

private:
    std::shared_ptr<SimMonitor> monitor_;
    std::optional<LabAdapter> adapter_;
};

// A service handle of the lab, bound to one monitor.
class LabService final : public AVService {
public:
    LabService(std::shared_ptr<SimMonitor> monitor, bool stale)
        : monitor_(std::move(monitor)), stale_(stale) {}
    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override {
        // A recorded open problem ends the transfer here, before the simulated monitor sees it.
        if (openProblem()) {
            return SimMonitor::notResponding;
        }
        return monitor_->write(chip, offset, bytes, stale_);
    }
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override {
        if (openProblem()) {
            return SimMonitor::notResponding;
        }
        return monitor_->read(chip, offset, buffer, stale_);
    }
    std::optional<std::string> openProblem() const override {
        return monitor_->spec().connection.openProblem;
    }

private:
    const std::shared_ptr<SimMonitor> monitor_;
    // Fixed when the handle is created: a stale handle stays stale, and a new one has to be made
    // to get past it.
    const bool stale_;
};

PropertyDictionary framebufferProperties(const MonitorSpec& spec) {
    // Two levels of optional give three cases: nothing recorded derives the UUID from vendor and
    // product, a recorded value is used as it is, and a recorded absence leaves the framebuffer
    // without a UUID.
    const std::optional<std::string> uuid =
        spec.edidUUID
            ? *spec.edidUUID
            : std::optional<std::string>(EdidIdentity::standardEdidUUID(spec.vendor, spec.product));
    return RegistryNodes::framebufferProperties(
        {uuid, spec.serial, spec.vendor, spec.product, spec.name});
}

PropertyDictionary proxyProperties(std::string_view location) {
    return RegistryNodes::proxyProperties(location);
}

} // namespace

std::unique_ptr<RegistryIterator> LabRegistry::createIterator() const {
    // The registry holds the lab weakly; once the lab is gone a walk yields null, as it does when
    // the registry is set unavailable.
    const auto lab = lab_.lock();
    if (!lab) {
        return nullptr;
    }
    std::vector<Lab::RegistryNode> layout;
    {
        const std::lock_guard lock(lab->mutex_);
        if (!lab->registryAvailable_) {
            return nullptr;
        }
        layout = lab->registryLayout_;
    }
    // Runs after the block above has released the mutex, because derivedRegistryLayout() locks it
    // itself. An empty layout means "derive", so a script cannot ask for a walk without nodes this
    // way.
    if (layout.empty()) {
        layout = lab->derivedRegistryLayout();
    }
    std::vector<std::unique_ptr<RegistryEntry>> nodes;
    for (auto& node : layout) {
        std::shared_ptr<SimMonitor> monitor;
        std::optional<LabAdapter> adapter;
        // An index past the last monitor is tolerated: the node appears in the walk without a
        // monitor, and createLabService returns null for it.
        if (node.monitor && *node.monitor < lab->monitors_.size()) {
            monitor = lab->monitors_[*node.monitor].device;
            // Without a bus the adapter stays empty, which later selects the direct handle instead
            // of the i2c-dev route.
            if (const auto bus = lab->i2cBusOf(*node.monitor)) {
                adapter = LabAdapter{lab->i2c_, *bus, lab->boundNotices_};
            }
        }
        // Derived nodes state their kind where the name is just a label; the others, such as
        // "dispext", are classified by name.
        const RegistryNodeKind kind = node.kind.value_or(RegistryNodes::kindNamed(node.name));
        nodes.push_back(std::make_unique<LabNode>(kind, std::move(node.properties),
                                                  std::move(monitor), std::move(adapter)));
    }
    return std::make_unique<RegistryNodes::NodeListIterator>(std::move(nodes));
}

std::shared_ptr<AVService> createLabService(const RegistryEntry& proxy) {
    // Entries from another registry implementation fail this cast and get null, like nodes without
    // a monitor.
    const auto* node = dynamic_cast<const LabNode*>(&proxy);
    if (node == nullptr || !node->monitor()) {
        return nullptr;
    }
    // Asked once per handle and before the route is chosen, so handles on both routes count
    // towards the monitor's stale ones.
    const bool stale = node->monitor()->takeHandleStaleness();
    const auto& adapter = node->adapter();
    // Staleness and open problems are simulated by LabService, so such handles bypass the bus even
    // when the monitor has an adapter.
    if (stale || !adapter || node->monitor()->spec().connection.openProblem) {
        return std::make_shared<LabService>(node->monitor(), stale);
    }
    // As the Linux backend opens the device, over the lab's i2c-dev.
    const auto device =
        linux_backend::I2CDevicePath::fromBusName("i2c-" + std::to_string(adapter->bus));
    const int fd = adapter->system->open(*device);
    if (fd < 0) {
        // A failed open returns the negated error, so -13 becomes status 13. The caller still gets
        // a service, one that carries the failure, rather than null.
        return std::make_shared<linux_backend::I2CService>(static_cast<std::uint32_t>(-fd),
                                                           "the device did not open");
    }
    return std::make_shared<linux_backend::I2CService>(
        linux_backend::I2CDescriptor(adapter->system, fd), *device, adapter->notices);
}

std::vector<Lab::RegistryNode> Lab::derivedRegistryLayout() const {
    std::vector<RegistryNode> nodes;
    nodes.push_back({"IOResources", {}, std::nullopt});
    if (panel_) {
        PropertyDictionary panel;
        panel.emplace("EDID UUID",
                      text(EdidIdentity::standardEdidUUID(builtInVendor, builtInProduct)));
        nodes.push_back({"panel", std::move(panel), std::nullopt, RegistryNodeKind::framebuffer});
        // No monitor index here: the panel shows up in the walk, but createLabService gives null
        // for its proxy.
        nodes.push_back({"panel AV service", proxyProperties("Embedded"), std::nullopt,
                         RegistryNodeKind::avService});
    }
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        if (!monitors_[i].pluggedIn) {
            continue;
        }
        nodes.push_back({"dispext", {}, std::nullopt});
        nodes.push_back({"framebuffer", framebufferProperties(monitors_[i].device->spec()),
                         std::nullopt, RegistryNodeKind::framebuffer});
        // The index is the place in monitors_, not among the plugged-in ones: with monitor 1
        // unplugged, the proxies carry 0 and 2. createIterator looks the monitor up by it. The
        // proxy directly follows the framebuffer that describes the same monitor.
        nodes.push_back(
            {"AV service", proxyProperties("External"), i, RegistryNodeKind::avService});
        nodes.push_back({"IOAVServiceUserClient", {}, std::nullopt});
    }
    return nodes;
}

// Passing an empty list returns the lab to the derived layout.
void Lab::setRegistryLayout(std::vector<RegistryNode> nodes) {
    const std::lock_guard lock(mutex_);
    registryLayout_ = std::move(nodes);
}

void Lab::setRegistryAvailable(bool available) {
    const std::lock_guard lock(mutex_);
    registryAvailable_ = available;
}

} // namespace glowmere::sim
