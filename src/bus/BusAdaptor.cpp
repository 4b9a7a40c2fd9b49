/*
 * Reads an interface's name and current property values from Qt's meta-object, so a subclass gets
 * both from its own declarations. The virtual methods supply the defaults: no waiting for the
 * monitor, no refused reads and no writes.
 */
#include "bus/BusAdaptor.h"

#include "runtime/Localization.h"

#include <QMetaClassInfo>
#include <QMetaProperty>

namespace glowmere::bus {

QString BusAdaptor::interfaceName() const {
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfClassInfo("D-Bus Interface");
    return index >= 0 ? QString::fromLatin1(meta->classInfo(index).value()) : QString();
}

QVariantMap BusAdaptor::properties() const {
    QVariantMap result;
    const QMetaObject* meta = metaObject();
    // Starting at the offset leaves out inherited properties, such as QObject's objectName.
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        // A refused property is missing from the map, which is how BusObject::flush comes to
        // report it as invalidated.
        if (!readRefusal(QString::fromLatin1(property.name()))) {
            result.insert(QString::fromLatin1(property.name()), property.read(this));
        }
    }
    return result;
}

bool BusAdaptor::needsMonitor(const QString&) const {
    return false;
}

Outcome BusAdaptor::readRefusal(const QString&) const {
    return std::nullopt;
}

Outcome BusAdaptor::write(const QString& property, const QVariant&) {
    return Refusal{
        Reason::ReadOnly,
        Localization::localizedFormat("The property %1 can only be read.", property.toStdString())};
}

} // namespace glowmere::bus
