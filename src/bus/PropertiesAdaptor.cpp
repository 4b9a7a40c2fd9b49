#include "bus/PropertiesAdaptor.h"

#include "bus/BusObject.h"

#include <QDBusError>

namespace glowmere::bus {

namespace {

void refuse(BusContext& context, const QDBusMessage& message, QDBusError::ErrorType type,
            const QString& sentence) {
    message.setDelayedReply(true);
    context.connection().send(message.createErrorReply(type, sentence));
}

} // namespace

PropertiesAdaptor::PropertiesAdaptor(BusObject* object)
    : QDBusAbstractAdaptor(object), object_(*object) {}

QDBusVariant PropertiesAdaptor::Get(const QString& interface, const QString& property,
                                    const QDBusMessage& message) {
    BusContext& context = object_.context();
    if (!context.admit(message)) {
        return {};
    }
    const BusAdaptor* adaptor = object_.adaptor(interface);
    if (adaptor == nullptr) {
        refuse(context, message, QDBusError::UnknownInterface,
               QStringLiteral("No interface %1 here.").arg(interface));
        return {};
    }
    if (adaptor->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0) {
        refuse(context, message, QDBusError::UnknownProperty,
               QStringLiteral("No property %1 in %2.").arg(property, interface));
        return {};
    }
    if (const Outcome refusal = adaptor->readRefusal(property)) {
        context.replyWith(message, refusal);
        return {};
    }
    return QDBusVariant(adaptor->property(property.toLatin1().constData()));
}

void PropertiesAdaptor::Set(const QString& interface, const QString& property,
                            const QDBusVariant& value, const QDBusMessage& message) {
    BusContext& context = object_.context();
    if (!context.admit(message)) {
        return;
    }
    BusAdaptor* adaptor = object_.adaptor(interface);
    if (adaptor == nullptr) {
        refuse(context, message, QDBusError::UnknownInterface,
               QStringLiteral("No interface %1 here.").arg(interface));
        return;
    }
    if (adaptor->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0) {
        refuse(context, message, QDBusError::UnknownProperty,
               QStringLiteral("No property %1 in %2.").arg(property, interface));
        return;
    }
    context.replyWith(message, adaptor->write(property, value.variant()));
}

QVariantMap PropertiesAdaptor::GetAll(const QString& interface, const QDBusMessage& message) {
    if (!object_.context().admit(message)) {
        return {};
    }
    const BusAdaptor* adaptor = object_.adaptor(interface);
    return adaptor != nullptr ? adaptor->properties() : QVariantMap();
}

} // namespace glowmere::bus
