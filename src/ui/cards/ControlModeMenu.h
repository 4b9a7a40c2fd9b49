#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"

#include <QToolButton>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace glowmere::ui {

class SymbolView;

// The borderless menu button in a card's header that picks how the monitor
// is controlled: the three modes with the current one marked, then what
// the current mode does.
class ControlModeMenu : public QToolButton {
    Q_OBJECT

public:
    explicit ControlModeMenu(std::shared_ptr<ExternalDisplay> display, QWidget* parent = nullptr);

    QMenu& modeMenu() const { return *menu_; }
    // The mode's item in the menu.
    QAction& item(ControlMode mode) const;
    const std::string& symbolName() const;

    QSize sizeHint() const override;

private:
    void sync();

    const std::shared_ptr<ExternalDisplay> display_;
    QMenu* menu_;
    SymbolView* symbol_;
    std::array<QAction*, 3> modes_{};
    QAction* detail_;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
