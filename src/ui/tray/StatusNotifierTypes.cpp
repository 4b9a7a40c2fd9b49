/*
 * Renders a QIcon into the raw pixel lists a StatusNotifierItem offers its host, and teaches Qt
 * D-Bus to marshal them. Each size passes through an image conversion into one pixmap of
 * big-endian bytes, and the stream operators then write pixmaps and tooltips as D-Bus structures.
 * Registration has to come before the first value is sent.
 */
#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

namespace glowmere::ui {

namespace {

// A 16 by 16 image gives 1024 bytes, and a pixel 0xFF112233 is written as FF 11 22 33 whatever the
// machine's byte order.
NotifierPixmap pixmapOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    NotifierPixmap pixmap{argb.width(), argb.height(), {}};
    pixmap.pixels.resize(static_cast<qsizetype>(argb.width()) * argb.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            qToBigEndian(line[x], out);
            out += 4;
        }
    }
    return pixmap;
}

} // namespace

NotifierPixmaps notifierPixmaps(const QIcon& icon) {
    NotifierPixmaps pixmaps;
    // The ratio 1.0 keeps sizes in real pixels on scaled screens. QIcon may return less than it is
    // asked for, so sizes can repeat; a null icon gives an empty list.
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
        if (!image.isNull()) {
            pixmaps.push_back(pixmapOf(image));
        }
    }
    return pixmaps;
}

void registerStatusNotifierTypes() {
    qDBusRegisterMetaType<NotifierPixmap>();
    qDBusRegisterMetaType<NotifierPixmaps>();
    qDBusRegisterMetaType<NotifierToolTip>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const NotifierPixmap& pixmap) {
    argument.beginStructure();
    // The field order makes the signature, so the reader below must match it.
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const NotifierToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotifierToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

} // namespace glowmere::ui
