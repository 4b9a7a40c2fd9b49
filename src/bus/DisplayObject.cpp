/*
 * Puts one display on the bus: DisplayObject follows the display's state and reports possible
 * property changes, and DisplayAdaptor answers property reads and method calls from it. A method
 * call first passes admit, then starts a task from DisplayCommands and hands it to the context,
 * which replies with its outcome. Property reads take the current state directly, with feature
 * values coming through DisplayFeatures so that software dimming shows up as brightness and
 * contrast. The object shares ownership of the display, so it can outlast the display's place in
 * the manager; isCurrent tells the two situations apart.
 */
#include "bus/DisplayObject.h"

#include "bus/DisplayCommands.h"
#include "bus/DisplayFeatures.h"
#include "bus/DisplayOrder.h"
#include "bus/protocol/BusNames.h"
#include "ddc/MCCS.h"
#include "model/ControlMode.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::bus {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// The input's own name, without the user's nickname.
std::string plainInputName(std::uint16_t input) {
    // An input the table doesn't list is named by its number: 0x45, if missing there, becomes
    // "Input 0x45".
    const auto& names = MCCS::inputNames();
    if (const auto name = names.find(input); name != names.end()) {
        return name->second;
    }
    return Localization::localized("Input 0x") + hex2(input);
}

} // namespace

// The base class is initialised first, so the id is read from display before it is moved into
// display_. The body has to use the member, since the parameter is empty by then.
DisplayObject::DisplayObject(BusContext& context, DisplayManager& manager,
                             std::shared_ptr<ExternalDisplay> display)
    : BusObject(context, Names::displayPath(display->id)), manager_(manager),
      display_(std::move(display)) {
    new DisplayAdaptor(this);
    follow();
}

DisplayObject::~DisplayObject() = default;

// Compares the display object itself, not just its id: if the manager has since made a new object
// for the same id, this one no longer counts. Displays in the manager's offline map still do.
bool DisplayObject::isCurrent() const {
    const auto& shown = manager_.externals.get();
    if (std::find(shown.begin(), shown.end(), display_) != shown.end()) {
        return true;
    }
    const auto& off = manager_.offline.get();
    const auto entry = off.find(display_->id);
    return entry != off.end() && entry->second == display_;
}

bool DisplayObject::isSettling() const {
    return DisplayCommands::isLoading(*display_);
}

// Ends at the limit even if the load is still running; a read that waited for it then gets
// whatever is known, such as 0 for the current input.
Task<> DisplayObject::settled() {
    return DisplayCommands::untilLoaded(display_, DisplayCommands::propertyLoadLimit);
}

// The callbacks hold this, and the subscriptions are kept in fields_ and features_ so that they
// don't outlive the object.
void DisplayObject::follow() {
    const auto changed = [this](const auto&) { propertiesMayHaveChanged(); };
    ExternalDisplay& display = *display_;
    // A new feature map can hold new feature objects, so they are followed before the change is
    // reported; otherwise later changes of their values would go unnoticed.
    fields_.push_back(display.features.subscribe([this](const auto&) {
        followFeatures();
        propertiesMayHaveChanged();
    }));
    fields_.push_back(display.loadState.subscribe(changed));
    fields_.push_back(display.controlMode.subscribe(changed));
    fields_.push_back(display.isOutputEnabled.subscribe(changed));
    fields_.push_back(display.inputAliases.subscribe(changed));
    fields_.push_back(display.customInputs.subscribe(changed));
    fields_.push_back(display.dimmer.brightness.subscribe(changed));
    fields_.push_back(display.dimmer.contrast.subscribe(changed));
    // Whether the dimmer is active can decide whose brightness and contrast the Features property
    // shows, so this matters even when no value has moved.
    fields_.push_back(display.dimmer.isActive.subscribe(changed));
    // Covers the features the display already has when the object is created.
    followFeatures();
}

void DisplayObject::followFeatures() {
    // Drops the subscriptions to the previous set first; otherwise features that stay would be
    // followed twice and removed ones would still report changes.
    features_.clear();
    const auto changed = [this](const auto&) { propertiesMayHaveChanged(); };
    for (const auto& [code, feature] : display_->features.get()) {
        features_.push_back(feature->current.subscribe(changed));
        features_.push_back(feature->maximum.subscribe(changed));
        features_.push_back(feature->options.subscribe(changed));
    }
}

DisplayAdaptor::DisplayAdaptor(DisplayObject* object) : BusAdaptor(object), object_(*object) {}

QString DisplayAdaptor::key() const {
    return text(busKey(*object_.display(), object_.manager()));
}

QString DisplayAdaptor::name() const {
    return text(object_.display()->name);
}

