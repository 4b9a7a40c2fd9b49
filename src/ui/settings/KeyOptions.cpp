/*
 * Adds the brightness key picker, a line explaining its effect and the switch for the on-screen
 * level to the General section. The widgets write to the manager's observables, and subscriptions
 * carry changes back with the widgets' signals blocked. The explanation is worked out anew from
 * the setting, the state of the keys and the desktop whenever the setting or the state changes.
 */
#include "ui/settings/KeyOptions.h"

#include "manager/BrightnessKeys.h"
#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/logic/settings/KeyTexts.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cstdlib>

namespace glowmere::ui {

namespace {

// getenv() returns null for an unset variable, which must not be made into a string, so an empty
// text goes in its place.
logic::KeyTexts::Desktop sessionDesktop() {
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    return logic::KeyTexts::desktopFrom(current == nullptr ? "" : current);
}

} // namespace

KeyOptions::KeyOptions(SettingsSection& general, DisplayManager& manager)
    : QObject(&general), manager_(manager), keys_(new QComboBox), explanation_(new QLabel),
      showOSD_(new ToggleSwitch) {
    BrightnessKeys& keys = manager.brightnessKeys();
    keys_->setObjectName("brightnessKeys");
    keys_->setAccessibleName(translated("Brightness keys"));
    // Each item carries its setting as data, so the handler and the subscription go by the value
    // and not by the position in this list.
    for (const auto setting :
         {Store::BrightnessKeys::off, Store::BrightnessKeys::pointer, Store::BrightnessKeys::all}) {
        keys_->addItem(QString::fromStdString(logic::KeyTexts::title(setting)),
                       static_cast<int>(setting));
    }
    keys_->setCurrentIndex(keys_->findData(static_cast<int>(keys.setting.get())));
    general.addLabelledRow(translated("Brightness keys"), keys_);
    connect(keys_, &QComboBox::activated, this, [this, &keys](int index) {
        keys.setting = static_cast<Store::BrightnessKeys>(keys_->itemData(index).toInt());
    });

    explanation_->setObjectName("brightnessKeysExplanation");
    explanation_->setTextFormat(Qt::PlainText);
    explanation_->setWordWrap(true);
    explanation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Style::setText(*explanation_, Style::TextStyle::caption, Style::Tone::secondary);
    general.rows().addWidget(explanation_);

    Observable<bool>& shown = manager.brightnessSteps().showOSD;
    showOSD_->setObjectName("showOSD");
    showOSD_->setAccessibleName(translated("Show the level on screen"));
    showOSD_->setChecked(shown.get());
    general.addLabelledRow(translated("Show the level on screen"), showOSD_);
    // The lambda refers to the manager's observable itself, not to the local reference, so the
    // manager has to outlive this object.
    connect(showOSD_, &ToggleSwitch::toggled, this, [&shown](bool on) { shown = on; });

    // Without the blocker, showing a change made elsewhere would send toggled and set the
    // observable again from within its own notification.
    subscriptions_.push_back(shown.subscribe([this](bool on) {
        const QSignalBlocker blocker(showOSD_);
        showOSD_->setChecked(on);
    }));
    // The explanation depends on the setting, so it is renewed along with the selection.
    subscriptions_.push_back(keys.setting.subscribe([this](Store::BrightnessKeys setting) {
        const QSignalBlocker blocker(keys_);
        keys_->setCurrentIndex(keys_->findData(static_cast<int>(setting)));
        explain();
    }));
    // The state can change while the setting stays the same. The new value is not used here
    // because explain() reads it from the manager.
    subscriptions_.push_back(keys.state.subscribe([this](BrightnessKeys::State) { explain(); }));
    // Gives the label its first text, without waiting for a change.
    explain();
}

// Gathers what the text depends on and leaves the wording to KeyTexts::explanation().
void KeyOptions::explain() {
    const BrightnessKeys& keys = manager_.brightnessKeys();
    const auto& services = manager_.context().platform;
    const auto& source = services.brightnessKeys;
    // The platform may have no outputFocus; then no compositor name is passed on.
    const auto focusFrom = services.outputFocus
                               ? std::optional<std::string>(services.outputFocus->compositor())
                               : std::nullopt;
    // The key source may be missing as well: the test before && keeps it from being dereferenced,
    // and the answer is then false.
    explanation_->setText(QString::fromStdString(
        logic::KeyTexts::explanation(keys.setting.get(), keys.state.get(), sessionDesktop(),
                                     source && source->boundInDesktopSettings(), focusFrom)));
}

} // namespace glowmere::ui
