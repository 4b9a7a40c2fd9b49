/*
 * Builds a dialog with a name field and one checkbox per feature that each display offers, then
 * hands the ticked set to the scene book. The constructor asks for the offers once, so the boxes
 * keep standing for the displays as they were when it opened. save() gathers the ticks and the
 * name and leaves the checks to SceneBook::save, whose result either closes the dialog or becomes
 * the red text above the buttons.
 */
#include "ui/settings/SaveSceneDialog.h"

#include "ui/Translation.h"
#include "ui/logic/settings/SceneTexts.h"
#include "ui/style/Style.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace glowmere::ui {

SaveSceneDialog::SaveSceneDialog(SceneBook& scenes, QWidget* parent)
    : QDialog(parent), scenes_(scenes), name_(new QLineEdit), error_(new QLabel) {
    setObjectName("saveSceneDialog");
    setWindowTitle(translated("Save Current as Scene"));
    auto* column = new QVBoxLayout(this);
    name_->setObjectName("sceneName");
    name_->setPlaceholderText(translated("Scene name (e.g. Evening)"));
    column->addWidget(name_);
    for (const SceneBook::Offer& offer : scenes_.offers()) {
        auto* title = new QLabel(QString::fromStdString(offer.name));
        title->setTextFormat(Qt::PlainText);
        title->setFont(Style::font(Style::TextStyle::body, QFont::DemiBold));
        column->addWidget(title);
        for (const SceneFeature feature : offer.features) {
            auto* box =
                new QCheckBox(QString::fromStdString(logic::SceneTexts::featureTitle(feature)));
            box->setChecked(true);
            // The display's key and the feature together identify a box, so two displays that
            // offer the same feature get separate entries. save() and checkBox() both rely on this
            // pair.
            boxes_[{offer.key, feature}] = box;
            column->addWidget(box);
        }
    }
    error_->setObjectName("error");
    error_->setWordWrap(true);
    error_->setFont(Style::font(Style::TextStyle::caption));
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, Style::destructiveRed());
    error_->setPalette(red);
    error_->hide();
    column->addWidget(error_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    save_ = buttons->addButton(translated("Save"), QDialogButtonBox::AcceptRole);
    save_->setObjectName("save");
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Save is wired to save() and the box's accepted signal to nothing, so the dialog closes as
    // accepted only after the book has taken the scene.
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
}

QCheckBox* SaveSceneDialog::checkBox(const std::string& key, SceneFeature feature) const {
    const auto found = boxes_.find({key, feature});
    return found != boxes_.end() ? found->second : nullptr;
}

void SaveSceneDialog::save() {
    SceneBook::Selection selection;
    for (const auto& [which, box] : boxes_) {
        if (box->isChecked()) {
            // A display gets an entry only once one of its boxes is ticked. With no ticks at all
            // the selection stays empty.
            selection[which.first].insert(which.second);
        }
    }
    switch (scenes_.save(name_->text().toStdString(), selection)) {
    case SceneBook::SaveResult::saved:
    case SceneBook::SaveResult::replaced:
        error_->hide();
        accept();
        return;
    case SceneBook::SaveResult::invalidName:
        error_->setText(translated("Type a name for the scene."));
        break;
    case SceneBook::SaveResult::nothingSelected:
        error_->setText(translated("Choose at least one value to keep."));
        break;
    case SceneBook::SaveResult::full:
        error_->setText(
            translated("There are as many scenes as can be kept; delete one to save another."));
        break;
    }
    // After a refusal the dialog stays open with the name and ticks untouched, ready for another
    // try.
    error_->show();
}

} // namespace glowmere::ui
