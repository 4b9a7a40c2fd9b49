#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The values of the com.canonical.dbusmenu interface, through which a panel
// shows a program's menu itself: items with their properties, laid out as a
// tree.
namespace glowmere::ui {

// (ia{sv}): an item's id and its properties.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItems = QList<DBusMenuItem>;

// (ias): an item's id and the names of properties it no longer has.
struct DBusMenuItemKeys {
    int id = 0;
    QStringList properties;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

// (ia{sv}av): an item, its properties and its children, each child a
// variant holding the same structure.
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};
// Same ids, properties and children, all the way down.
bool sameLayout(const DBusMenuLayout& one, const DBusMenuLayout& other);

// (isvu): what the user did to an item ("clicked", "hovered", "opened",
// "closed"), with its data and time.
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

// Makes the types known to Qt's D-Bus marshalling; once, before any is sent.
void registerDBusMenuTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

} // namespace glowmere::ui

Q_DECLARE_METATYPE(glowmere::ui::DBusMenuItem)
Q_DECLARE_METATYPE(glowmere::ui::DBusMenuItemKeys)
Q_DECLARE_METATYPE(glowmere::ui::DBusMenuLayout)
Q_DECLARE_METATYPE(glowmere::ui::DBusMenuEvent)
