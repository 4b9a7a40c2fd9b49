/*
 * Adds two rows to the General section: after how many idle minutes to dim, and what to do then.
 * Both pickers write to the manager's IdleDimming, and subscriptions bring changes made elsewhere
 * back into them. The second picker is also listed anew whenever the stored scenes change.
 */
#include "ui/settings/IdleOptions.h"

#include "manager/DisplayManager.h"
#include "manager/IdleDimming.h"
#include "manager/SceneBook.h"
#include "runtime/Localization.h"
#include "ui/Translation.h"
#include "ui/settings/SettingsSection.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <string>

namespace glowmere::ui {

namespace {

// Minutes, in the order they are offered; 0 stands for never.
constexpr int choices[] = {0, 1, 2, 5, 10, 15, 30, 60};

QString choiceTitle(int minutes) {
    if (minutes == 0) {
        return translated("Never");
    }
    return QString::fromStdString(
        Localization::localizedFormat("After %1 min", std::to_string(minutes)));
}

} // namespace

IdleOptions::IdleOptions(SettingsSection& general, DisplayManager& manager)
    : QObject(&general), manager_(manager) {
    IdleDimming& dimming = manager.idleDimming();
    // Returning here leaves both pickers null and subscribes to nothing, so listTargets() cannot
    // run without its picker.
    if (!dimming.available()) {
        return;
    }
    picker_ = new QComboBox;
    picker_->setObjectName("dimWhenIdle");
    picker_->setAccessibleName(translated("Dim when idle"));
    for (const int minutes : choices) {
        picker_->addItem(choiceTitle(minutes), minutes);
    }
    // Selects the stored minutes even if they are not one of the choices. For 7, findData() gives
    // -1, "After 7 min" is added behind the eight standard items and index 8 is selected.
    const auto show = [this](int minutes) {
        const QSignalBlocker blocker(picker_);
        int index = picker_->findData(minutes);
        if (index < 0) {
            picker_->addItem(choiceTitle(minutes), minutes);
            index = picker_->count() - 1;
        }
        picker_->setCurrentIndex(index);
    };
    show(dimming.minutes.get());
    general.addLabelledRow(translated("Dim when idle"), picker_);
    // The lambda keeps a reference to the manager's own object, not to the local name, so it stays
    // usable while the manager lives.
    connect(picker_, &QComboBox::activated, this,
            [this, &dimming](int index) { dimming.minutes = picker_->itemData(index).toInt(); });
    subscriptions_.push_back(dimming.minutes.subscribe(show));

    target_ = new QComboBox;
    target_->setObjectName("idleTarget");
    target_->setAccessibleName(translated("While idle"));
    listTargets();
    general.addLabelledRow(translated("While idle"), target_);
    connect(target_, &QComboBox::activated, this, [this, &dimming](int index) {
        // The first item carries no scene name, which is stored as no scene: dim to the share.
        const QString name = target_->itemData(index).toString();
        dimming.scene =
            name.isEmpty() ? std::nullopt : std::optional<std::string>(name.toStdString());
    });
    subscriptions_.push_back(
        manager.scenes().scenes.subscribe([this](const std::vector<Scene>&) { listTargets(); }));
    subscriptions_.push_back(
        dimming.scene.subscribe([this](const std::optional<std::string>&) { listTargets(); }));
}

// Clears and refills the picker, then selects from the model again, because clear() loses the
// selection.
void IdleOptions::listTargets() {
    const IdleDimming& dimming = manager_.idleDimming();
    const QSignalBlocker blocker(target_);
    target_->clear();
    target_->addItem(QString::fromStdString(Localization::localizedFormat(
                         "Dim to %1 % of the level", std::to_string(dimming.share.get()))),
                     QString());
    for (const std::string& name : manager_.scenes().list()) {
        target_->addItem(QString::fromStdString(Localization::localizedFormat("Apply “%1”", name)),
                         QString::fromStdString(name));
    }
    const auto& chosen = dimming.scene.get();
    // No chosen scene means the first item. A chosen one that is no longer listed gives -1 and
    // shows as the first item too, while the stored name stays as it is.
    const int index = chosen ? target_->findData(QString::fromStdString(*chosen)) : 0;
    target_->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace glowmere::ui
