#include "LightAndDarkPopoverTest.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <set>

namespace glowmere::ui {
namespace {

// How many of the two pictures' pixels differ enough to be seen: at least a
// fifth of the brightness range in one channel.
int visiblyChanged(const QImage& before, const QImage& after) {
    if (before.size() != after.size()) {
        return before.width() * before.height();
    }
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            changed += most >= 51 ? 1 : 0;
        }
    }
    return changed;
}

std::string described(const QWidget& widget) {
    return std::string(widget.metaObject()->className()) + " " +
           (widget.accessibleName().isEmpty() ? widget.objectName() : widget.accessibleName())
               .toStdString();
}

// Every control that Tab reaches in a light and in a dark desktop's colours
// shows that it has the focus: its picture changes visibly when the focus
// moves on (a ring, an outline, a caret).
class FocusRings : public testing::LightAndDarkPopoverTest {
protected:
    // Goes once around the window's Tab chain, from the focus it has; the
    // stops whose focus does not show.
    std::vector<std::string> stopsWithoutRing(QWidget& window) {
        QApplication::setActiveWindow(&window);
        settle();
        std::vector<std::string> unseen;
        std::set<QWidget*> visited;
        QWidget* stop = QApplication::focusWidget();
        for (int press = 0; press < 200 && stop != nullptr && visited.insert(stop).second;
             ++press) {
            const QImage focused = stop->grab().toImage();
            QTest::keyClick(stop, Qt::Key_Tab);
            settle();
            // Fewer pixels than a short caret's would not be seen.
            if (visiblyChanged(focused, stop->grab().toImage()) < 12) {
                unseen.push_back(described(*stop));
            }
            stop = QApplication::focusWidget();
        }
        // The popover has two dozen stops, the settings window more.
        EXPECT_GT(visited.size(), 20u) << "Tab went nowhere";
        return unseen;
    }
};

TEST_P(FocusRings, PopoverControls) {
    open();
    // The DELL's "More Monitor Settings" open, with its controls.
    auto& card = listedView<ExternalCard>(0);
    card.findChild<QAbstractButton*>("moreSettingsLabel")->click();
    settle();
    QWidget& window = controller->popover();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Tab);
    EXPECT_THAT(stopsWithoutRing(window), ::testing::IsEmpty());
}

TEST_P(FocusRings, SettingsControls) {
    build();
    controller->openSettings();
    settle();
    QWidget& window = *controller->settingsWindow();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_THAT(stopsWithoutRing(window), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusRings, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace glowmere::ui
