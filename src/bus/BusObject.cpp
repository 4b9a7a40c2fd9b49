/*
 * Keeps an object on the bus and announces the property values that changed. publish stores a
 * first snapshot in sent_, and each flush compares the adaptors' current values with it and then
 * replaces it. propertiesMayHaveChanged only schedules a flush, so many calls in one turn cost one
 * comparison.
 */
#include "bus/BusObject.h"

#include "bus/PropertiesAdaptor.h"
#include "bus/protocol/BusNames.h"

#include <QDBusMessage>
#include <QPointer>

namespace glowmere::bus {

BusObject::BusObject(BusContext& context, QString path)
    : context_(context), path_(std::move(path)) {
    // Owned through the QObject parent; being a child is also how the export finds it.
    new PropertiesAdaptor(this);
}

BusObject::~BusObject() {
    // When registration failed, the path may belong to another object and must be left alone.
    if (published_) {
        context_.connection().unregisterObject(path_);
    }
}

bool BusObject::publish() {
    // Taken before registration, so the first flush names only what has changed since.
    sent_ = interfaceProperties();
    published_ = context_.connection().registerObject(path_, this, QDBusConnection::ExportAdaptors);
    return published_;
}

BusAdaptor* BusObject::adaptor(const QString& interface) const {
    for (BusAdaptor* candidate : adaptors()) {
        if (candidate->interfaceName() == interface) {
            return candidate;
        }
    }
    return nullptr;
}

std::vector<BusAdaptor*> BusObject::adaptors() const {
    std::vector<BusAdaptor*> result;
    for (QObject* child : children()) {
        if (auto* adaptor = qobject_cast<BusAdaptor*>(child)) {
            result.push_back(adaptor);
        }
    }
    return result;
}

InterfaceProperties BusObject::interfaceProperties() const {
    InterfaceProperties result;
    for (const BusAdaptor* adaptor : adaptors()) {
        result.insert(adaptor->interfaceName(), adaptor->properties());
    }
    return result;
}

void BusObject::propertiesMayHaveChanged() {
    if (flushPending_ || !published_) {
        return;
    }
    flushPending_ = true;
    // The object may be gone before the loop runs this; the QPointer is null then.
    context_.loop().post([self = QPointer<BusObject>(this)] {
        if (self) {
            self->flush();
        }
    });
}

void BusObject::flush() {
    // Cleared first, so a change reported while this runs schedules another flush.
    flushPending_ = false;
    for (const BusAdaptor* adaptor : adaptors()) {
        const QString interface = adaptor->interfaceName();
        const QVariantMap now = adaptor->properties();
        QVariantMap& before = sent_[interface];
        QVariantMap changed;
        QStringList invalidated;
        for (auto value = now.constBegin(); value != now.constEnd(); ++value) {
            // A key that was missing before gives an invalid QVariant, so a property that has
            // become readable counts as changed. With {a: 1, b: 2} before and {a: 1, c: 3} now,
            // changed holds c and invalidated holds b.
            if (before.value(value.key()) != value.value()) {
                changed.insert(value.key(), value.value());
            }
        }
        for (auto value = before.constBegin(); value != before.constEnd(); ++value) {
            if (!now.contains(value.key())) {
                invalidated.push_back(value.key());
            }
        }
        // before refers into sent_, so this sets the base for the next flush.
        before = now;
        if (changed.isEmpty() && invalidated.isEmpty()) {
            continue;
        }
        QDBusMessage signal = QDBusMessage::createSignal(path_, Names::propertiesInterface,
                                                         QStringLiteral("PropertiesChanged"));
        signal << interface << changed << invalidated;
        context_.connection().send(signal);
    }
}

} // namespace glowmere::bus
