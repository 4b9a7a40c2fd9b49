/*
 * Paints the tray icon from shapes given in logical units. draw does the painting at the origin,
 * one unit to a painter unit; the icon engine moves and scales the painter to fit the rectangle it
 * is given and then calls draw, so the shapes need no sizes of their own. The icon and pixmap
 * functions wrap that engine with a colour fixed when it is made.
 */
#include "ui/tray/MenuBarIcon.h"

#include "ui/logic/tray/MenuBarIconGeometry.h"
#include "ui/style/DrawnIconEngine.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace glowmere::ui::MenuBarIcon {

namespace Geometry = logic::MenuBarIcon;

namespace {

QPointF point(Geometry::Point p) {
    return {p.x, p.y};
}

// Each curve starts where the one before it ended, so the order of the curves matters.
QPainterPath sparklePath(Geometry::Point centre, double radius) {
    const Geometry::SparklePath sparkle = Geometry::sparkle(centre, radius);
    QPainterPath path(point(sparkle.start));
    for (const Geometry::CubicCurve& curve : sparkle.curves) {
        path.cubicTo(point(curve.control1), point(curve.control2), point(curve.end));
    }
    path.closeSubpath();
    return path;
}

class MenuBarIconEngine final : public DrawnIconEngine {
public:
    explicit MenuBarIconEngine(QColor colour) : colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The smaller ratio fits both sides, and the rest is split evenly as margin. For 32 x 32
        // the ratios are 1.6 and 2, so the icon is drawn 32 x 25.6, 3.2 down from the top.
        const double scale =
            std::min(rect.width() / Geometry::width, rect.height() / Geometry::height);
        painter->save();
        painter->translate(rect.x() + (rect.width() - Geometry::width * scale) / 2,
                           rect.y() + (rect.height() - Geometry::height * scale) / 2);
        painter->scale(scale, scale);
        if (mode == QIcon::Disabled) {
            // Multiplied with the painter's opacity, so a fade already set by the caller still
            // counts: 0.5 becomes 0.2.
            painter->setOpacity(painter->opacity() * 0.4);
        }
        draw(*painter, colour_);
        painter->restore();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {logicalSize(), logicalSize() * 2, {16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}};
    }

    QIconEngine* clone() const override { return new MenuBarIconEngine(colour_); }
    QString key() const override { return QStringLiteral("glowmere-menu-bar-icon"); }

private:
    QColor colour_;
};

} // namespace

QSize logicalSize() {
    return {static_cast<int>(Geometry::width), static_cast<int>(Geometry::height)};
}

void draw(QPainter& painter, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves the screen an outline; a brush left on the painter would fill it.
    painter.setBrush(Qt::NoBrush);

    QPen outline(colour, Geometry::lineWidth);
    painter.setPen(outline);
    const auto& screen = Geometry::screen;
    painter.drawRoundedRect(QRectF(screen.x, screen.y, screen.width, screen.height), screen.radius,
                            screen.radius);

    QPen stand(colour, Geometry::lineWidth);
    stand.setCapStyle(Qt::RoundCap);
    painter.setPen(stand);
    QPainterPath standPath;
    for (const Geometry::Segment& segment : Geometry::stand) {
        // Each segment begins a subpath of its own, so it gets round caps at both ends and no line
        // runs from one to the next.
        standPath.moveTo(point(segment.from));
        standPath.lineTo(point(segment.to));
    }
    painter.drawPath(standPath);

    painter.setPen(Qt::NoPen);
    painter.fillPath(sparklePath(Geometry::largeSparkleCentre, Geometry::largeSparkleRadius),
                     colour);
    painter.fillPath(sparklePath(Geometry::smallSparkleCentre, Geometry::smallSparkleRadius),
                     colour);
    painter.restore();
}

QPixmap pixmap(const QColor& colour, qreal devicePixelRatio) {
    return MenuBarIconEngine(colour).render(logicalSize(), devicePixelRatio, QIcon::Normal,
                                            QIcon::Off);
}

QIcon icon(const QPalette& palette) {
    // The colour is read here once; an icon already made does not follow a later palette change.
    return icon(palette.color(QPalette::WindowText));
}

QIcon icon(const QColor& colour) {
    // QIcon takes ownership of the engine.
    return QIcon(new MenuBarIconEngine(colour));
}

QIcon trayIcon(logic::TrayIconStyle style, logic::TrayIconStyles::PanelShade panel) {
    // fromRgb ignores an alpha in the value, so the icon is drawn opaque.
    return icon(QColor::fromRgb(logic::TrayIconStyles::drawingColour(style, panel)));
}

QString themeName(logic::TrayIconStyle style) {
    const QString name = QString::fromLatin1(symbolicName);
    // The icon theme is asked at each call, so the answer can differ after the theme changes.
    return style == logic::TrayIconStyle::automatic && QIcon::hasThemeIcon(name) ? name : QString();
}

} // namespace glowmere::ui::MenuBarIcon
