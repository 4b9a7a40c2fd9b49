#pragma once

#include "bus/protocol/BusTypes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace glowmere::ctl {

// A call the program turned down (or that found no program): the D-Bus
// error's name and its sentence.
struct CallError {
    QString name;
    QString sentence;
};

// One display as ListDisplays gives it, with its place in the list (from 1).
struct Display {
    std::size_t index = 0;
    QString path;
    QString key;
    QString name;
};

// The command line's side of the bus: calls to the running program, which
// D-Bus starts when it is not running.
class CtlBus {
public:
    explicit CtlBus(QDBusConnection connection);

    bool isConnected() const { return connection_.isConnected(); }
    QDBusConnection& connection() { return connection_; }

    using Reply = std::variant<QList<QVariant>, CallError>;
    // A method of the root object or of a display's object.
    Reply callRoot(const QString& method, const QList<QVariant>& arguments = {},
                   int timeoutMs = defaultTimeoutMs);
    Reply callDisplay(const QString& path, const QString& method,
                      const QList<QVariant>& arguments = {}, int timeoutMs = defaultTimeoutMs);
    std::variant<QVariant, CallError> property(const QString& path, const QString& interface,
                                               const QString& name);
    std::variant<QVariantMap, CallError> allProperties(const QString& path,
                                                       const QString& interface);
    std::optional<CallError> setProperty(const QString& path, const QString& interface,
                                         const QString& name, const QVariant& value);

    std::variant<std::vector<Display>, CallError> displays();
    std::variant<bus::FeatureMap, CallError> features(const QString& path);
    std::variant<bus::InputList, CallError> inputs(const QString& path);

    static constexpr int defaultTimeoutMs = 25'000;
    // A return to this computer's input can take four tries of up to 38 s.
    static constexpr int returnTimeoutMs = 200'000;

private:
    Reply call(const QDBusMessage& message, int timeoutMs);

    QDBusConnection connection_;
};

// Reads a value of a registered type out of a reply's variant.
template <typename T> T fromVariant(const QVariant& value) {
    return qdbus_cast<T>(value);
}

} // namespace glowmere::ctl