QString DisplayAdaptor::controlMode() const {
    return text(std::string(ControlModes::textValue(object_.display()->controlMode.get())));
}

bool DisplayAdaptor::outputEnabled() const {
    return object_.display()->isOutputEnabled.get();
}

// 0 stands both for a display without an input source and for a value not read yet.
quint16 DisplayAdaptor::currentInput() const {
    const auto input = object_.display()->feature(DisplayFeatures::inputSourceCode);
    return input ? input->current.get().value_or(0) : 0;
}

// Each entry carries the input's number, its plain name and the user's nickname, which is an empty
// string where none is given, so a client can choose which to show.
InputList DisplayAdaptor::inputs() const {
    const ExternalDisplay& display = *object_.display();
    InputList result;
    for (const std::uint16_t input : display.inputs()) {
        const auto alias = display.inputAliases.get().find(input);
        result.push_back(
            {input, text(plainInputName(input)),
             alias != display.inputAliases.get().end() ? text(alias->second) : QString()});
    }
    return result;
}

FeatureMap DisplayAdaptor::features() const {
    FeatureMap result;
    for (const auto& [code, view] : DisplayFeatures::views(*object_.display())) {
        result.insert(code, {text(view.name), view.current, view.maximum});
    }
    return result;
}

// Both properties carry feature values that a load fills in. The strings must match the property
// names on the bus exactly, including case.
bool DisplayAdaptor::needsMonitor(const QString& property) const {
    return property == QLatin1String("CurrentInput") || property == QLatin1String("Features");
}

Outcome DisplayAdaptor::write(const QString& property, const QVariant& value) {
    if (property != QLatin1String("ControlMode")) {
        return BusAdaptor::write(property, value);
    }
    // The type is checked first because QVariant would turn a number into text as well. Another
    // type and an unknown word both end as an empty mode and get the same refusal.
    const auto mode = value.typeId() == QMetaType::QString
                          ? ControlModes::fromText(value.toString().toStdString())
                          : std::nullopt;
    if (!mode) {
        return Refusal{Reason::InvalidArgument,
                       Localization::localized(
                           "The control mode is one of \"automatic\", \"ddc\" and \"software\".")};
    }
    // Goes through the observable, so the subscription made in follow reports the change to
    // clients.
    object_.display()->controlMode.set(*mode);
    return std::nullopt;
}

// Every method calls this first and must do nothing more when it returns false. If the context
// turns the message down, no reply is sent from here; a display that has gone is answered with a
// refusal.
bool DisplayAdaptor::admit(const QDBusMessage& message) {
    if (!object_.context().admit(message)) {
        return false;
    }
    if (!object_.isCurrent()) {
        object_.context().replyWith(
            message, Refusal{Reason::UnknownDisplay,
                             Localization::localizedFormat("%1 is no longer connected.",
                                                           object_.display()->name)});
        return false;
    }
    return true;
}

// Returns without waiting for the work: the task goes to the context, which replies when it is
// done. The task has its own shared pointer to the display, so the display stays valid even if it
// is disconnected after admit.
void DisplayAdaptor::Set(uchar code, quint16 value, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message, DisplayCommands::set(object_.manager(), object_.display(), code, value));
    }
}

// The delta is in the feature's own units, not percent: 5 on a feature with a maximum of 255 is 5
// of 255 steps.
void DisplayAdaptor::Adjust(uchar code, int delta, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(message,
                                        DisplayCommands::adjust(object_.display(), code, delta));
    }
}

void DisplayAdaptor::SetPercent(uchar code, double percent, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message, DisplayCommands::setPercent(object_.display(), code, percent));
    }
}

// The percentage is relative to the maximum, not to the current value: 10 percent at 50 of 100
// leads to 60, not 55.
void DisplayAdaptor::AdjustPercent(uchar code, double percent, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message, DisplayCommands::adjustPercent(object_.display(), code, percent));
    }
}

void DisplayAdaptor::SelectInput(quint16 input, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message, DisplayCommands::selectInput(object_.manager(), object_.display(), input));
    }
}

// Asking for the state the output already has succeeds without a change, so a client can repeat
// the call.
void DisplayAdaptor::SetOutputEnabled(bool enabled, const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message,
            DisplayCommands::setOutputEnabled(object_.manager(), object_.display(), enabled));
    }
}

void DisplayAdaptor::ReturnToComputer(const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(
            message, DisplayCommands::returnToComputer(object_.manager(), object_.display()));
    }
}

void DisplayAdaptor::Reload(const QDBusMessage& message) {
    if (admit(message)) {
        object_.context().replyWhenDone(message, DisplayCommands::reload(object_.display()));
    }
}

} // namespace glowmere::bus
