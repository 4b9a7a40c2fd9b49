/*
 * Maps symbol names to icons, preferring the desktop's icon theme and falling back to a drawing.
 * symbol translates the name through the table and asks the theme; if either step yields nothing,
 * drawnSymbol wraps a SymbolEngine in a QIcon. The engine keeps only name and colour and renders
 * through drawSymbol when the icon is painted, so one icon serves different sizes and resolutions.
 */
#include "ui/style/Symbols.h"

#include "ui/style/DrawnIconEngine.h"
#include "ui/style/Style.h"
#include "ui/style/SymbolDrawings.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cmath>
#include <string>

namespace glowmere::ui {

namespace {

// Looked up by symbol only: theme names repeat, as with "go-next", so there is no unique way back.
constexpr std::array<SymbolName, 19> names{{
    {"display", "video-display"},
    {"display.trianglebadge.exclamationmark", "computer-fail"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"minus.circle", "list-remove"},
    {"laptopcomputer", "computer-laptop"},
    {"sun.max.fill", "display-brightness"},
    {"circle.lefthalf.filled", "contrast"},
    {"speaker.wave.2.fill", "audio-volume-high"},
    {"speaker.fill", "audio-volume-low"},
    {"speaker.slash.fill", "audio-volume-muted"},
    {"slider.horizontal.3", "configure"},
    // Inputs by connector: DisplayPort, HDMI, USB-C, any other.
    {"rectangle.connected.to.line.below", "video-display"},
    {"cable.connector.horizontal", "video-television"},
    {"cable.connector", "drive-removable-media-usb"},
    {"arrow.right.circle", "go-next"},
    {"wand.and.rays", "tools-wizard"},
    {"dial.medium", "preferences-system"},
    {"chevron.right", "go-next"},
    {"chevron.down", "go-down"},
}};

// Draws one symbol at whatever size and resolution it is asked for. The
// drawing goes on a layer in the opaque colour first, so overlapping strokes
// and cleared margins stay exact, and the layer is then laid down with the
// colour's alpha.
class SymbolEngine final : public DrawnIconEngine {
public:
    SymbolEngine(std::string name, QColor colour) : name_(std::move(name)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The layer gets real pixels: a rectangle 16 wide on a device of ratio 1.5 needs 24.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize pixels(static_cast<int>(std::ceil(rect.width() * scale)),
                           static_cast<int>(std::ceil(rect.height() * scale)));
        // An image without pixels cannot be painted on.
        if (pixels.isEmpty()) {
            return;
        }
        QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            // An unknown name draws nothing and leaves the layer transparent.
            drawSymbol(layerPainter, name_, QRectF(QPointF(0, 0), QSizeF(pixels)), colour_);
        }
        // Set only after drawing, because the target above is measured in pixels; set earlier, the
        // painter would scale that target up again.
        layer.setDevicePixelRatio(scale);
        const double faint = mode == QIcon::Disabled ? 0.4 : 1.0;
        painter->save();
        // drawSymbol ignores the colour's alpha, so it is applied here, once. A colour at 0.6 on a
        // disabled icon comes out at 0.24.
        painter->setOpacity(painter->opacity() * colour_.alphaF() * faint);
        painter->drawImage(QRectF(rect), layer);
        painter->restore();
    }

    QIconEngine* clone() const override { return new SymbolEngine(name_, colour_); }
    QString key() const override { return QStringLiteral("glowmere-symbol"); }
    QString iconName() override { return QString::fromStdString(name_); }

private:
    std::string name_;
    QColor colour_;
};

} // namespace

std::span<const SymbolName> symbolNames() {
    return names;
}

std::optional<std::string_view> symbolThemeName(std::string_view symbol) {
    for (const SymbolName& entry : names) {
        if (entry.symbol == symbol) {
            return entry.themeName;
        }
    }
    return std::nullopt;
}

QIcon drawnSymbol(std::string_view name, const QColor& colour) {
    // The QIcon takes ownership of the engine.
    return QIcon(new SymbolEngine(std::string(name), colour));
}

QIcon symbol(std::string_view name, const QColor& colour) {
    if (const auto theme = symbolThemeName(name)) {
        const QString themeName = QString::fromUtf8(theme->data(), static_cast<int>(theme->size()));
        // Asked first because a name missing from the theme would give an empty icon instead of
        // reaching the drawing.
        if (QIcon::hasThemeIcon(themeName)) {
            return QIcon::fromTheme(themeName);
        }
    }
    return drawnSymbol(name, colour);
}

QIcon symbol(std::string_view name, const QPalette& palette) {
    return symbol(name, Style::primary(palette));
}

} // namespace glowmere::ui
