/*
 * Builds a tool button whose menu lists the control modes as an exclusive group, followed by a
 * line describing the current one. Choosing an item only writes the mode to the display model. The
 * model's subscriptions then run sync(), which brings the check mark, description, tooltip,
 * accessible name and symbol into line, so a change made elsewhere shows up the same way.
 */
#include "ui/cards/ControlModeMenu.h"

#include "ui/Translation.h"
#include "ui/logic/cards/CardText.h"
#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>

namespace glowmere::ui {

namespace {

// A mode that is not in the list yields 0, so item() then returns the first mode's action.
std::size_t indexOf(ControlMode mode) {
    for (std::size_t i = 0; i < ControlModes::all.size(); ++i) {
        if (ControlModes::all.at(i) == mode) {
            return i;
        }
    }
    return 0;
}

} // namespace

ControlModeMenu::ControlModeMenu(std::shared_ptr<ExternalDisplay> display, QWidget* parent)
    : QToolButton(parent), display_(std::move(display)), menu_(new QMenu(this)),
      symbol_(new SymbolView("dial.medium", 18, 15, SymbolView::Tone::secondary)),
      detail_(nullptr) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(symbol_, 0, Qt::AlignCenter);

    menu_->addSection(QString::fromStdString(logic::ControlModeMenu::pickerTitle()));
    auto* group = new QActionGroup(menu_);
    group->setExclusive(true);
    for (std::size_t i = 0; i < ControlModes::all.size(); ++i) {
        const ControlMode mode = ControlModes::all.at(i);
        QAction* action = menu_->addAction(QString::fromStdString(ControlModes::title(mode)));
        action->setCheckable(true);
        group->addAction(action);
        // triggered comes from the user's choice and not from setChecked(), so the check mark that
        // sync() sets does not write the mode back to the model.
        connect(action, &QAction::triggered, this,
                [this, mode] { display_->controlMode.set(mode); });
        modes_.at(i) = action;
    }
    menu_->addSeparator();
    detail_ = menu_->addAction(QString());
    // Disabled, the action serves as a line of text that cannot be chosen.
    detail_->setEnabled(false);
    setMenu(menu_);

    const auto resync = [this](const auto&) { sync(); };
    subscriptions_.push_back(display_->controlMode.subscribe(resync));
    subscriptions_.push_back(display_->loadState.subscribe(resync));
    subscriptions_.push_back(display_->isOutputEnabled.subscribe(resync));
    // sync() uses the mode actions and detail_, so it first runs once both exist.
    sync();
}

QAction& ControlModeMenu::item(ControlMode mode) const {
    return *modes_.at(indexOf(mode));
}

const std::string& ControlModeMenu::symbolName() const {
    return symbol_->symbolName();
}

// QToolButton works out its hint from its own icon and text and would not count the symbol in the
// layout. With the fixed size policy, this hint is the button's size in a layout.
QSize ControlModeMenu::sizeHint() const {
    return {22, 22};
}

void ControlModeMenu::sync() {
    const ControlMode mode = display_->controlMode.get();
    // The exclusive group unchecks the previous mode's item.
    item(mode).setChecked(true);
    detail_->setText(QString::fromStdString(ControlModes::detail(mode)));
    setToolTip(QString::fromStdString(logic::ControlModeMenu::help(mode)));
    setAccessibleName(translated("Control mode of %1: %2")
                          .arg(QString::fromStdString(display_->name),
                               QString::fromStdString(ControlModes::title(mode))));
    symbol_->setSymbol(logic::ControlModeMenu::labelSymbol(display_->usesSoftwareControls()));
}

} // namespace glowmere::ui
