#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace glowmere::bus {

class BusObject;

// org.freedesktop.DBus.Properties of a BusObject, in place of QtDBus's own:
// writes are checked by the interface's adaptor, and a value it turns down
// gets the interface's error with its sentence. Introspection keeps showing
// the standard interface.
class PropertiesAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.Properties")
    Q_CLASSINFO("D-Bus Introspection", "")

public:
    explicit PropertiesAdaptor(BusObject* object);

public Q_SLOTS:
    QDBusVariant Get(const QString& interface, const QString& property,
                     const QDBusMessage& message);
    void Set(const QString& interface, const QString& property, const QDBusVariant& value,
             const QDBusMessage& message);
    QVariantMap GetAll(const QString& interface, const QDBusMessage& message);

private:
    BusObject& object_;
};

} // namespace glowmere::bus
