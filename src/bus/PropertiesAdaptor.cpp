/*
 * Answers property reads and writes for a BusObject by finding the adaptor of the named interface
 * and passing the request on. Each call is first admitted by the context, then the interface is
 * looked up, and Get and Set also check the property's name. Reads that depend on a monitor still
 * settling are answered later by a coroutine, with a delayed reply. Errors about unknown names use
 * the standard D-Bus types, while refusals by an adaptor go through the context's replyWith.
 */
#include "bus/PropertiesAdaptor.h"

#include "bus/BusObject.h"
#include "runtime/Localization.h"

#include <QDBusError>
#include <QDBusMetaType>
#include <QMetaProperty>
#include <QPointer>
#include <fmt/format.h>

namespace glowmere::bus {

namespace {

void refuse(BusContext& context, const QDBusMessage& message, QDBusError::ErrorType type,
            const QString& sentence) {
    // Tells QtDBus not to send the slot's return value as well; without it the caller's one
    // request would get a second reply.
    message.setDelayedReply(true);
    context.connection().send(message.createErrorReply(type, sentence));
}

// Answers a read of one property (or, without a name, of all) once the
// object has settled. What it waits for is held by the task, not by the
// object, which may go away meanwhile.
Task<> answerSettled(QPointer<BusObject> object, QDBusConnection connection, QDBusMessage message,
                     QString interface, QString property) {
    // The wait may outlast the object, so the QPointer is tested again afterwards and the adaptor
    // is looked up only then. The parameters are taken by value because the slot that started the
    // task has returned by that time.
    co_await object->settled();
    const BusAdaptor* adaptor = object ? object->adaptor(interface) : nullptr;
    if (adaptor == nullptr) {
        connection.send(message.createErrorReply(
            QDBusError::UnknownObject,
            QString::fromStdString(Localization::localized("It is gone."))));
    } else if (property.isEmpty()) {
        connection.send(message.createReply(QVariant(adaptor->properties())));
    } else {
        connection.send(message.createReply(
            QVariant::fromValue(QDBusVariant(adaptor->property(property.toLatin1().constData())))));
    }
}

// A value of another D-Bus type than the property's: a Boolean or a byte is
// not a brightness, even where Qt would convert it.
Outcome wrongType(const QString& property, QMetaType wanted, const QVariant& given) {
    const auto signature = [](QMetaType type) {
        const char* text = QDBusMetaType::typeToSignature(type);
        // A type unknown to D-Bus has no signature, and a std::string must not be built from a
        // null pointer. A Boolean written to a double property reads "is of type d, not b".
        return std::string(text != nullptr ? text : "?");
    };
    return Refusal{Reason::InvalidArgument,
                   Localization::localizedFormat(
                       "%1 is of type %2, not %3.",
                       {property.toStdString(), signature(wanted), signature(given.metaType())})};
}

} // namespace

// The object is also the QObject parent and deletes this adaptor, so the reference stays valid for
// as long as calls can arrive.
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
               QString::fromStdString(Localization::localizedFormat("No interface %1 here.",
                                                                    interface.toStdString())));
        return {};
    }
    if (adaptor->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0) {
        refuse(context, message, QDBusError::UnknownProperty,
               QString::fromStdString(Localization::localizedFormat(
                   "No property %1 in %2.", {property.toStdString(), interface.toStdString()})));
        return {};
    }
    // Asked before the wait below, so a value that isn't available is refused at once instead of
    // after settling.
    if (const Outcome refusal = adaptor->readRefusal(property)) {
        context.replyWith(message, refusal);
        return {};
    }
    // Properties that don't need the monitor are answered straight away even while it settles.
    if (object_.isSettling() && adaptor->needsMonitor(property)) {
        message.setDelayedReply(true);
        spawn(answerSettled(&object_, context.connection(), message, interface, property));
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
               QString::fromStdString(Localization::localizedFormat("No interface %1 here.",
                                                                    interface.toStdString())));
        return;
    }
    const int index = adaptor->metaObject()->indexOfProperty(property.toLatin1().constData());
    if (index < 0) {
        refuse(context, message, QDBusError::UnknownProperty,
               QString::fromStdString(Localization::localizedFormat(
                   "No property %1 in %2.", {property.toStdString(), interface.toStdString()})));
        return;
    }
    const QMetaProperty declared = adaptor->metaObject()->property(index);
    // Types must match exactly, with no conversion. A read-only property skips this test, so that
    // the adaptor's write gives the answer instead of a complaint about the type.
    if (declared.isWritable() && value.variant().metaType() != declared.metaType()) {
        context.replyWith(message, wrongType(property, declared.metaType(), value.variant()));
        return;
    }
    // The outcome is passed on whether it is a refusal or empty, so a successful write is answered
    // here too.
    context.replyWith(message, adaptor->write(property, value.variant()));
}

QVariantMap PropertiesAdaptor::GetAll(const QString& interface, const QDBusMessage& message) {
    if (!object_.context().admit(message)) {
        return {};
    }
    const BusAdaptor* adaptor = object_.adaptor(interface);
    if (adaptor == nullptr) {
        refuse(object_.context(), message, QDBusError::UnknownInterface,
               QString::fromStdString(Localization::localizedFormat("No interface %1 here.",
                                                                    interface.toStdString())));
        return {};
    }
    // Waits whichever properties the interface has, without asking needsMonitor as Get does,
    // because one reply carries the whole map.
    if (object_.isSettling()) {
        message.setDelayedReply(true);
        spawn(answerSettled(&object_, object_.context().connection(), message, interface, {}));
        return {};
    }
    return adaptor->properties();
}

} // namespace glowmere::bus
