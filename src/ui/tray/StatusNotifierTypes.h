#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>

// The values a StatusNotifierItem shows its host: the icon's pixels and the
// tooltip, in the item interface's D-Bus forms.
namespace glowmere::ui {

// One size of the icon: its width and height, and its pixels as ARGB32 in
// network byte order (signature (iiay)).
struct NotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using NotifierPixmaps = QList<NotifierPixmap>;

// (sa(iiay)ss): an icon name, its pixels, a title and a text.
struct NotifierToolTip {
    QString iconName;
    NotifierPixmaps pixmaps;
    QString title;
    QString text;
};

// The icon at the sizes panels draw tray icons at.
NotifierPixmaps notifierPixmaps(const QIcon& icon);

// Makes the types known to Qt's D-Bus marshalling; once, before any is sent.
void registerStatusNotifierTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const NotifierPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const NotifierToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierToolTip& toolTip);

} // namespace glowmere::ui

Q_DECLARE_METATYPE(glowmere::ui::NotifierPixmap)
Q_DECLARE_METATYPE(glowmere::ui::NotifierToolTip)
