#pragma once

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace glowmere::ui {

// An icon drawn anew by paint() for every size and device pixel ratio asked
// of it; subclasses only paint.
class DrawnIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return render(size, 1.0, mode, state);
    }

    // QIcon asks with the size in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return render(size / scale, scale, mode, state);
    }

    // The icon at a logical size with pixels for the device pixel ratio.
    QPixmap render(const QSize& size, qreal scale, QIcon::Mode mode, QIcon::State state) {
        QPixmap result(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                             static_cast<int>(std::ceil(size.height() * scale))));
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }
};

} // namespace glowmere::ui
