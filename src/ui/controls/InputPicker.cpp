/*
 * Keeps a grid of input buttons in step with a display. Changes to the features, hidden inputs,
 * aliases, the computer's input or the input feature itself all lead to sync, which updates the
 * buttons in place or rebuilds them. A press goes the other way, to the manager, and leaves the
 * buttons alone; the highlight moves when a later sync reads a new state.
 */
#include "ui/controls/InputPicker.h"

#include "manager/DisplayManager.h"
#include "ui/Views.h"
#include "ui/controls/AdaptiveGridLayout.h"
#include "ui/controls/InputButton.h"

#include <algorithm>

namespace glowmere::ui {

namespace Picker = logic::InputPicker;

InputPicker::InputPicker(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                         Picker::Columns columns, QWidget* parent)
    : QWidget(parent), manager_(manager), display_(std::move(display)), columns_(columns),
      grid_(new AdaptiveGridLayout(columns, 6, this)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The number of columns follows the width, so the height the grid needs does too.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    const auto resync = [this](const auto&) { sync(); };
    subscriptions_.push_back(display_->features.subscribe([this](const auto&) {
        watchInputFeature();
        sync();
    }));
    subscriptions_.push_back(display_->hiddenInputs.subscribe(resync));
    subscriptions_.push_back(display_->inputAliases.subscribe(resync));
    subscriptions_.push_back(display_->macInput.subscribe(resync));
    watchInputFeature();
    sync();
}

void InputPicker::watchInputFeature() {
    const auto feature = display_->feature(Picker::inputSourceCode);
    // The feature list can change while this feature stays the same object; its subscriptions are
    // then kept.
    if (feature == inputFeature_) {
        return;
    }
    inputFeature_ = feature;
    // Both are dropped before the null check, so a display that loses its input feature leaves no
    // subscription to the old one.
    inputCurrent_.reset();
    inputOptions_.reset();
    if (feature) {
        inputCurrent_ = feature->current.subscribe([this](const auto&) { sync(); });
        inputOptions_ = feature->options.subscribe([this](const auto&) { sync(); });
    }
}

void InputPicker::sync() {
    const auto states = Picker::buttons(*display_);
    // The order counts as well as the codes: 1, 2 turning into 2, 1 is a rebuild. When the sizes
    // differ the loop never starts, so no index runs past buttons_.
    bool sameInputs = states.size() == buttons_.size();
    for (std::size_t i = 0; sameInputs && i < states.size(); ++i) {
        sameInputs = buttons_[i]->state().code == states[i].code;
    }
    if (sameInputs) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!(buttons_[i]->state() == states[i])) {
                buttons_[i]->setState(states[i]);
            }
        }
        // A new alias or a moved mark can change the widest name even when the inputs are the
        // same.
        widenColumns();
        return;
    }
    // However many inputs there are, the grid is laid out once, when it is
    // whole: the layout stays off while the buttons change, and the old ones
    // leave it in one step.
    setUpdatesEnabled(false);
    grid_->setEnabled(false);
    grid_->clear();
    for (InputButton* button : buttons_) {
        // Not deleted at once: a press may be what changed the inputs.
        retire(button);
    }
    buttons_.clear();
    for (const auto& state : states) {
        auto* button = new InputButton(state, this);
        // Copied, because the state belongs to a local list that is gone by the time of a click.
        const std::uint16_t code = state.code;
        connect(button, &InputButton::clicked, this, [this, code] { press(code); });
        grid_->addWidget(button);
        buttons_.push_back(button);
        showInVisibleParent(button);
    }
    // Set before the layout is switched on again, so its one pass already uses the new column
    // width.
    widenColumns();
    grid_->setEnabled(true);
    grid_->invalidate();
    setUpdatesEnabled(true);
}

void InputPicker::widenColumns() {
    // Columns wide enough for every name in its selected face: choosing an
    // input never shortens its name.
    int widest = 0;
    for (const InputButton* button : buttons_) {
        widest = std::max(widest, button->widthShowingAll());
    }
    grid_->setMinimumColumnWidth(widest);
}

int InputPicker::columnCount() const {
    return grid_->columnCount();
}

void InputPicker::press(std::uint16_t input) {
    // Read at the time of the press, not from the button's stored state.
    const bool isCurrent = Picker::currentInput(*display_) == input;
    if (!Picker::pressSelects(isCurrent, display_->isOutputEnabled.get())) {
        return;
    }
    spawn(manager_.selectInput(input, display_));
}

} // namespace glowmere::ui
