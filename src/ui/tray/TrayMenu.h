#pragma once

#include "runtime/Observable.h"

#include <QMenu>
#include <functional>
#include <vector>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

// The tray icon's context menu, made of sections with a separator between
// them, built anew each time it opens and whenever the displays change: by
// default a line per display with its brightness (a submenu to make it
// brighter or dimmer), then "Settings…" and "Quit". More sections go in with
// addSection.
class TrayMenu : public QMenu {
    Q_OBJECT

public:
    // Adds a section's items to the menu.
    using Section = std::function<void(QMenu&)>;
    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> quit;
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

    DisplayManager& manager_;
    const Actions actions_;
    std::vector<Section> sections_;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
