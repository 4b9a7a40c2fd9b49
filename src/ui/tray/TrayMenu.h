#pragma once

#include "runtime/Observable.h"
#include "ui/logic/tray/TrayBrightness.h"

#include <QMenu>
#include <QPointer>
#include <functional>
#include <vector>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

// The tray icon's context menu, made of sections with a separator between
// them, built anew each time it opens and whenever the displays change: by
// default "Open Glowmere", a line per display with its brightness (a submenu
// to make it brighter or dimmer), then "Settings…" and "Quit". More sections
// go in with addSection. Each item is named ("open", "display.<id>",
// "settings", "quit"), so that it keeps its place when its text changes.
//
// The lines follow the displays while the menu is closed too (a panel that
// draws the menu itself has it before it opens): a display's brightness
// changing changes its line's text, a display gaining or losing its
// brightness control builds the menu anew, once control is back in the
// event loop.
class TrayMenu : public QMenu {
    Q_OBJECT

public:
    // Adds a section's items to the menu.
    using Section = std::function<void(QMenu&)>;
    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> quit;
        // "Open Glowmere", the first item, for panels that open the menu on
        // a click; none without it.
        std::function<void()> openPopover;
    };

    TrayMenu(DisplayManager& manager, Actions actions, QWidget* parent = nullptr);
    ~TrayMenu() override;

    // Puts a section before the one at the index (at the end when the index
    // is past the last); the displays are section 0, the program's items 1.
    void addSection(Section section, std::size_t before = static_cast<std::size_t>(-1));
    void rebuild();

private:
    void addDisplays(QMenu& menu);
    void addProgramItems(QMenu& menu);
    // Follows what each line shows.
    void watchLines();
    void linesChanged();
    void refreshLines();

    DisplayManager& manager_;
    const Actions actions_;
    std::vector<Section> sections_;
    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> lineSubscriptions_;
    // The lines as the menu shows them, with each one's item.
    std::vector<logic::TrayBrightness::Line> shown_;
    std::vector<QPointer<QAction>> lineItems_;
    bool refreshPending_ = false;
    // A display's features changed since the lines were last followed.
    bool featuresChanged_ = false;
};

} // namespace glowmere::ui
