#include "platform/sim/Lab.h"

#include "platform/EdidIdentity.h"
#include "platform/Platform.h"

#include <algorithm>

namespace glowmere::sim {

namespace {

constexpr DisplayID firstBuiltInID = 1;
constexpr DisplayID firstExternalID = 2;
constexpr std::uint16_t builtInVendor = 0x0610; // "APP"
constexpr std::uint16_t builtInProduct = 0xA050;
constexpr std::uint32_t registryUnavailable = 0xE00002BC;

PropertyValue text(std::string value) {
    return PropertyValue{std::move(value)};
}
PropertyValue number(std::int64_t value) {
    return PropertyValue{value};
}

// A registry node of the lab; proxies know the monitor behind them.
class LabNode final : public RegistryEntry {
public:
    LabNode(std::string name, PropertyDictionary properties,
            std::shared_ptr<SimMonitor> monitor = {})
        : name_(std::move(name)), properties_(std::move(properties)), monitor_(std::move(monitor)) {
    }

    std::string name() const override { return name_; }
    std::optional<PropertyValue> property(std::string_view key) const override {
        const auto found = properties_.find(key);
        if (found == properties_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    const std::shared_ptr<SimMonitor>& monitor() const { return monitor_; }

private:
    std::string name_;
    PropertyDictionary properties_;
    std::shared_ptr<SimMonitor> monitor_;
};

class LabIterator final : public RegistryIterator {
public:
    explicit LabIterator(std::vector<std::unique_ptr<RegistryEntry>> nodes)
        : nodes_(std::move(nodes)) {}
    std::unique_ptr<RegistryEntry> next() override {
        if (position_ >= nodes_.size()) {
            return nullptr;
        }
        return std::move(nodes_[position_++]);
    }

private:
    std::vector<std::unique_ptr<RegistryEntry>> nodes_;
    std::size_t position_ = 0;
};

// A service handle of the lab, bound to one monitor.
class LabService final : public AVService {
public:
    LabService(std::shared_ptr<SimMonitor> monitor, bool stale)
        : monitor_(std::move(monitor)), stale_(stale) {}
    std::uint32_t writeI2C(std::uint32_t chip, std::uint32_t offset,
                           std::span<const std::uint8_t> bytes) override {
        return monitor_->write(chip, offset, bytes, stale_);
    }
    std::uint32_t readI2C(std::uint32_t chip, std::uint32_t offset,
                          std::span<std::uint8_t> buffer) override {
        return monitor_->read(chip, offset, buffer, stale_);
    }

private:
    std::shared_ptr<SimMonitor> monitor_;
    bool stale_;
};

PropertyDictionary framebufferProperties(const MonitorSpec& spec) {
    PropertyDictionary properties;
    const std::optional<std::string> uuid =
        spec.edidUUID
            ? *spec.edidUUID
            : std::optional<std::string>(EdidIdentity::standardEdidUUID(spec.vendor, spec.product));
    if (uuid) {
        properties.emplace("EDID UUID", text(*uuid));
    }
    PropertyDictionary product;
    product.emplace("SerialNumber", number(spec.serial));
    product.emplace("ManufacturerID", number(spec.vendor));
    product.emplace("ProductID", number(spec.product));
    if (spec.name) {
        product.emplace("ProductName", text(*spec.name));
    }
    PropertyDictionary attributes;
    attributes.emplace("ProductAttributes", PropertyValue{std::move(product)});
    properties.emplace("DisplayAttributes", PropertyValue{std::move(attributes)});
    return properties;
}

PropertyDictionary proxyProperties(std::string location) {
    PropertyDictionary properties;
    properties.emplace("Location", text(std::move(location)));
    return properties;
}

} // namespace

class LabRegistry final : public Registry {
public:
    explicit LabRegistry(std::weak_ptr<Lab> lab) : lab_(std::move(lab)) {}

