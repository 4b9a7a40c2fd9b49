// The brightness steps on the program's interface: the same steps as the
// brightness keys, through the manager, which shows the level on screen
// when asked.
#include "bus/RootObject.h"
#include "manager/BrightnessKeys.h"
#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "runtime/Localization.h"

#include <fmt/format.h>
#include <optional>

namespace glowmere::bus {

namespace {

// The match is exact and case-sensitive: "Up" or an empty word gives nothing, which StepBrightness
// answers with InvalidArgument.
std::optional<BrightnessSteps::Direction> directionFrom(const QString& word) {
    if (word == QLatin1String("up")) {
        return BrightnessSteps::Direction::up;
    }
    if (word == QLatin1String("down")) {
        return BrightnessSteps::Direction::down;
    }
    return std::nullopt;
}

// Empty: as the brightness keys are set.
std::optional<BrightnessSteps::Target> targetFrom(const QString& word, const BrightnessKeys& keys) {
    // An empty target is a valid choice, unlike an empty direction, so it must be handled before
    // the words are compared.
    if (word.isEmpty()) {
        return BrightnessKeys::targetFor(keys.setting.get());
    }
    if (word == QLatin1String("pointer")) {
        return BrightnessSteps::Target::pointer;
    }
    if (word == QLatin1String("all")) {
        return BrightnessSteps::Target::all;
    }
    return std::nullopt;
}

// The externals are searched by id; an id that none of them carries gets the built-in display's
// name.
QString nameOf(const DisplayManager& manager, DisplayID id) {
    for (const auto& display : manager.externals.get()) {
        if (display->id == id) {
            return QString::fromStdString(display->name);
        }
    }
    return QStringLiteral("Built-in Display");
}

} // namespace

// Returns the names of the displays that were stepped, in the order the step reports them; a
// refusal gives an empty list beside its error.
QStringList RootAdaptor::StepBrightness(const QString& direction, bool fine, const QString& target,
                                        bool showLevel, const QDBusMessage& message) {
    if (!admit(message)) {
        return {};
    }
    DisplayManager& manager = *object_.manager();
    // Both words are read before either is judged, and the direction is reported first: "left"
    // with the target "both" is answered with the sentence about "left" alone.
    const auto towards = directionFrom(direction);
    const auto where = targetFrom(target, manager.brightnessKeys());
    if (!towards || !where) {
        object_.context().replyWith(
            message,
            Refusal{Reason::InvalidArgument,
                    !towards
                        ? Localization::localizedFormat("\"%1\" is neither \"up\" nor \"down\".",
                                                        direction.toStdString())
                        : Localization::localizedFormat(
                              "\"%1\" is neither \"pointer\" nor \"all\".", target.toStdString())});
        return {};
    }
    // Both optionals hold a value from here on, because the check above returned otherwise.
    const auto outcome = manager.brightnessSteps().step(*towards, fine, *where, showLevel);
    // The step's own sentence goes to the caller unchanged, under NotAvailable.
    if (outcome.refusal) {
        object_.context().replyWith(message, Refusal{Reason::NotAvailable, *outcome.refusal});
        return {};
    }
    // The outcome carries ids, which are turned into names for the reply.
    QStringList names;
    for (const DisplayID id : outcome.stepped) {
        names.push_back(nameOf(manager, id));
    }
    return names;
}

} // namespace glowmere::bus
