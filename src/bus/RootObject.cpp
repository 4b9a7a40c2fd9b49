/*
 * Publishes the program's root object and keeps one DisplayObject for each display the manager
 * shows or keeps turned off. Until attach is called there is no manager, and the methods and
 * getters here must cope with that. Afterwards the manager's observables drive syncDisplays, which
 * adds and removes display objects and announces this to clients, and propertiesMayHaveChanged.
 * RootAdaptor takes the calls, checks them through admit and readRefusal, and hands the work to
 * the manager, the display models or DisplayCommands.
 */
#include "bus/RootObject.h"

#include "bus/DisplayCommands.h"
#include "bus/DisplayFeatures.h"
#include "bus/DisplayObject.h"
#include "bus/DisplayOrder.h"
#include "bus/protocol/BusNames.h"
#include "bus/protocol/FeatureWords.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "manager/Pause.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"

#include <QDBusMessage>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::bus {

RootObject::RootObject(BusContext& context) : BusObject(context, Names::rootPath) {
    new RootAdaptor(this);
    // Becomes a child of this object, which deletes it, so the pointer isn't kept.
    new ObjectManagerAdaptor(this);
}

// Builds the signal by hand. It is sent from the root's own path; the display concerned is named
// in the arguments.
void RootObject::announce(const QString& member, const QList<QVariant>& arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(path(), Names::objectManagerInterface, member);
    signal.setArguments(arguments);
    context().connection().send(signal);
}

// Defined here, where DisplayObject is complete; the header only declares it, and the map's
// unique_ptrs need the full type to delete it.
RootObject::~RootObject() = default;

void RootObject::attach(DisplayManager& manager, Hooks hooks) {
    // Set before anything else, since followBuiltIn and syncDisplays use it without a null check.
    manager_ = &manager;
    hooks_ = std::move(hooks);
    subscriptions_.push_back(manager.externals.subscribe([this](const auto&) { syncDisplays(); }));
    subscriptions_.push_back(manager.offline.subscribe([this](const auto&) { syncDisplays(); }));
    subscriptions_.push_back(manager.linkedBrightness().average.subscribe(
        [this](const auto&) { propertiesMayHaveChanged(); }));
    subscriptions_.push_back(
        manager.pause().until.subscribe([this](const auto&) { propertiesMayHaveChanged(); }));
    subscriptions_.push_back(manager.builtIn.subscribe([this](const auto&) {
        followBuiltIn();
        propertiesMayHaveChanged();
    }));
    // Takes in the state the manager already has; the subscriptions above are for later changes.
    followBuiltIn();
    syncDisplays();
    propertiesMayHaveChanged();
}

// Must run again whenever the built-in panel changes, because the brightness subscription belongs
// to one panel. The old one is dropped first, and without a panel none is held.
void RootObject::followBuiltIn() {
    builtInBrightness_.reset();
    if (const auto& panel = manager_->builtIn.get()) {
        builtInBrightness_ =
            panel->brightness.subscribe([this](float) { propertiesMayHaveChanged(); });
    }
}

// Compares the published objects with the displays wanted now, keyed by id. Stale ones go first,
// then missing ones are added, so a display that returns under the same id with a new model is
// announced as removed and then as added.
void RootObject::syncDisplays() {
    std::map<std::uint32_t, std::shared_ptr<ExternalDisplay>> wanted;
    for (const auto& display : manager_->externals.get()) {
        wanted[display->id] = display;
    }
    for (const auto& [id, display] : manager_->offline.get()) {
        wanted[id] = display;
    }
    for (auto object = displays_.begin(); object != displays_.end();) {
        const auto entry = wanted.find(object->first);
        // The same id isn't enough: an object holds on to one model, so a different model behind
        // the id needs a new object.
        if (entry != wanted.end() && entry->second == object->second->display()) {
            ++object;
            continue;
        }
        // Path and interfaces are copied before the erase destroys the object they come from. The
        // signal follows the erase, so managedObjects no longer lists the display when clients
        // hear of it.
        const QStringList interfaces = object->second->interfaceProperties().keys();
        const QDBusObjectPath path(object->second->path());
        object = displays_.erase(object);
        announce(QStringLiteral("InterfacesRemoved"), {QVariant::fromValue(path), interfaces});
    }
    for (const auto& [id, display] : wanted) {
        if (displays_.contains(id)) {
            continue;
        }
        auto object = std::make_unique<DisplayObject>(context(), *manager_, display);
        // An object that can't be published is dropped and stays out of the map, so the next sync
        // tries it again.
        if (!object->publish()) {
            continue;
        }
        // Read before the object is moved into the map. The signal comes last, when the object is
        // already published and listed.
        const QDBusObjectPath path(object->path());
        const InterfaceProperties interfaces = object->interfaceProperties();
        displays_.emplace(id, std::move(object));
        announce(QStringLiteral("InterfacesAdded"),
                 {QVariant::fromValue(path), QVariant::fromValue(interfaces)});
    }
}

