/*
 * Writes the menu's items, layouts and events as D-Bus arguments, reads them back, and compares
 * two layouts. The two operators of a type name the members in the same order, which is that of
 * the D-Bus signature, so they must change together. A layout nests through variants: writing a
 * child comes back to the same operator by way of its registered meta-type, and reading passes
 * between readLayout and readChildren.
 */
#include "ui/tray/DBusMenuTypes.h"

#include <QDBusMetaType>

namespace glowmere::ui {

namespace {

// A layout nests deeper than a menu of this program ever does only when a
// peer sends it; reading stops there.
constexpr int deepestLayout = 16;

void readLayout(const QDBusArgument& argument, DBusMenuLayout& layout, int depth);

void readChildren(const QDBusArgument& argument, DBusMenuLayout& layout, int depth) {
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        // Taking the child out is what moves the array on, so it comes before the test that may
        // skip it; otherwise atEnd would stay false.
        argument >> child;
        // The root is read at depth 0 and its children at 1, so an item at depth 16 is kept and
        // its own children are dropped.
        if (depth >= deepestLayout || !child.variant().canConvert<QDBusArgument>()) {
            continue;
        }
        DBusMenuLayout item;
        readLayout(child.variant().value<QDBusArgument>(), item, depth + 1);
        layout.children.push_back(std::move(item));
    }
    argument.endArray();
}

void readLayout(const QDBusArgument& argument, DBusMenuLayout& layout, int depth) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    readChildren(argument, layout, depth);
    argument.endStructure();
}

} // namespace

bool sameLayout(const DBusMenuLayout& one, const DBusMenuLayout& other) {
    if (one.id != other.id || one.properties != other.properties ||
        one.children.size() != other.children.size()) {
        return false;
    }
    // Children are compared by position, so two different items that swap places make another
    // layout. The equal sizes checked above keep the index within both lists.
    for (qsizetype index = 0; index < one.children.size(); ++index) {
        if (!sameLayout(one.children.at(index), other.children.at(index))) {
            return false;
        }
    }
    return true;
}

void registerDBusMenuTypes() {
    // A list is a meta-type of its own, registered beside its element type.
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<DBusMenuItems>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<DBusMenuItemKeysList>();
    qDBusRegisterMetaType<DBusMenuLayout>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEvents>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument << keys.id << keys.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument >> keys.id >> keys.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // The element type is given up front, so an item without children still writes a valid empty
    // array of variants.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayout& child : layout.children) {
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout) {
    readLayout(argument, layout, 0);
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace glowmere::ui
