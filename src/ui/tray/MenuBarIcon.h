#pragma once

#include "ui/logic/tray/TrayIconStyle.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

class QPainter;

// The tray icon: a monitor on a stand with two sparkles, drawn in code in a
// colour that reads on the panel (tray icons on Linux are not tinted for
// us), at any size and device pixel ratio.
namespace glowmere::ui::MenuBarIcon {

// 20 x 16 logical units.
QSize logicalSize();

// Draws the icon with its top left corner at the origin, one logical unit per
// painter unit.
void draw(QPainter& painter, const QColor& colour);

// The icon at its logical size, with pixels for the device pixel ratio.
QPixmap pixmap(const QColor& colour, qreal devicePixelRatio);

// The icon for the tray, drawn anew for each size asked of it and fitted
// without distortion.
QIcon icon(const QPalette& palette);
QIcon icon(const QColor& colour);

// The name of the symbolic icon installed in the icon theme
// (hicolor/symbolic/apps), which panels colour to fit themselves.
inline constexpr const char* symbolicName = "io.github.glowmere.Glowmere-symbolic";

// The tray's icon in the chosen style, drawn for a panel of the shade:
// what trays that take pixmaps show.
QIcon trayIcon(logic::TrayIconStyle style, logic::TrayIconStyles::PanelShade panel);
// The symbolic icon's name where the style is automatic and the icon theme
// has it (a StatusNotifierItem host that takes names colours it itself);
// empty otherwise.
QString themeName(logic::TrayIconStyle style);

} // namespace glowmere::ui::MenuBarIcon
