#pragma once

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace glowmere::bus {

// One entry of ListDisplays: (sos) object path, display key, name.
struct DisplayEntry {
    QDBusObjectPath path;
    QString key;
    QString name;

    friend bool operator==(const DisplayEntry&, const DisplayEntry&) = default;
};
using DisplayList = QList<DisplayEntry>;

// One feature of a display: (sqq) name, current value, maximum.
struct FeatureEntry {
    QString name;
    quint16 current = 0;
    quint16 maximum = 0;

    friend bool operator==(const FeatureEntry&, const FeatureEntry&) = default;
};
// a{y(sqq)}: VCP code to feature.
using FeatureMap = QMap<uchar, FeatureEntry>;

// One input of a display: (qss) code, name, nickname (empty for none).
struct InputEntry {
    quint16 code = 0;
    QString name;
    QString nickname;

    friend bool operator==(const InputEntry&, const InputEntry&) = default;
};
using InputList = QList<InputEntry>;

// org.freedesktop.DBus.ObjectManager's a{sa{sv}} and a{oa{sa{sv}}}.
using InterfaceProperties = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceProperties>;

// Makes the types above known to QtDBus; call once before using them.
void registerTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const DisplayEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, DisplayEntry& entry);
QDBusArgument& operator<<(QDBusArgument& argument, const FeatureEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, FeatureEntry& entry);
QDBusArgument& operator<<(QDBusArgument& argument, const InputEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, InputEntry& entry);

} // namespace glowmere::bus

Q_DECLARE_METATYPE(glowmere::bus::DisplayEntry)
Q_DECLARE_METATYPE(glowmere::bus::FeatureEntry)
Q_DECLARE_METATYPE(glowmere::bus::InputEntry)