    std::unique_ptr<RegistryIterator> createIterator() const override {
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
        if (layout.empty()) {
            layout = lab->derivedRegistryLayout();
        }
        std::vector<std::unique_ptr<RegistryEntry>> nodes;
        for (auto& node : layout) {
            std::shared_ptr<SimMonitor> monitor;
            if (node.monitor && *node.monitor < lab->monitors_.size()) {
                monitor = lab->monitors_[*node.monitor].device;
            }
            nodes.push_back(std::make_unique<LabNode>(
                std::move(node.name), std::move(node.properties), std::move(monitor)));
        }
        return std::make_unique<LabIterator>(std::move(nodes));
    }

private:
    std::weak_ptr<Lab> lab_;
};

class LabConfiguration final : public DisplayConfiguration {
public:
    explicit LabConfiguration(std::weak_ptr<Lab> lab) : lab_(std::move(lab)) {}

    void setEnabled(DisplayID id, bool enabled) { changes_.emplace_back(id, enabled); }

    std::int32_t complete(Option) override {
        const auto lab = lab_.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        for (const auto& [id, enabled] : changes_) {
            if (enabled) {
                lab->disabled_.erase(id);
            } else {
                lab->disabled_.insert(id);
            }
        }
        changes_.clear();
        return 0;
    }
    void cancel() override { changes_.clear(); }

private:
    std::weak_ptr<Lab> lab_;
    std::vector<std::pair<DisplayID, bool>> changes_;
};

class LabDisplays final : public DisplayServices {
public:
    explicit LabDisplays(std::weak_ptr<Lab> lab) : lab_(std::move(lab)) {}

    std::vector<DisplayID> onlineDisplays() const override {
        std::vector<DisplayID> ids;
        const auto lab = lab_.lock();
        if (!lab) {
            return ids;
        }
        const std::lock_guard lock(lab->mutex_);
        if (lab->panel_) {
            ids.push_back(lab->panel_->id);
        }
        for (const auto& monitor : lab->monitors_) {
            if (!lab->disabled_.contains(monitor.id)) {
                ids.push_back(monitor.id);
            }
        }
        return ids;
    }
    bool isBuiltin(DisplayID id) const override {
        const auto lab = lab_.lock();
        return lab && lab->panel_ && lab->panel_->id == id;
    }
    std::uint32_t vendorNumber(DisplayID id) const override {
        return number(id, builtInVendor, [](const MonitorSpec& spec) { return spec.vendor; });
    }
    std::uint32_t modelNumber(DisplayID id) const override {
        return number(id, builtInProduct, [](const MonitorSpec& spec) { return spec.product; });
    }
    std::uint32_t serialNumber(DisplayID id) const override {
        return number(id, 0, [](const MonitorSpec& spec) { return spec.serial; });
    }
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override {
        return std::make_unique<LabConfiguration>(lab_);
    }

    std::optional<std::string> displayName(DisplayID id) const override {
        const auto lab = lab_.lock();
        if (!lab) {
            return std::nullopt;
        }
        if (lab->panel_ && lab->panel_->id == id) {
            return lab->panel_->name;
        }
        for (const auto& monitor : lab->monitors_) {
            if (monitor.id == id) {
                return monitor.device->spec().name;
            }
        }
        return std::nullopt;
    }

    std::uint32_t gammaTableCapacity(DisplayID id) const override {
        const auto lab = lab_.lock();
        if (!lab) {
            return 0;
        }
        const std::lock_guard lock(lab->mutex_);
        const auto gamma = lab->gamma_.find(id);
        return gamma == lab->gamma_.end() || !isOnline(*lab, id) ? 0 : gamma->second.capacity;
    }

    std::optional<GammaTables> readGamma(DisplayID id, std::uint32_t capacity) const override {
        const auto lab = lab_.lock();
        if (!lab) {
            return std::nullopt;
        }
        const std::lock_guard lock(lab->mutex_);
        const auto gamma = lab->gamma_.find(id);
        if (gamma == lab->gamma_.end() || gamma->second.capacity == 0 || !isOnline(*lab, id)) {
            return std::nullopt;
        }
        GammaTables tables = gamma->second.tables;
        for (auto* channel : {&tables.red, &tables.green, &tables.blue}) {
            if (channel->size() > capacity) {
                channel->resize(capacity);
            }
        }
        return tables;
    }

