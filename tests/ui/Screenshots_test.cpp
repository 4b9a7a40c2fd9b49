/*
 * Draws cards, symbols and the tray icon into picture files and checks that each file was written.
 * The card tests set up displays, bring a card into a state by changing its model or clicking its
 * controls, and pass the widget to a shared helper. Order matters inside a test, because a picture
 * shows whatever the steps before it left behind. The last test needs no displays and draws
 * straight from the symbol table and the tray icon's own drawing function.
 */
#include "UiFixture.h"
#include "platform/sim/LabFile.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/MoreSettings.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/style/Symbols.h"
#include "ui/tray/MenuBarIcon.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace glowmere::ui {
namespace {

// Saves the interface in its main states, for a person to look at; each
// check only makes sure a picture was written.
class ScreenshotTest : public testing::CardTest {
protected:
    // A missing file has size 0 for QFileInfo, so one comparison catches both a file that was
    // never written and an empty one. The check is not fatal, so the remaining pictures of a test
    // are still made.
    void save(QWidget& widget, const QString& name) {
        const QString path = testing::saveScreenshot(widget, name);
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
};

TEST_F(ScreenshotTest, CardsOfTheDefaultLab) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    // With an empty list the loop below would pass without making a single picture.
    ASSERT_GE(manager->externals.get().size(), 3U);

    for (std::size_t index = 0; index < manager->externals.get().size(); ++index) {
        const auto model = manager->externals.get().at(index);
        ExternalCard& view = showCard(std::make_unique<ExternalCard>(*manager, model));
        save(view, QString("card-default-lab-%1").arg(index));
    }
}

TEST_F(ScreenshotTest, CardStates) {
    useDisplays({testing::fullMonitor()});
    manager = DisplayManager::create(context());
    ExternalCard& view = showCard(std::make_unique<ExternalCard>(*manager, shown(0)));
    save(view, "card-ready");
    view.controls().moreSettings()->label().click();
    settle();
    save(view, "card-more-settings");
    view.controls().moreSettings()->label().click();

    view.display()->focusInput.set(0x11);
    view.outputSwitch()->click();
    save(view, "card-confirmation");
    // The button is found by its object name, and findChild() gives null when there is none, so
    // the confirmation has to be up by now. Cancelling leaves the output on for the pictures that
    // follow.
    view.findChild<QAbstractButton*>("cancelDisable")->click();

    view.display()->controlMode.set(ControlMode::software);
    settle();
    save(view, "card-software");

    // A dark palette arriving later recolours the texts and drawings.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 42));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 240));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(235, 235, 240));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 240));
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    view.setPalette(dark);
    settle();
    save(view, "card-software-dark");
}

TEST_F(ScreenshotTest, LoadingAndUnavailableCards) {
    sim::MonitorSpec silent = testing::basicMonitor();
    silent.name = "Office Monitor";
    silent.ddc = false;
    useDisplays({testing::fullMonitor(), silent});
    manager = DisplayManager::create(context());
    auto loading = std::make_unique<ExternalCard>(*manager, shown(0));
    loading->setFixedWidth(cardWidth);
    loading->show();
    // Delivers what show() has posted without calling settle(), so the picture catches the card
    // before its display has finished loading.
    QCoreApplication::sendPostedEvents();
    save(*loading, "card-loading");
    loading.reset();
    settle();

    ExternalCard& automatic = card(1);
    save(automatic, "card-no-ddc");
    automatic.display()->controlMode.set(ControlMode::ddc);
    settle();
    save(automatic, "card-no-ddc-forced");
}

TEST_F(ScreenshotTest, TurnedOffCard) {
    useDisplays({testing::fullMonitor()});
    startManager();
    run(manager->disableOutput(shown(0), std::nullopt));
    save(card(0, manager->disabled.get().at(0)), "card-turned-off");
}

TEST(Screenshots, SymbolsAndTheMenuBarIcon) {
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    int index = 0;
    for (const SymbolName& entry : symbolNames()) {
        auto* icon = new QLabel;
        icon->setPixmap(drawnSymbol(entry.symbol, Qt::black).pixmap(QSize(24, 24), 2.0));
        auto* name = new QLabel(
            QString::fromUtf8(entry.symbol.data(), static_cast<int>(entry.symbol.size())));
        // Two symbols share a row, each with an icon column and a name column: index 3 goes to row
        // 1, icon in column 2, name in column 3.
        grid->addWidget(icon, index / 2, (index % 2) * 2);
        grid->addWidget(name, index / 2, (index % 2) * 2 + 1);
        ++index;
    }
    const QString symbolsPath = testing::saveScreenshot(sheet, "symbols");
    EXPECT_TRUE(QFileInfo(symbolsPath).size() > 0);

    const QString folder = QFileInfo(symbolsPath).absolutePath();
    for (const qreal ratio : {1.0, 2.0, 8.0}) {
        const QPixmap icon = MenuBarIcon::pixmap(Qt::black, ratio);
        const QString path = QString("%1/menu-bar-icon@%2x.png").arg(folder).arg(ratio);
        EXPECT_TRUE(icon.save(path));
    }
}

} // namespace
} // namespace glowmere::ui
