#include "ui/tray/TrayMenu.h"

#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/logic/tray/TrayBrightness.h"

#include <QAction>

namespace glowmere::ui {

namespace Brightness = logic::TrayBrightness;

TrayMenu::TrayMenu(DisplayManager& manager, Actions actions, QWidget* parent)
    : QMenu(parent), manager_(manager), actions_(std::move(actions)) {
    setObjectName("trayMenu");
    sections_.push_back([this](QMenu& menu) { addDisplays(menu); });
    sections_.push_back([this](QMenu& menu) { addProgramItems(menu); });
    // The brightness shown is the one at the moment the menu opens.
    connect(this, &QMenu::aboutToShow, this, [this] { rebuild(); });
    const auto resync = [this](const auto&) { rebuild(); };
    subscriptions_.push_back(manager_.externals.subscribe(resync));
    subscriptions_.push_back(manager_.builtIn.subscribe(resync));
    rebuild();
}

TrayMenu::~TrayMenu() = default;

void TrayMenu::addSection(Section section, std::size_t before) {
    sections_.insert(sections_.begin() +
                         static_cast<std::ptrdiff_t>(std::min(before, sections_.size())),
                     std::move(section));
    rebuild();
}

void TrayMenu::rebuild() {
    clear();
    for (const Section& section : sections_) {
        const int before = static_cast<int>(actions().size());
        section(*this);
        // A separator after every section that added something.
        if (static_cast<int>(actions().size()) > before) {
            addSeparator();
        }
    }
    if (!actions().isEmpty() && actions().back()->isSeparator()) {
        removeAction(actions().back());
    }
}

void TrayMenu::addDisplays(QMenu& menu) {
    const auto title = [](const Brightness::Line& line) {
        return QString::fromStdString(line.name + "   " + Brightness::shareText(line.share));
    };
    for (const Brightness::Line& line : Brightness::lines(manager_)) {
        QMenu* display = menu.addMenu(title(line));
        display->setObjectName("display");
        const std::uint32_t id = line.id;
        // Only the line's text changes: the menu stays as it is while open.
        const auto move = [this, id, display, title](double by) {
            Brightness::change(manager_, id, by);
            for (const Brightness::Line& now : Brightness::lines(manager_)) {
                if (now.id == id) {
                    display->menuAction()->setText(title(now));
                }
            }
        };
        display->addAction(translated("Brighter"), this, [move] { move(Brightness::menuStep); })
            ->setObjectName("brighter");
        display->addAction(translated("Dimmer"), this, [move] { move(-Brightness::menuStep); })
            ->setObjectName("dimmer");
    }
}

void TrayMenu::addProgramItems(QMenu& menu) {
    QAction* settings = menu.addAction(translated("Settings…"), this, [this] {
        if (actions_.openSettings) {
            actions_.openSettings();
        }
    });
    settings->setObjectName("settings");
    QAction* quit = menu.addAction(translated("Quit"), this, [this] {
        if (actions_.quit) {
            actions_.quit();
        }
    });
    quit->setObjectName("quit");
}

} // namespace glowmere::ui
