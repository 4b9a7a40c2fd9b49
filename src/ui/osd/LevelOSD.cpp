/*
 * Shows a level panel on a display when the manager's brightness steps name it, and fades it out
 * again. Each display keeps one entry in shown_, reused from step to step. show fills the panel
 * and puts it up either as a window or as a picture on the platform's overlay, then posts a timer
 * to fade, which reposts itself until the panel is gone. The entry's generation ties a timer to
 * the step that posted it, and the shared alive_ flag keeps timers from reaching a destroyed
 * object.
 */
#include "ui/osd/LevelOSD.h"

#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "platform/log/Log.h"
#include "ui/logic/osd/LevelPanelLayout.h"
#include "ui/logic/tray/TrayBrightness.h"
#include "ui/osd/LevelPanel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace glowmere::ui {

namespace Layout = logic::LevelPanelLayout;

LevelOSD::LevelOSD(DisplayManager& manager) : manager_(manager), loop_(manager.context().loop) {
    steps_ = manager.brightnessSteps().shown.subscribe([this](const std::vector<DisplayID>& ids) {
        for (const DisplayID id : ids) {
            show(id);
        }
    });
}

LevelOSD::~LevelOSD() {
    *alive_ = false;
    // A panel shown as a window goes with its entry, but a picture handed to the overlay has to be
    // taken down here.
    for (const auto& [id, shown] : shown_) {
        if (shown.onOverlay && shown.visible) {
            manager_.context().platform.levelOverlay->hide(id);
        }
    }
}

// The entry and its panel outlive the fade, so the visible flag decides, not the presence of the
// entry.
LevelPanel* LevelOSD::panel(DisplayID id) const {
    const auto found = shown_.find(id);
    return found == shown_.end() || !found->second.visible ? nullptr : found->second.panel.get();
}

std::optional<QRect> LevelOSD::displayFrame(DisplayID id) const {
    const auto bounds = manager_.context().platform.displays->bounds(id);
    if (!bounds) {
        return std::nullopt;
    }
    // Qt keeps each screen's origin in the window server's pixels and scales
    // its size by the screen's device pixel ratio.
    for (QScreen* screen : QGuiApplication::screens()) {
        // A screen matches by origin and by size in pixels: a geometry of 1920 x 1080 at ratio 2
        // matches bounds of 3840 x 2160 at the same origin. Rounding absorbs fractional ratios.
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (geometry.x() == bounds->x && geometry.y() == bounds->y &&
            std::lround(geometry.width() * ratio) == bounds->width &&
            std::lround(geometry.height() * ratio) == bounds->height) {
            return geometry;
        }
    }
    // No screen matched, so the frame is estimated with the primary screen's ratio, or 1 without a
    // primary screen. Only the size is scaled; the origin stays in pixels.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal ratio = primary == nullptr ? 1.0 : primary->devicePixelRatio();
    return QRect(bounds->x, bounds->y, static_cast<int>(std::lround(bounds->width / ratio)),
                 static_cast<int>(std::lround(bounds->height / ratio)));
}

void LevelOSD::show(DisplayID id) {
    const auto& overlay = manager_.context().platform.levelOverlay;
    if (!overlay && QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        if (!saidUnplaceable_) {
            saidUnplaceable_ = true;
            Log::ui().notice("No level on screen on this Wayland session: the compositor offers "
                             "no layer shell (as Mutter) and a window cannot choose its place; "
                             "the cards show the value");
        }
        return;
    }
    // The name and share come from the same lines the tray menu uses. A display that is not listed
    // there, or whose share is not known yet, shows no panel.
    std::optional<logic::TrayBrightness::Line> line;
    for (const auto& candidate : logic::TrayBrightness::lines(manager_)) {
        if (candidate.id == id) {
            line = candidate;
        }
    }
    if (!line || !line->share) {
        return;
    }
    Shown& shown = shown_[id];
    if (!shown.panel) {
        shown.panel = std::make_unique<LevelPanel>();
    }
    shown.panel->setLevel(QString::fromStdString(line->name), *line->share);
    // On failure the visible flag, time and generation stay as they were, so a fade already under
    // way for an earlier step runs on.
    if (!(overlay ? showOnOverlay(id, shown) : showAsWindow(id, shown))) {
        return;
    }
    shown.visible = true;
    shown.changedAt = loop_.now();
    // A newer step makes older timers void. With steps at 0 s and 1 s, the timer due at 1.5 s
    // still holds the first generation and does nothing; the one due at 2.5 s starts the fade.
    const std::uint64_t generation = ++shown.generation;
    loop_.postAfter(Layout::shownFor, [this, alive = std::weak_ptr<bool>(alive_), id, generation] {
        if (const auto live = alive.lock(); live && *live) {
            fade(id, generation);
        }
    });
}

