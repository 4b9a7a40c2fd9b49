/*
 * Lists the scenes as editable rows and passes renames and deletions to the scene book. The book
 * holds the data: a row keeps only a copy of its scene's name, and the subscription to the list
 * rebuilds the rows through sync() when the scenes change. Saving a new scene goes through a
 * separate dialog on the same book, so its result comes back by the same route.
 */
#include "ui/settings/ScenesSection.h"

#include "manager/SceneBook.h"
#include "ui/Translation.h"
#include "ui/controls/SmallButton.h"
#include "ui/settings/SaveSceneDialog.h"
#include "ui/style/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace glowmere::ui {

ScenesSection::ScenesSection(SceneBook& scenes, QWidget* parent)
    : SettingsSection(translated("Scenes"), parent), scenes_(scenes), list_(new QWidget),
      empty_(new QLabel(translated("No scenes yet. A scene keeps the values of your displays "
                                   "to bring back with one click."))),
      error_(new QLabel), save_(new SmallButton(translated("Save Current as Scene…"))) {
    setObjectName("scenesSection");
    auto* column = new QVBoxLayout(list_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    rows().addWidget(list_);
    empty_->setObjectName("noScenes");
    empty_->setWordWrap(true);
    Style::setText(*empty_, Style::TextStyle::caption, Style::Tone::secondary);
    rows().addWidget(empty_);
    error_->setObjectName("sceneError");
    error_->setWordWrap(true);
    error_->setFont(Style::font(Style::TextStyle::caption));
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, Style::destructiveRed());
    error_->setPalette(red);
    error_->hide();
    rows().addWidget(error_);
    save_->setObjectName("saveScene");
    rows().addWidget(save_, 0, Qt::AlignLeading);
    connect(save_, &QPushButton::clicked, this, [this] { openSaveDialog(); });
    changed_ = scenes_.scenes.subscribe([this](const auto&) { sync(); });
    // Fills the rows from the scenes that exist already; the subscription covers later changes.
    sync();
}

void ScenesSection::openSaveDialog() {
    // open() returns at once, so the dialog must outlive this function. It is therefore on the
    // heap and deletes itself when closed.
    auto* dialog = new SaveSceneDialog(scenes_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

std::vector<QLineEdit*> ScenesSection::nameFields() const {
    std::vector<QLineEdit*> fields;
    // Rows on their way out have another object name by now, so the search finds the current ones
    // only.
    for (QWidget* row : list_->findChildren<QWidget*>("sceneRow", Qt::FindDirectChildrenOnly)) {
        fields.push_back(row->findChild<QLineEdit*>("sceneName"));
    }
    return fields;
}

void ScenesSection::sync() {
    // Rows go later: the change may come from one of their own fields.
    for (QWidget* row : list_->findChildren<QWidget*>("sceneRow", Qt::FindDirectChildrenOnly)) {
        // deleteLater() leaves the row a child of the list until the event loop runs. The new name
        // keeps nameFields() and a further sync() from picking it up in the meantime.
        row->setObjectName("leavingRow");
        row->hide();
        row->deleteLater();
    }
    for (const std::string& name : scenes_.list()) {
        auto* row = new QWidget(list_);
        row->setObjectName("sceneRow");
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* field = new QLineEdit(QString::fromStdString(name));
        field->setObjectName("sceneName");
        auto* remove = new SmallButton(translated("Delete"));
        remove->setObjectName("deleteScene");
        layout->addWidget(field, 1);
        layout->addWidget(remove);
        list_->layout()->addWidget(row);
        // The lambdas copy the name because it is the row's only link to its scene, and the list
        // it comes from may be gone when they run.
        connect(field, &QLineEdit::editingFinished, this,
                [this, name, field] { rename(name, field); });
        connect(remove, &QPushButton::clicked, this, [this, name] { scenes_.remove(name); });
    }
    empty_->setVisible(scenes_.scenes.get().empty());
}

void ScenesSection::rename(const std::string& name, QLineEdit* field) {
    const std::string typed = field->text().toStdString();
    // editingFinished also comes when the field merely loses focus. Returning here avoids a
    // pointless rename and leaves a shown error in place, for instance after a refused name was
    // put back below.
    if (typed == name) {
        return;
    }
    switch (scenes_.rename(name, typed)) {
    case SceneBook::EditResult::done:
        error_->hide();
        // The change of the list may already have retired this row, so the field is left alone.
        return;
    case SceneBook::EditResult::nameTaken:
        error_->setText(translated("Another scene has that name."));
        break;
    case SceneBook::EditResult::invalidName:
        error_->setText(translated("Type a name for the scene."));
        break;
    case SceneBook::EditResult::noSuchScene:
        break;
    }
    error_->setVisible(!error_->text().isEmpty());
    // A refused name gives way to the scene's present one, so the row does not show a name the
    // book does not hold.
    field->setText(QString::fromStdString(name));
}

} // namespace glowmere::ui
