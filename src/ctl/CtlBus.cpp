/*
 * The client side of the bus interface: builds method calls to the running program, waits for the
 * answers and turns them into plain values or a CallError. Everything goes through call(), which
 * separates replies from errors and has errorOf word the latter. The root and display calls
 * address the program's own interfaces, while the property methods use the standard Properties
 * interface. The typed readers at the end sit on top of these and unpack the structures, which
 * depends on the types registered in the constructor.
 */
#include "ctl/CtlBus.h"

#include "bus/protocol/BusNames.h"
#include "runtime/Localization.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusVariant>

namespace glowmere::ctl {

namespace Names = bus::Names;

namespace {

// The bus's own errors get a sentence in the user's language, and the error name is kept beside it
// so that a caller can still tell them apart.
CallError errorOf(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return {name, QString::fromStdString(Localization::localized(
                          "Glowmere is not running, and D-Bus could not start it."))};
    }
    if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")) {
        return {name, QString::fromStdString(
                          Localization::localized("That display is no longer connected."))};
    }
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
        return {name, QString::fromStdString(
                          Localization::localized("Glowmere did not answer in time."))};
    }
    // Other errors, the program's refusals among them, keep the message they arrived with.
    return {name, reply.errorMessage()};
}

} // namespace

// Registered before a call can be made, because the casts in displays(), features() and inputs()
// need the types known to QtDBus.
CtlBus::CtlBus(QDBusConnection connection) : connection_(std::move(connection)) {
    bus::registerTypes();
}

// Blocks the thread until the answer comes or the timeout passes. Whatever is not a proper reply
// becomes a CallError, so the callers have just two outcomes to handle.
CtlBus::Reply CtlBus::call(const QDBusMessage& message, int timeoutMs) {
    const QDBusMessage reply = connection_.call(message, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return reply.arguments();
    }
    return errorOf(reply);
}

// The object path and interface are fixed here; the arguments must already have the types the
// method expects, since they are sent as they are.
CtlBus::Reply CtlBus::callRoot(const QString& method, const QList<QVariant>& arguments,
                               int timeoutMs) {
    QDBusMessage message = QDBusMessage::createMethodCall(Names::service, Names::rootPath,
                                                          Names::rootInterface, method);
    message.setArguments(arguments);
    return call(message, timeoutMs);
}

// The path is the one displays() gives for an entry; if its object has gone, the bus's
// UnknownObject error becomes the sentence about a display no longer connected.
CtlBus::Reply CtlBus::callDisplay(const QString& path, const QString& method,
                                  const QList<QVariant>& arguments, int timeoutMs) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(Names::service, path, Names::displayInterface, method);
    message.setArguments(arguments);
    return call(message, timeoutMs);
}

std::variant<QVariant, CallError> CtlBus::property(const QString& path, const QString& interface,
                                                   const QString& name) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        Names::service, path, Names::propertiesInterface, QStringLiteral("Get"));
    message << interface << name;
    auto reply = call(message, defaultTimeoutMs);
    if (auto* error = std::get_if<CallError>(&reply)) {
        return *error;
    }
    const auto& values = std::get<QList<QVariant>>(reply);
    // Checked before front(), which needs an element. The error name stays empty because the bus
    // reported no error.
    if (values.isEmpty()) {
        return CallError{QString(), QString::fromStdString(
                                        Localization::localized("Glowmere gave an empty answer."))};
    }
    // Get answers with a D-Bus variant, so there are two layers to take off: the reply's argument
    // holds a QDBusVariant, and that holds the value.
    return qdbus_cast<QDBusVariant>(values.front()).variant();
}

std::variant<QVariantMap, CallError> CtlBus::allProperties(const QString& path,
                                                           const QString& interface) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        Names::service, path, Names::propertiesInterface, QStringLiteral("GetAll"));
    message << interface;
    auto reply = call(message, defaultTimeoutMs);
    if (auto* error = std::get_if<CallError>(&reply)) {
        return *error;
    }
    const auto& values = std::get<QList<QVariant>>(reply);
    // An answer without arguments counts as no properties here, where property() makes it an
    // error.
    return values.isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(values.front());
}

// Nothing returned means success: Set has no result of its own, so the absence of an error is the
// whole answer.
std::optional<CallError> CtlBus::setProperty(const QString& path, const QString& interface,
                                             const QString& name, const QVariant& value) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        Names::service, path, Names::propertiesInterface, QStringLiteral("Set"));
    // Set takes its value as a variant. Without the wrapping a number of type q would be sent as
    // "ssq" instead of "ssv" and would not match the method.
    message << interface << name << QVariant::fromValue(QDBusVariant(value));
    auto reply = call(message, defaultTimeoutMs);
    if (auto* error = std::get_if<CallError>(&reply)) {
        return *error;
    }
    return std::nullopt;
}

// Numbers the displays in the order the program lists them. An answer without arguments gives an
// empty vector, not an error.
std::variant<std::vector<Display>, CallError> CtlBus::displays() {
    auto reply = callRoot(QStringLiteral("ListDisplays"));
    if (auto* error = std::get_if<CallError>(&reply)) {
        return *error;
    }
    const auto& values = std::get<QList<QVariant>>(reply);
    const auto list =
        values.isEmpty() ? bus::DisplayList() : qdbus_cast<bus::DisplayList>(values.front());
    std::vector<Display> result;
    for (const auto& entry : list) {
        // The size is read before the entry is added, so the first display gets 0 + 1 = 1 and the
        // second 1 + 1 = 2. These indexes follow from this one answer and may shift when the list
        // changes.
        result.push_back({result.size() + 1, entry.path.path(), entry.key, entry.name});
    }
    return result;
}

std::variant<bus::FeatureMap, CallError> CtlBus::features(const QString& path) {
    auto value = property(path, Names::displayInterface, QStringLiteral("Features"));
    if (auto* error = std::get_if<CallError>(&value)) {
        return *error;
    }
    // The structure arrives still packed, and this cast runs the operators from BusTypes on it to
    // fill the map, keyed by VCP code.
    return qdbus_cast<bus::FeatureMap>(std::get<QVariant>(value));
}

// Works as features() does, but gives a list, so the program's order of the inputs is kept.
std::variant<bus::InputList, CallError> CtlBus::inputs(const QString& path) {
    auto value = property(path, Names::displayInterface, QStringLiteral("Inputs"));
    if (auto* error = std::get_if<CallError>(&value)) {
        return *error;
    }
    return qdbus_cast<bus::InputList>(std::get<QVariant>(value));
}

} // namespace glowmere::ctl
