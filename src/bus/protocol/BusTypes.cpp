/*
 * Lets QtDBus carry the program's structures and containers, in both directions. The registration
 * ties each type to its stream operators, and QtDBus then calls those when it writes an argument
 * or casts a received one. The operators come in pairs that must agree on the fields and their
 * order, because that order is the wire format.
 */
#include "bus/protocol/BusTypes.h"

#include <QDBusMetaType>

namespace glowmere::bus {

// Containers are registered beside their entries: an array's signature is built from its
// element's, so an entry left out would leave its list or map without one.
void registerTypes() {
    qDBusRegisterMetaType<DisplayEntry>();
    qDBusRegisterMetaType<DisplayList>();
    qDBusRegisterMetaType<FeatureEntry>();
    qDBusRegisterMetaType<FeatureMap>();
    qDBusRegisterMetaType<InputEntry>();
    qDBusRegisterMetaType<InputList>();
    qDBusRegisterMetaType<InterfaceProperties>();
    qDBusRegisterMetaType<ManagedObjects>();
    // The ObjectManager's InterfacesAdded names the type by its alias; the
    // introspection leaves out a signal whose argument it cannot find.
    qRegisterMetaType<InterfaceProperties>("glowmere::bus::InterfaceProperties");
}

// Writes (sos). Key and name are both strings, so swapping them here alone would keep the
// signature valid and silently exchange the two at the reader.
QDBusArgument& operator<<(QDBusArgument& argument, const DisplayEntry& entry) {
    argument.beginStructure();
    argument << entry.path << entry.key << entry.name;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DisplayEntry& entry) {
    argument.beginStructure();
    argument >> entry.path >> entry.key >> entry.name;
    argument.endStructure();
    return argument;
}

// Writes (sqq). Current and maximum share a type, so their order has to match the reader's below.
QDBusArgument& operator<<(QDBusArgument& argument, const FeatureEntry& entry) {
    argument.beginStructure();
    argument << entry.name << entry.current << entry.maximum;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FeatureEntry& entry) {
    argument.beginStructure();
    argument >> entry.name >> entry.current >> entry.maximum;
    argument.endStructure();
    return argument;
}

// Writes (qss), with the nickname last; an empty nickname is still written, since a structure has
// no optional fields.
QDBusArgument& operator<<(QDBusArgument& argument, const InputEntry& entry) {
    argument.beginStructure();
    argument << entry.code << entry.name << entry.nickname;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, InputEntry& entry) {
    argument.beginStructure();
    argument >> entry.code >> entry.name >> entry.nickname;
    argument.endStructure();
    return argument;
}

} // namespace glowmere::bus