// Collects ids from both lists and looks them up, so a display whose object couldn't be published
// is left out. The pointers belong to the map and hold only until a sync removes their object.
std::vector<DisplayObject*> RootObject::displays() const {
    std::vector<DisplayObject*> result;
    if (manager_ == nullptr) {
        return result;
    }
    const auto add = [this, &result](DisplayID id) {
        if (const auto object = displays_.find(id); object != displays_.end()) {
            result.push_back(object->second.get());
        }
    };
    for (const auto& display : manager_->externals.get()) {
        add(display->id);
    }
    for (const auto& [id, display] : manager_->offline.get()) {
        add(id);
    }
    std::sort(result.begin(), result.end(), [](const DisplayObject* a, const DisplayObject* b) {
        return listedBefore(*a->display(), *b->display());
    });
    return result;
}

ManagedObjects RootObject::managedObjects() const {
    ManagedObjects result;
    for (const auto& [id, object] : displays_) {
        result.insert(QDBusObjectPath(object->path()), object->interfaceProperties());
    }
    return result;
}

RootAdaptor::RootAdaptor(RootObject* object) : BusAdaptor(object), object_(*object) {}

// A getter can't refuse, so 0 stands in for a missing panel; Get asks readRefusal first and
// reports NotAvailable instead.
double RootAdaptor::builtInBrightness() const {
    const DisplayManager* manager = object_.manager();
    if (manager == nullptr || !manager->builtIn.get()) {
        return 0;
    }
    return manager->builtIn.get()->brightness.get();
}

double RootAdaptor::linkedBrightness() const {
    DisplayManager* manager = object_.manager();
    if (manager == nullptr) {
        return 0;
    }
    return manager->linkedBrightness().average.get().value_or(0);
}

// Also the guard for the writing code: once it returns nothing for a property, the manager and the
// value or panel behind that property exist and may be dereferenced.
Outcome RootAdaptor::readRefusal(const QString& property) const {
    DisplayManager* manager = object_.manager();
    if (property == QLatin1String("LinkedBrightness") &&
        (manager == nullptr || !manager->linkedBrightness().average.get())) {
        return Refusal{Reason::NotAvailable,
                       Localization::localized("No display shows a brightness to link.")};
    }
    if (property == QLatin1String("BuiltInBrightness") &&
        (manager == nullptr || !manager->builtIn.get())) {
        return Refusal{
            Reason::NotAvailable,
            Localization::localized("This computer has no built-in display to control.")};
    }
    return std::nullopt;
}

Outcome RootAdaptor::write(const QString& property, const QVariant& value) {
    if (property == QLatin1String("LinkedBrightness")) {
        return writeLinked(value);
    }
    if (property != QLatin1String("BuiltInBrightness")) {
        return BusAdaptor::write(property, value);
    }
    if (auto refusal = readRefusal(property)) {
        return refusal;
    }
    bool isNumber = false;
    const double brightness = value.toDouble(&isNumber);
    if (!isNumber || value.typeId() == QMetaType::QString) {
        return Refusal{Reason::InvalidArgument,
                       Localization::localized("The built-in brightness is a number from 0 to 1.")};
    }
    // The negated form refuses NaN as well, which a test for below 0 or above 1 would let through.
    if (!(brightness >= 0 && brightness <= 1)) {
        return Refusal{Reason::OutOfRange,
                       Localization::localizedFormat(
                           "%1 is outside the built-in brightness's range of 0 to 1.",
                           fmt::format("{}", brightness))};
    }
    if (!object_.manager()->builtIn.get()->setPanelBrightness(static_cast<float>(brightness))) {
        return Refusal{Reason::NotAvailable,
                       Localization::localized("The built-in display's brightness can't be set.")};
    }
    return std::nullopt;
}