// Sets the opacity back to 1 because the reused window may still be half faded from the step
// before.
bool LevelOSD::showAsWindow(DisplayID id, Shown& shown) {
    const auto frame = displayFrame(id);
    if (!frame) {
        return false;
    }
    const auto placed =
        Layout::panelFrame({frame->x(), frame->y(), frame->width(), frame->height()});
    shown.panel->setGeometry(placed.x, placed.y, placed.width, placed.height);
    shown.panel->setWindowOpacity(1.0);
    shown.panel->show();
    return true;
}

// Draws the panel widget into an image without showing it as a window. An overlay that gives no
// scale for the display means no panel.
bool LevelOSD::showOnOverlay(DisplayID id, Shown& shown) {
    const auto scale = manager_.context().platform.levelOverlay->scale(id);
    if (!scale) {
        return false;
    }
    shown.onOverlay = true;
    shown.panel->resize(Layout::width, Layout::height);
    // The image is measured in pixels: at scale 2 it has twice the layout's width and height, and
    // the device pixel ratio lets the panel paint in its own points.
    shown.picture = QImage(Layout::width * *scale, Layout::height * *scale,
                           QImage::Format_ARGB32_Premultiplied);
    shown.picture.setDevicePixelRatio(*scale);
    shown.picture.fill(Qt::transparent);
    {
        // Through a painter, which draws at the picture's pixel ratio.
        QPainter painter(&shown.picture);
        shown.panel->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return setOpacity(id, shown, 1.0);
}

// A window takes the opacity itself. For the overlay the picture is redrawn at that opacity and
// sent again.
bool LevelOSD::setOpacity(DisplayID id, Shown& shown, double opacity) {
    if (!shown.onOverlay) {
        shown.panel->setWindowOpacity(opacity);
        return true;
    }
    // Starts from the full-strength picture each time; fading the last faded image would multiply
    // the opacities.
    QImage faded(shown.picture.size(), QImage::Format_ARGB32_Premultiplied);
    faded.setDevicePixelRatio(shown.picture.devicePixelRatio());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.setOpacity(opacity);
        painter.drawImage(QPoint(), shown.picture);
    }
    LevelOverlay::Picture picture{
        Layout::width, Layout::height, static_cast<int>(shown.picture.devicePixelRatio()), {}};
    picture.pixels.resize(static_cast<std::size_t>(faded.width()) * faded.height());
    // Copies row by row into one packed array, so the pixel at column x of a row lands at row *
    // width + x.
    for (int row = 0; row < faded.height(); ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(faded.constScanLine(row));
        std::copy(line, line + faded.width(),
                  picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * faded.width());
    }
    return manager_.context().platform.levelOverlay->show(id, picture, Layout::bottomMargin);
}

void LevelOSD::fade(DisplayID id, std::uint64_t generation) {
    const auto found = shown_.find(id);
    // Stops the chain of timers once a newer step has taken over the entry; that step has posted a
    // timer of its own.
    if (found == shown_.end() || found->second.generation != generation) {
        return;
    }
    Shown& shown = found->second;
    // The opacity follows from the time since the last change, not from a count of steps, so a
    // late timer does not stretch the fade.
    const double opacity = Layout::opacityAfter(loop_.now() - shown.changedAt);
    if (opacity <= 0) {
        shown.visible = false;
        if (shown.onOverlay) {
            manager_.context().platform.levelOverlay->hide(id);
        } else {
            shown.panel->hide();
        }
        return;
    }
    setOpacity(id, shown, opacity);
    // Carries the same generation along, so a step in the middle of a fade ends this chain.
    loop_.postAfter(Layout::fadeFor / Layout::fadeSteps,
                    [this, alive = std::weak_ptr<bool>(alive_), id, generation] {
                        if (const auto live = alive.lock(); live && *live) {
                            fade(id, generation);
                        }
                    });
}

} // namespace glowmere::ui
