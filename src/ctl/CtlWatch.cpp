/*
 * Follows the program's D-Bus signals and prints a line for each change it reports, as JSON or
 * plain text. Watcher::start subscribes and then loads the present names and features, and watch
 * runs the event loop that delivers the signals to the slots. The slots share two maps keyed by
 * object path: one gives a display a readable name, the other holds the last known features, so
 * that a new feature map can be reduced to what differs.
 */
#include "ctl/CtlWatch.h"

#include "bus/protocol/BusNames.h"
#include "bus/protocol/FeatureWords.h"
#include "ctl/Ctl.h"
#include "runtime/PrintableText.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QJsonDocument>
#include <QJsonObject>
#include <fmt/format.h>

namespace glowmere::ctl {

namespace Names = bus::Names;

namespace {

// The type is looked at before the integer conversion is tried, because that conversion would also
// accept a bool as 1, the string "40" as 40 and a fraction as a rounded number. What converts to
// no integer becomes JSON null.
QJsonValue jsonOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
        return value.toDouble();
    default:
        break;
    }
    bool number = false;
    const qlonglong whole = value.toLongLong(&number);
    return number ? QJsonValue(whole) : QJsonValue();
}

std::string shownOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? "on" : "off";
    }
    return value.toString().toStdString();
}

} // namespace

Watcher::Watcher(Invocation& call) : call_(call) {}

// Subscribing comes before the listing, so a change that happens while the listing is fetched is
// not lost. Returning false tells watch not to enter the event loop.
bool Watcher::start() {
    QDBusConnection& connection = call_.bus.connection();
    // The empty path in the first subscription matches every object of the service, since each
    // object sends PropertiesChanged from its own path. The other two signals come from the root
    // path and carry the object's path as an argument.
    const bool connected =
        connection.connect(Names::service, QString(), Names::propertiesInterface,
                           QStringLiteral("PropertiesChanged"), this,
                           SLOT(propertiesChanged(QDBusMessage))) &&
        connection.connect(Names::service, Names::rootPath, Names::objectManagerInterface,
                           QStringLiteral("InterfacesAdded"), this,
                           SLOT(interfacesAdded(QDBusMessage))) &&
        connection.connect(Names::service, Names::rootPath, Names::objectManagerInterface,
                           QStringLiteral("InterfacesRemoved"), this,
                           SLOT(interfacesRemoved(QDBusMessage)));
    if (!connected) {
        return false;
    }
    // The displays as they are now, so that changes can name them.
    QDBusMessage managed = QDBusMessage::createMethodCall(Names::service, Names::rootPath,
                                                          Names::objectManagerInterface,
                                                          QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = connection.call(managed, QDBus::Block, CtlBus::defaultTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        call_.err << "glowmere: " << reply.errorMessage().toStdString() << '\n';
        return false;
    }
    const auto objects = qdbus_cast<bus::ManagedObjects>(reply.arguments().front());
    for (auto object = objects.constBegin(); object != objects.constEnd(); ++object) {
        // An object without the display interface yields an empty map here, which remember passes
        // over.
        remember(object.key().path(), object.value().value(Names::displayInterface));
    }
    return true;
}

// Only the properties present are stored, so a map that lacks one leaves the value remembered
// earlier in place.
void Watcher::remember(const QString& path, const QVariantMap& properties) {
    if (properties.contains(QStringLiteral("Name"))) {
        names_[path] = properties.value(QStringLiteral("Name")).toString();
    }
    if (properties.contains(QStringLiteral("Features"))) {
        features_[path] = qdbus_cast<bus::FeatureMap>(properties.value(QStringLiteral("Features")));
    }
}

QString Watcher::nameOf(const QString& path) const {
    if (path == Names::rootPath) {
        return QStringLiteral("Glowmere");
    }
    // A path with no remembered name stands for itself, so a line still says which object it is
    // about.
    return names_.value(path, path);
}

void Watcher::print(const QString& path, const QString& property, const QJsonValue& value,
                    const std::string& shown) {
    if (call_.json) {
        const QJsonObject line{
            {"path", path}, {"display", nameOf(path)}, {"property", property}, {"value", value}};
        call_.out << QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
    } else {
        call_.out << fmt::format("{}: {}", printable(nameOf(path).toStdString()), shown);
    }
    // endl flushes after each line, so a program reading the output through a pipe sees a change
    // when it happens and not when a buffer fills.
    call_.out << std::endl;
}

void Watcher::propertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2) {
        return;
    }
    // The signal's arguments are the interface name, the changed properties and the invalidated
    // ones; the second is what gets printed. The object is known from the message's own path.
    const QString path = message.path();
    const auto changed = qdbus_cast<QVariantMap>(arguments.at(1));
    for (auto entry = changed.constBegin(); entry != changed.constEnd(); ++entry) {
        if (entry.key() == QLatin1String("Features")) {
            const auto now = qdbus_cast<bus::FeatureMap>(entry.value());
            // The signal carries the feature map as a whole, so it is compared entry by entry with
            // the remembered one. If one feature went from 40 to 50 of 100 and the rest stayed,
            // one line ending in "50/100" is printed.
            const auto before = features_.value(path);
            for (auto feature = now.constBegin(); feature != now.constEnd(); ++feature) {
                if (before.value(feature.key()) == feature.value()) {
                    continue;
                }
                const std::string word =
                    bus::FeatureWords::word(feature.key(), feature->name.toStdString());
                print(path, QString::fromStdString(word), feature->current,
                      fmt::format("{} {}/{}", word, feature->current, feature->maximum));
            }
            // The new map becomes the base for the next comparison. Without this, a later signal
            // would print the same differences again.
            features_[path] = now;
        } else if (entry.key() == QLatin1String("OutputEnabled")) {
            print(path, entry.key(), jsonOf(entry.value()),
                  entry.value().toBool() ? "output on" : "output off");
        } else if (entry.key() == QLatin1String("Inputs")) {
            print(path, entry.key(), QJsonValue(), "inputs changed");
        } else {
            print(path, entry.key(), jsonOf(entry.value()),
                  entry.key().toStdString() + " " + printable(shownOf(entry.value())));
        }
    }
}

void Watcher::interfacesAdded(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2) {
        return;
    }
    const QString path = qdbus_cast<QDBusObjectPath>(arguments.at(0)).path();
    const auto interfaces = qdbus_cast<bus::InterfaceProperties>(arguments.at(1));
    const QVariantMap properties = interfaces.value(Names::displayInterface);
    remember(path, properties);
    // A display that does not state OutputEnabled counts as on. The difference shows in the plain
    // text; the JSON value is true either way.
    const bool on = properties.value(QStringLiteral("OutputEnabled"), true).toBool();
    print(path, QStringLiteral("connected"), true, on ? "connected" : "output off");
}

void Watcher::interfacesRemoved(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.isEmpty()) {
        return;
    }
    const QString path = qdbus_cast<QDBusObjectPath>(arguments.at(0)).path();
    // The line is printed before the name is forgotten, as nameOf would otherwise give the bare
    // path.
    print(path, QStringLiteral("connected"), false, "disconnected");
    names_.remove(path);
    features_.remove(path);
}

int watch(Invocation& call) {
    // The watcher must live as long as the event loop, because the slots run on it from inside
    // exec. The loop's exit code becomes the command's status.
    Watcher watcher(call);
    if (!watcher.start()) {
        return Status::refused;
    }
    return QCoreApplication::exec();
}

} // namespace glowmere::ctl