Outcome RootAdaptor::writeLinked(const QVariant& value) {
    // setLinked asks this again; asking here first means a missing brightness is reported before a
    // wrong type.
    if (auto refusal = readRefusal(QStringLiteral("LinkedBrightness"))) {
        return refusal;
    }
    bool isNumber = false;
    const double shared = value.toDouble(&isNumber);
    if (!isNumber || value.typeId() == QMetaType::QString) {
        return Refusal{Reason::InvalidArgument,
                       Localization::localized("The linked brightness is a number from 0 to 1.")};
    }
    return setLinked(shared);
}

// Replies by itself when it returns false, so callers just return. After true the manager is set,
// and they use it without a check.
bool RootAdaptor::admit(const QDBusMessage& message) {
    if (!object_.context().admit(message)) {
        return false;
    }
    if (object_.manager() == nullptr) {
        object_.context().replyWith(
            message,
            Refusal{Reason::NotAvailable, Localization::localized("Glowmere is still starting.")});
        return false;
    }
    return true;
}

DisplayList RootAdaptor::ListDisplays(const QDBusMessage& message) {
    DisplayList result;
    if (!admit(message)) {
        return result;
    }
    for (const DisplayObject* object : object_.displays()) {
        // The key comes from busKey rather than the model, so two monitors with the same settings
        // key can be told apart in the list.
        result.push_back({QDBusObjectPath(object->path()),
                          QString::fromStdString(busKey(*object->display(), *object_.manager())),
                          QString::fromStdString(object->display()->name)});
    }
    return result;
}

void RootAdaptor::AdjustAll(const QString& feature, double delta, const QDBusMessage& message) {
    if (!admit(message)) {
        return;
    }
    const auto code = FeatureWords::code(feature.toStdString());
    if (!code) {
        object_.context().replyWith(
            message, Refusal{Reason::UnknownFeature,
                             Localization::localizedFormat(
                                 "\"%1\" is neither a feature's name nor a VCP code.",
                                 feature.toStdString())});
        return;
    }
    // The finiteness test catches NaN, which the size comparison would let pass.
    if (!std::isfinite(delta) || std::abs(delta) > 100) {
        object_.context().replyWith(
            message, Refusal{Reason::OutOfRange, Localization::localizedFormat(
                                                     "%1 is not a change from -100 to 100 percent.",
                                                     fmt::format("{}", delta))});
        return;
    }
    // Copies the shared pointers so that the models outlive the display objects, which a sync may
    // remove while the adjustment is still running.
    std::vector<std::shared_ptr<ExternalDisplay>> displays;
    for (const DisplayObject* object : object_.displays()) {
        displays.push_back(object->display());
    }
    object_.context().replyWhenDone(message,
                                    DisplayCommands::adjustAll(std::move(displays), *code, delta));
}

void RootAdaptor::ShowPopover(const QDBusMessage& message) {
    // The hook may be empty, and calling an empty std::function throws; the call then does
    // nothing.
    if (admit(message) && object_.hooks().showPopover) {
        Log::ui().info("The popover was asked for over the bus");
        object_.hooks().showPopover();
    }
}

void RootAdaptor::Refresh(const QDBusMessage& message) {
    if (!admit(message)) {
        return;
    }
    DisplayManager& manager = *object_.manager();
    manager.refresh();
    // The list is taken after the manager's refresh, so it reflects what that has already changed.
    // The loads are spawned and not awaited, so the caller's reply doesn't wait for the monitors.
    for (const DisplayObject* object : object_.displays()) {
        spawn(object->display()->load(false));
    }
}

ObjectManagerAdaptor::ObjectManagerAdaptor(RootObject* object)
    : QDBusAbstractAdaptor(object), object_(*object) {}

ManagedObjects ObjectManagerAdaptor::GetManagedObjects(const QDBusMessage& message) {
    // Uses the context's check, not RootAdaptor's admit: before attach a client gets an empty map
    // instead of an error, and hears of displays through InterfacesAdded later.
    if (!object_.context().admit(message)) {
        return {};
    }
    return object_.managedObjects();
}

} // namespace glowmere::bus
