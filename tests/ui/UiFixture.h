#pragma once

#include "support/ManagerFixture.h"
#include "ui/cards/ExternalCard.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>

namespace glowmere::testing {

// A monitor with a control of every kind: sliders, inputs, volume and mute,
// a picker, an action and a value to read.
inline sim::MonitorSpec fullMonitor() {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.name = "Studio Display";
    monitor.capabilities = "(prot(monitor)type(LCD)model(Studio)vcp(04 10 12 14(01 05 06) "
                           "60(0F 11 1B) 62 87 8D(01 02) AE D6(01 04 05))mccs_ver(2.2))";
    monitor.vcp[0x04] = {true, 0, 1, 1};
    monitor.vcp[0x10] = {true, 50, 100, 0};
    monitor.vcp[0x12] = {true, 75, 100, 0};
    monitor.vcp[0x14] = {true, 5, 11, 0};
    monitor.vcp[0x60] = {true, 0x0F, 0x1B, 0};
    monitor.vcp[0x62] = {true, 30, 100, 0};
    monitor.vcp[0x87] = {true, 50, 100, 0};
    monitor.vcp[0x8D] = {true, 2, 2, 0};
    monitor.vcp[0xAE] = {true, 6000, 65535, 0};
    monitor.vcp[0xD6] = {true, 1, 5, 0};
    return monitor;
}

// Runs what the widgets left for the event loop: layout passes (a change can
// take a few, from the inner layouts out) and deleting views taken out.
inline void settleWidgets() {
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Cards of lab monitors on a real manager. The models' tasks run on the
// virtual loop; the widgets handle their input synchronously.
class CardTest : public ManagerTest {
protected:
    void TearDown() override {
        cards_.clear();
        settle();
    }

    // A shown card of the manager's external display at the index, in the
    // popover's width.
    ui::ExternalCard& card(std::size_t index,
                           std::optional<DisabledDisplay> disabledEntry = std::nullopt) {
        const auto model =
            disabledEntry ? manager->offline.get().at(disabledEntry->id) : shown(index);
        return showCard(std::make_unique<ui::ExternalCard>(*manager, model, disabledEntry));
    }

    ui::ExternalCard& showCard(std::unique_ptr<ui::ExternalCard> created) {
        created->setFixedWidth(cardWidth);
        created->show();
        cards_.push_back(std::move(created));
        settle();
        return *cards_.back();
    }

    // Runs the models' tasks, then the widgets' deferred work: layout, and
    // deleting views taken out.
    void settle() {
        loop.runAll();
        settleWidgets();
    }

    // The lab monitor's writes of one code, in order (each is sent twice).
    std::vector<std::uint16_t> writes(std::size_t index, std::uint8_t code) {
        std::vector<std::uint16_t> values;
        const auto applied = lab->monitor(index).appliedWrites();
        for (std::size_t i = 0; i < applied.size(); i += 2) {
            if (applied[i].first == code) {
                values.push_back(applied[i].second);
            }
        }
        return values;
    }

    static constexpr int cardWidth = 316;

private:
    std::vector<std::unique_ptr<ui::ExternalCard>> cards_;
};

// The widget at twice its size, saved as name.png in the screenshot folder;
// first brought to its preferred size unless it is to be taken as it is.
enum class ScreenshotSize { preferred, asIs };
inline QString saveScreenshot(QWidget& widget, const QString& name,
                              ScreenshotSize size = ScreenshotSize::preferred) {
    const QString folder = qEnvironmentVariableIsSet("GLOWMERE_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("GLOWMERE_SCREENSHOT_DIR")
                               : QStringLiteral(GLOWMERE_SCREENSHOTS);
    QDir().mkpath(folder);
    settleWidgets();
    if (size == ScreenshotSize::preferred) {
        widget.adjustSize();
        settleWidgets();
    }
    QPixmap image(widget.size() * 2);
    image.setDevicePixelRatio(2);
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString path = QDir(folder).filePath(name + ".png");
    image.save(path);
    return path;
}

} // namespace glowmere::testing
