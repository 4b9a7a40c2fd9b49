/*
 * Paints a display's name, the brightness symbol, a level bar and the percent into one small
 * window. setLevel stores the values and asks for a repaint, and paintEvent lays everything out
 * anew from the widget's current size. It can therefore be drawn on screen or rendered into an
 * image alike. The percent text comes from the tray menu's own function, so both read the same.
 */
#include "ui/osd/LevelPanel.h"

#include "ui/Translation.h"
#include "ui/logic/cards/CardState.h"
#include "ui/logic/tray/TrayBrightness.h"
#include "ui/style/Style.h"
#include "ui/style/Symbols.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>

namespace glowmere::ui {

namespace {

constexpr int padding = 14;
constexpr int symbolSize = 22;
constexpr int barHeight = 6;
constexpr double cornerRadius = 12;

} // namespace

// A parentless tool tip window. The flags and attributes together keep it from taking focus,
// clicks or activation, so a brightness step does not interrupt what the user is typing or
// pointing at.
LevelPanel::LevelPanel()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                           Qt::X11BypassWindowManagerHint) {
    setObjectName("levelPanel");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(translated("Brightness"));
}

void LevelPanel::setLevel(const QString& name, double share) {
    name_ = name;
    // Clamped because the bar's width is multiplied by it: a share of 1.2 would draw the fill past
    // the track.
    share_ = std::clamp(share, 0.0, 1.0);
    setAccessibleDescription(name_ + QStringLiteral(": ") + percentText());
    update();
}

QString LevelPanel::percentText() const {
    return QString::fromStdString(logic::TrayBrightness::shareText(share_));
}

void LevelPanel::paintEvent(QPaintEvent* /*event*/) {
    const QPalette palette = QApplication::palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = rect();
    painter.fillRect(whole, palette.color(QPalette::Window));
    painter.setPen(QPen(Style::quaternary(palette), 1));
    // A line one point wide is centred on its path, so the half-point inset puts the frame on
    // whole points and inside the widget.
    painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);

    const QRect content = rect().adjusted(padding, padding, -padding, -padding);
    const QFont nameFont = Style::font(Style::TextStyle::callout, QFont::DemiBold);
    const int nameHeight = QFontMetrics(nameFont).height();
    painter.setFont(nameFont);
    painter.setPen(Style::primary(palette));
    painter.drawText(QRect(content.left(), content.top(), content.width(), nameHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(nameFont).elidedText(name_, Qt::ElideRight, content.width()));

    const int rowTop = content.top() + nameHeight + 4;
    // The row takes the height left below the name, but at least the symbol's, so the centring
    // below never works with a negative offset.
    const int rowHeight = std::max(symbolSize, content.bottom() - rowTop);
    const QIcon sun = symbol(logic::ExternalCard::Symbols::brightness, palette);
    sun.paint(&painter,
              QRect(content.left(), rowTop + (rowHeight - symbolSize) / 2, symbolSize, symbolSize));

    const QFont percentFont = Style::font(Style::TextStyle::callout);
    const QString percent = percentText();
    // Room for the widest text whatever the share, so the bar keeps its length between "5 %" and
    // "100 %".
    const int percentWidth = QFontMetrics(percentFont).horizontalAdvance(QStringLiteral("100 %"));
    const QRect percentRect(content.right() - percentWidth, rowTop, percentWidth, rowHeight);
    painter.setFont(percentFont);
    painter.setPen(Style::secondary(palette));
    painter.drawText(percentRect, Qt::AlignRight | Qt::AlignVCenter, percent);

    const int barLeft = content.left() + symbolSize + 10;
    // The bar takes what the symbol and percent leave, with gaps of 10; on a very narrow panel it
    // shrinks to nothing instead of turning negative.
    const int barWidth = std::max(0, percentRect.left() - 10 - barLeft);
    const QRectF track(barLeft, rowTop + (rowHeight - barHeight) / 2.0, barWidth, barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::tertiary(palette));
    painter.drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    painter.setBrush(Style::accent(palette));
    // The fill starts at the track's left edge: on a track 200 wide, a share of 0.4 fills 80.
    painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * share_, barHeight)),
                            barHeight / 2.0, barHeight / 2.0);
}

} // namespace glowmere::ui
