#pragma once

#include "bus/Refusal.h"

#include <QDBusAbstractAdaptor>
#include <QVariant>
#include <QVariantMap>

namespace glowmere::bus {

// One interface of an exported object. Its Q_PROPERTYs are the interface's
// properties; org.freedesktop.DBus.Properties (PropertiesAdaptor) reads them
// and writes them through write, which checks the value first.
class BusAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT

public:
    explicit BusAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    // The D-Bus interface name of the adaptor.
    QString interfaceName() const;
    // Every property by name.
    QVariantMap properties() const;
    // The property's value comes from the monitor: while the object is
    // still settling, a read of it waits (a bounded time) for the values.
    // Others answer at once.
    virtual bool needsMonitor(const QString& property) const;
    // Why the property cannot be read now, if it cannot.
    virtual Outcome readRefusal(const QString& property) const;
    // Writes a property that the interface lets callers write.
    virtual Outcome write(const QString& property, const QVariant& value);
};

} // namespace glowmere::bus
