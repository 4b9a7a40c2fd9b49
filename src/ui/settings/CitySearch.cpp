/*
 * Searches for cities as the user types and hands the chosen place to a callback. Each change of
 * the text replaces the list of places and rebuilds the visible rows from it in the same order, so
 * a row number is also an index into the places. An event filter on both the field and the list
 * moves the focus between them and lets Return in the field take the first match. Choosing clears
 * the field, which runs the search again and so empties and hides the list.
 */
#include "ui/settings/CitySearch.h"

#include "ui/Translation.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {

// Fewer letters than this match too many cities to be of use.
constexpr int fewestLetters = 2;

} // namespace

CitySearch::CitySearch(SettingsSection& section, Chosen chosen)
    : QObject(&section), chosen_(std::move(chosen)), field_(new QLineEdit),
      matches_(new QListWidget), noMatch_(new QLabel(translated("No city matches."))) {
    field_->setObjectName("citySearch");
    field_->setPlaceholderText(translated("e.g. Zürich"));
    field_->setClearButtonEnabled(true);
    field_->setAccessibleName(translated("Find a city"));
    field_->setAccessibleDescription(
        translated("Lists the matching cities below; Down moves to them, Return chooses one."));
    section.addLabelledRow(translated("Find a city"), field_);

    matches_->setObjectName("cityMatches");
    matches_->setAccessibleName(translated("Matching cities"));
    matches_->setSelectionMode(QAbstractItemView::SingleSelection);
    matches_->setUniformItemSizes(true);
    matches_->hide();
    section.rows().addWidget(matches_);

    noMatch_->setObjectName("noCityMatch");
    noMatch_->setWordWrap(true);
    Style::setText(*noMatch_, Style::TextStyle::caption, Style::Tone::secondary);
    noMatch_->hide();
    section.rows().addWidget(noMatch_);

    connect(field_, &QLineEdit::textChanged, this, &CitySearch::search);
    // The item is turned into its row number at once, because choosing clears the list and deletes
    // its items.
    connect(matches_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(matches_->row(item)); });
    field_->installEventFilter(this);
    matches_->installEventFilter(this);
}

bool CitySearch::eventFilter(QObject* watched, QEvent* event) {
    // With no places listed there is nothing to move to or choose, so the keys keep their usual
    // effect in both widgets.
    if (event->type() != QEvent::KeyPress || places_.empty()) {
        return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == field_ && key == Qt::Key_Down) {
        // Row 0 exists here, since the list has one row per place and the places are not empty.
        matches_->setCurrentRow(0);
        matches_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched == field_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        choose(0);
        return true;
    }
    // From a lower row, Up stays with the list's own handling. A current row of -1, meaning none,
    // also leads back to the field.
    if (watched == matches_ && key == Qt::Key_Up && matches_->currentRow() <= 0) {
        field_->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CitySearch::search(const QString& text) {
    const QString typed = text.trimmed();
    // Spaces around the text don't count: " Zü " is searched as "Zü", while "Z" alone is too short
    // and empties the places.
    places_ = typed.size() >= fewestLetters ? ZonePlaces::search(typed.toStdString(), shownMatches)
                                            : std::vector<ZonePlaces::Place>{};
    matches_->clear();
    for (const ZonePlaces::Place& place : places_) {
        // The zone tells two cities of one name apart.
        auto* item = new QListWidgetItem(QString::fromStdString(place.city + " — " + place.zone));
        matches_->addItem(item);
    }
    // The height is measured on the first row, so it needs at least one. With rows 20 pixels high
    // and a frame of 1, three places give 20 * 3 + 2 * 1 = 62, and no scrolling is needed.
    if (!places_.empty()) {
        const int rows = static_cast<int>(places_.size());
        matches_->setFixedHeight(matches_->sizeHintForRow(0) * rows + 2 * matches_->frameWidth());
    }
    matches_->setVisible(!places_.empty());
    // Too short a text also leaves the places empty, but there no search was made, so the message
    // stays hidden.
    noMatch_->setVisible(places_.empty() && typed.size() >= fewestLetters);
}

void CitySearch::choose(int row) {
    if (row < 0 || row >= static_cast<int>(places_.size())) {
        return;
    }
    // This must be a copy: clearing the field below runs search, which replaces the vector, and a
    // reference into it would dangle before the callback gets it.
    const ZonePlaces::Place place = places_[static_cast<std::size_t>(row)];
    field_->clear();
    field_->setFocus(Qt::OtherFocusReason);
    // Called last, when the field and the list are already reset.
    chosen_(place);
}

} // namespace glowmere::ui