    std::int32_t writeGamma(DisplayID id, const GammaTables& tables) override {
        const auto lab = lab_.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        const auto gamma = lab->gamma_.find(id);
        if (gamma == lab->gamma_.end() || gamma->second.capacity == 0 || !isOnline(*lab, id) ||
            tables.red.size() != tables.green.size() || tables.red.size() != tables.blue.size() ||
            tables.red.empty() || tables.red.size() > gamma->second.capacity) {
            return -1;
        }
        gamma->second.tables = tables;
        auto& writes = gamma->second.writes;
        // A long run keeps only the latest writes.
        if (writes.size() >= 1000) {
            writes.erase(writes.begin(), writes.begin() + 500);
        }
        writes.push_back(tables);
        return 0;
    }

    Subscription registerReconfigurationCallback(ReconfigurationCallback) override { return {}; }

    void restoreColorSettings() override {
        const auto lab = lab_.lock();
        if (!lab) {
            return;
        }
        const std::lock_guard lock(lab->mutex_);
        ++lab->colorRestores_;
        for (auto& [id, gamma] : lab->gamma_) {
            gamma.tables = lab->identityGamma(gamma.capacity);
        }
    }

private:
    static bool isOnline(const Lab& lab, DisplayID id) { return !lab.disabled_.contains(id); }

    template <typename Field>
    std::uint32_t number(DisplayID id, std::uint32_t builtIn, Field field) const {
        const auto lab = lab_.lock();
        if (!lab) {
            return 0;
        }
        if (lab->panel_ && lab->panel_->id == id) {
            return builtIn;
        }
        for (const auto& monitor : lab->monitors_) {
            if (monitor.id == id) {
                return field(monitor.device->spec());
            }
        }
        return 0;
    }

    std::weak_ptr<Lab> lab_;
};

std::shared_ptr<Lab> Lab::create(LabSpec spec, Clock& clock) {
    std::shared_ptr<Lab> lab(new Lab(std::move(spec), clock));
    lab->registry_ = std::make_shared<LabRegistry>(lab);
    lab->displays_ = std::make_shared<LabDisplays>(lab);
    return lab;
}

Lab::Lab(LabSpec spec, Clock& clock) : clock_(clock) {
    std::set<DisplayID> taken;
    if (spec.builtIn && spec.builtIn->displayID) {
        taken.insert(*spec.builtIn->displayID);
    }
    for (const auto& monitor : spec.monitors) {
        if (monitor.displayID) {
            taken.insert(*monitor.displayID);
        }
    }
    DisplayID next = firstExternalID;
    const auto freeID = [&] {
        while (taken.contains(next) || next == firstBuiltInID) {
            ++next;
        }
        taken.insert(next);
        return next;
    };
    if (spec.builtIn) {
        DisplayID id = firstBuiltInID;
        if (spec.builtIn->displayID) {
            id = *spec.builtIn->displayID;
        } else if (taken.contains(id)) {
            id = freeID();
        }
        taken.insert(id);
        panel_ = Panel{id, spec.builtIn->brightness, spec.builtIn->name};
        gamma_[id] = Gamma{1024, identityGamma(1024), {}};
    }
    for (auto& monitor : spec.monitors) {
        const DisplayID id = monitor.displayID ? *monitor.displayID : freeID();
        gamma_[id] = Gamma{monitor.gammaCapacity, identityGamma(monitor.gammaCapacity), {}};
        monitors_.push_back({id, std::make_shared<SimMonitor>(std::move(monitor), clock_)});
    }
}

GammaTables Lab::identityGamma(std::uint32_t capacity) const {
    std::vector<float> ramp(capacity);
    for (std::uint32_t i = 0; i < capacity; ++i) {
        ramp[i] = capacity > 1 ? static_cast<float>(static_cast<double>(i) / (capacity - 1)) : 0.0F;
    }
    return {ramp, ramp, ramp};
}

std::optional<GammaTables> Lab::gamma(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    const auto gamma = gamma_.find(id);
    if (gamma == gamma_.end()) {
        return std::nullopt;
    }
    return gamma->second.tables;
}

std::vector<GammaTables> Lab::gammaWrites(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    const auto gamma = gamma_.find(id);
    return gamma == gamma_.end() ? std::vector<GammaTables>{} : gamma->second.writes;
}

int Lab::colorRestores() const {
    const std::lock_guard lock(mutex_);
    return colorRestores_;
}

void Lab::useDefaults(std::shared_ptr<UserDefaults> defaults) {
    installedDefaults_ = std::move(defaults);
}

void Lab::install() {
    Platform::install(
        {registry_, displays_,
         installedDefaults_ ? installedDefaults_ : std::shared_ptr<UserDefaults>(defaults_), nullptr});
    PrivateAPI::install(slots());
}

PrivateAPI::Slots Lab::slots() {
    std::weak_ptr<Lab> weak = shared_from_this();
    PrivateAPI::Slots slots;
    slots.avCreate = [](const RegistryEntry& proxy) -> std::shared_ptr<AVService> {
        const auto* node = dynamic_cast<const LabNode*>(&proxy);
        if (node == nullptr || !node->monitor()) {
            return nullptr;
        }
        return std::make_shared<LabService>(node->monitor(),
                                            node->monitor()->takeHandleStaleness());
    };
    slots.avWrite = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                       std::span<const std::uint8_t> bytes) {
        return service.writeI2C(chip, offset, bytes);
    };
    slots.avRead = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                      std::span<std::uint8_t> buffer) {
        return service.readI2C(chip, offset, buffer);
    };
    slots.getBrightness = [weak](DisplayID id, float& brightness) -> std::int32_t {
        const auto lab = weak.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        if (!lab->panel_ || lab->panel_->id != id) {
            return static_cast<std::int32_t>(registryUnavailable);
        }
        brightness = lab->panel_->brightness;
        return 0;
    };
    slots.setBrightness = [weak](DisplayID id, float brightness) -> std::int32_t {
        const auto lab = weak.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        if (!lab->panel_ || lab->panel_->id != id) {
            return static_cast<std::int32_t>(registryUnavailable);
        }
        lab->panel_->brightness = std::clamp(brightness, 0.0F, 1.0F);
        return 0;
    };
    slots.configureEnabled = [](DisplayConfiguration& configuration, DisplayID id,
                                bool enabled) -> std::int32_t {
        auto* labConfiguration = dynamic_cast<LabConfiguration*>(&configuration);
        if (labConfiguration == nullptr) {
            return -1;
        }
        labConfiguration->setEnabled(id, enabled);
        return 0;
    };
    return slots;
}

std::optional<DisplayID> Lab::builtInID() const {
    if (!panel_) {
        return std::nullopt;
    }
    return panel_->id;
}

SimMonitor* Lab::monitorFor(DisplayID id) {
    for (auto& monitor : monitors_) {
        if (monitor.id == id) {
            return monitor.device.get();
        }
    }
    return nullptr;
}

float Lab::builtInBrightness() const {
    const std::lock_guard lock(mutex_);
    return panel_ ? panel_->brightness : 0.0F;
}

bool Lab::isEnabled(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    return !disabled_.contains(id);
}

std::vector<Lab::RegistryNode> Lab::derivedRegistryLayout() const {
    std::vector<RegistryNode> nodes;
    nodes.push_back({"IOResources", {}, std::nullopt});
    if (panel_) {
        PropertyDictionary panel;
        panel.emplace("EDID UUID",
                      text(EdidIdentity::standardEdidUUID(builtInVendor, builtInProduct)));
        nodes.push_back({"AppleCLCD2", std::move(panel), std::nullopt});
        nodes.push_back({"DCPAVServiceProxy", proxyProperties("Embedded"), std::nullopt});
    }
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        nodes.push_back({"dispext", {}, std::nullopt});
        nodes.push_back(
            {"AppleCLCD2", framebufferProperties(monitors_[i].device->spec()), std::nullopt});
        nodes.push_back({"DCPAVServiceProxy", proxyProperties("External"), i});
        nodes.push_back({"IOAVServiceUserClient", {}, std::nullopt});
    }
    return nodes;
}

void Lab::setRegistryLayout(std::vector<RegistryNode> nodes) {
    const std::lock_guard lock(mutex_);
    registryLayout_ = std::move(nodes);
}

void Lab::setRegistryAvailable(bool available) {
    const std::lock_guard lock(mutex_);
    registryAvailable_ = available;
}

} // namespace glowmere::sim
