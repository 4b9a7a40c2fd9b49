/*
 * Edits the schedule: the place used for the sun's times and the list of entries. Handlers copy
 * the runner's schedule, change the copy and pass it to store(), which records it in shown_ before
 * publishing it. The subscription compares against shown_, so it rebuilds the rows for changes
 * from elsewhere but not for the section's own. Handlers that need new rows or place texts call
 * sync() themselves; plain value edits do not, which keeps the widget in use alive. Rows address
 * their entries by index and so hold good only until the list is next rebuilt.
 */
#include "ui/settings/ScheduleSection.h"

#include "manager/DisplayManager.h"
#include "manager/LocalTime.h"
#include "manager/SceneBook.h"
#include "manager/ScheduleRunner.h"
#include "runtime/Clock.h"
#include "ui/Translation.h"
#include "ui/controls/SmallButton.h"
#include "ui/controls/SymbolButton.h"
#include "ui/logic/settings/SceneTexts.h"
#include "ui/settings/CitySearch.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

namespace glowmere::ui {

namespace Texts = logic::SceneTexts;

namespace {

// entryRow() selects an item by the numeric value of the entry's kind and reads the choice back as
// kinds[chosen]. The order here must therefore match the values of the enumerators.
constexpr ScheduleEntry::Kind kinds[] = {ScheduleEntry::Kind::time, ScheduleEntry::Kind::sunrise,
                                         ScheduleEntry::Kind::sunset, ScheduleEntry::Kind::rising,
                                         ScheduleEntry::Kind::setting};
// A new elevation entry starts at civil dusk and dawn.
constexpr double civilTwilight = -6;

QLabel* note(const QString& text, bool error) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(Style::font(Style::TextStyle::caption));
    if (error) {
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Style::destructiveRed());
        label->setPalette(red);
    } else {
        Style::setText(*label, Style::TextStyle::caption, Style::Tone::secondary);
    }
    return label;
}

// Gives an empty text without a place, which lets the field's placeholder show. Otherwise it
// writes up to eight significant digits without trailing zeros, so 13.40 comes out as 13.4.
QString degreesText(const std::optional<GeoLocation>& place, bool latitude) {
    if (!place) {
        return {};
    }
    return QString::number(latitude ? place->latitude : place->longitude, 'g', 8);
}

} // namespace

ScheduleSection::ScheduleSection(DisplayManager& manager, QWidget* parent)
    : SettingsSection(translated("Schedule"), parent), runner_(manager.schedules()),
      scenes_(manager.scenes()), clock_(manager.context().clock), latitude_(new QLineEdit),
      longitude_(new QLineEdit),
      placeError_(note(translated("Type the latitude (-90 to 90) and longitude (-180 to 180) "
                                  "in degrees, north and east positive."),
                       true)),
      placeSource_(note(QString(), false)), list_(new QWidget),
      add_(new SmallButton(translated("Add Schedule Entry"))),
      noScenes_(note(translated("Save a scene first to put it on the schedule."), false)) {
    setObjectName("scheduleSection");
    citySearch_ = new CitySearch(*this, [this](const ZonePlaces::Place& place) {
        choosePlace(place.city, {place.latitude, place.longitude});
    });
    latitude_->setObjectName("latitude");
    latitude_->setPlaceholderText(translated("e.g. 52.52"));
    longitude_->setObjectName("longitude");
    longitude_->setPlaceholderText(translated("e.g. 13.40"));
    addLabelledRow(translated("Latitude"), latitude_);
    addLabelledRow(translated("Longitude"), longitude_);
    placeError_->setObjectName("placeError");
    placeError_->hide();
    rows().addWidget(placeError_);
    placeSource_->setObjectName("placeSource");
    rows().addWidget(placeSource_);
    // With a place known from the time zone, its coordinates replace the example placeholders.
    // They are only a hint: the fields stay empty and nothing is stored in the schedule.
    if (const auto& zone = runner_.zonePlace()) {
        latitude_->setPlaceholderText(QString::number(zone->second.latitude, 'f', 2));
        longitude_->setPlaceholderText(QString::number(zone->second.longitude, 'f', 2));
    }
    rows().addWidget(note(translated("Sunrise and sunset are worked out on this computer for "
                                     "the place; nothing is looked up online."),
                          false));
    auto* column = new QVBoxLayout(list_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    rows().addWidget(list_);
    noScenes_->setObjectName("noScenesToSchedule");
    rows().addWidget(noScenes_);
    add_->setObjectName("addScheduleEntry");
    rows().addWidget(add_, 0, Qt::AlignLeading);

    connect(latitude_, &QLineEdit::editingFinished, this, [this] { storePlace(); });
    connect(longitude_, &QLineEdit::editingFinished, this, [this] { storePlace(); });
    connect(add_, &QPushButton::clicked, this, [this] {
        Schedule updated = runner_.schedule.get();
        const auto names = scenes_.list();
        // A new entry is for 8 * 60 = 480 minutes after midnight, 08:00, with the first scene in
        // the list. sync() disables the button while there are no scenes; the empty name covers a
        // list that is empty all the same.
        updated.entries.push_back(
            {ScheduleEntry::Kind::time, 8 * 60, names.empty() ? std::string() : names.front()});
        store(std::move(updated));
        // store() makes the subscription ignore this change, so the new row needs an explicit
        // rebuild.
        sync();
    });
    subscriptions_.push_back(runner_.schedule.subscribe([this](const Schedule& schedule) {
        // Equal means the change came from store() and the widgets show it already. Rebuilding
        // then would replace a spin box or time field while the user is still working in it.
        if (!(schedule == shown_)) {
            sync();
        }
    }));
    // Rows list the scene names and say when a scene is missing, so a change of the scenes
    // rebuilds them even though the schedule stays the same.
    subscriptions_.push_back(scenes_.scenes.subscribe([this](const auto&) { sync(); }));
    sync();
}

std::vector<QWidget*> ScheduleSection::entryRows() const {
    const auto found = list_->findChildren<QWidget*>("entryRow", Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

// Runs when either field is finished and judges both together. Two valid numbers set the place and
// two blank fields clear it. Otherwise, as with latitude 52.52 and a blank longitude, the error
// appears and the stored schedule stays as it was. The user therefore sees the error after filling
// in the first field and until the second one is valid too.
void ScheduleSection::storePlace() {
    const auto latitude = Texts::parseDegrees(latitude_->text().toStdString(), 90);
    const auto longitude = Texts::parseDegrees(longitude_->text().toStdString(), 180);
    const bool bothEmpty =
        latitude_->text().trimmed().isEmpty() && longitude_->text().trimmed().isEmpty();
    Schedule updated = runner_.schedule.get();
    if (latitude && longitude) {
        const GeoLocation typed{*latitude, *longitude};
        // The city name belongs to the coordinates it was chosen with. Other coordinates drop it,
        // while leaving a field without a change keeps it, since editingFinished comes then too.
        if (updated.location != typed) {
            updated.city.clear();
        }
        updated.location = typed;
    } else if (bothEmpty) {
        updated.location.reset();
        updated.city.clear();
    } else {
        placeError_->show();
        return;
    }
    placeError_->hide();
    store(std::move(updated));
    sync();
}

// Takes a search result with its city name, which placeSource_ then shows as chosen. It replaces
// whatever was typed before, so an error about that input is hidden.
void ScheduleSection::choosePlace(const std::string& city, GeoLocation place) {
    Schedule updated = runner_.schedule.get();
    updated.location = place;
    updated.city = city;
    placeError_->hide();
    store(std::move(updated));
    sync();
}

void ScheduleSection::store(Schedule updated) {
    // This must come before the assignment below: the subscriber compares the published schedule
    // with shown_. In the other order it would see a difference and rebuild the rows under the
    // user's hands. It also has to copy before the value is moved away.
    shown_ = updated;
    runner_.schedule = std::move(updated);
}

// Brings the whole section in line with the runner's schedule: the source line, the coordinates,
// the rows and whether an entry can be added. Entry rows are made anew rather than updated, which
// renews the indexes they hold.
void ScheduleSection::sync() {
    shown_ = runner_.schedule.get();
    QString source;
    // A stored place with a city reads as chosen, and no stored place falls back to the time
    // zone's city if there is one. A place typed in by hand has no city, so the text stays empty
    // and the line is hidden.
    if (shown_.location && !shown_.city.empty()) {
        source = translated("%1, chosen").arg(QString::fromStdString(shown_.city));
    } else if (const auto& zone = runner_.zonePlace(); zone && !shown_.location) {
        source = translated("%1, from this computer's time zone")
                     .arg(QString::fromStdString(zone->first));
    }
    placeSource_->setText(source);
    placeSource_->setVisible(!source.isEmpty());
    // While the user is in one of the two fields neither is overwritten, so a half-typed pair
    // survives a change from elsewhere.
    if (!latitude_->hasFocus() && !longitude_->hasFocus()) {
        latitude_->setText(degreesText(shown_.location, true));
        longitude_->setText(degreesText(shown_.location, false));
    }
    for (QWidget* row : entryRows()) {
        // The row may hold the control whose signal led here, so it is deleted later. Until then
        // the other name keeps entryRows() from returning it.
        row->setObjectName("leavingRow");
        row->hide();
        row->deleteLater();
    }
    for (std::size_t index = 0; index < shown_.entries.size(); ++index) {
        list_->layout()->addWidget(entryRow(index, shown_.entries[index]));
    }
    const bool haveScenes = !scenes_.scenes.get().empty();
    add_->setEnabled(haveScenes);
    noScenes_->setVisible(!haveScenes);
}

// Builds the row for one entry. The controls get their values before their signals are connected,
// so building a row stores nothing.
QWidget* ScheduleSection::entryRow(std::size_t index, const ScheduleEntry& entry) {
    auto* row = new QWidget(list_);
    row->setObjectName("entryRow");
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    column->addLayout(line);

    auto* kind = new QComboBox;
    kind->setObjectName("kind");
    for (const auto each : kinds) {
        kind->addItem(QString::fromStdString(Texts::kindTitle(each)), static_cast<int>(each));
    }
    kind->setCurrentIndex(static_cast<int>(entry.kind));
    line->addWidget(kind);

    // Applies an edit to the latest schedule rather than to the one the row was built from, so
    // changes to other entries are kept. The bounds check drops an edit from a row whose entry no
    // longer exists. The handlers below capture this helper by value, as it ends with the
    // function.
    const auto change = [this, index](auto edit) {
        Schedule updated = runner_.schedule.get();
        if (index < updated.entries.size()) {
            edit(updated.entries[index]);
            store(std::move(updated));
        }
    };
    if (entry.kind == ScheduleEntry::Kind::time) {
        // For this kind, minutes counts from midnight: 495 shows as 08:15, and the handler turns 8
        // * 60 + 15 back into 495. For the other kinds the same field is a signed offset.
        auto* time = new QTimeEdit(QTime(entry.minutes / 60, entry.minutes % 60));
        time->setObjectName("time");
        time->setDisplayFormat(QStringLiteral("HH:mm"));
        line->addWidget(time);
        connect(time, &QTimeEdit::timeChanged, this, [change](QTime value) {
            change([&](ScheduleEntry& edited) {
                edited.minutes = value.hour() * 60 + value.minute();
            });
        });
    } else {
        if (entry.kind == ScheduleEntry::Kind::rising ||
            entry.kind == ScheduleEntry::Kind::setting) {
            auto* degrees = new QSpinBox;
            degrees->setObjectName("degrees");
            degrees->setRange(-18, 60);
            degrees->setSuffix(QStringLiteral("°"));
            // The box holds whole degrees only: a stored -5.5 shows as -6. The stored value keeps
            // its fraction until the user changes the box.
            degrees->setValue(static_cast<int>(std::lround(entry.degrees)));
            degrees->setToolTip(
                translated("The sun's height above the horizon; below it, negative"));
            line->addWidget(degrees);
            connect(degrees, &QSpinBox::valueChanged, this, [change](int value) {
                change([&](ScheduleEntry& edited) { edited.degrees = value; });
            });
        }
        auto* offset = new QSpinBox;
        offset->setObjectName("offset");
        // The offset may reach a day either way, 1440 minutes.
        offset->setRange(-24 * 60, 24 * 60);
        offset->setSuffix(translated(" min"));
        offset->setValue(entry.minutes);
        offset->setToolTip(translated("Minutes after (or, negative, before) the sun"));
        line->addWidget(offset);
        connect(offset, &QSpinBox::valueChanged, this, [change](int value) {
            change([&](ScheduleEntry& edited) { edited.minutes = value; });
        });
    }
    auto* scene = new QComboBox;
    scene->setObjectName("scene");
    for (const std::string& name : scenes_.list()) {
        scene->addItem(QString::fromStdString(name));
    }
    // A scene that is gone still gets an item, so the box shows what the entry names instead of
    // seeming to point at the first remaining scene.
    if (!scenes_.find(entry.scene)) {
        scene->addItem(QString::fromStdString(entry.scene));
    }
    scene->setCurrentText(QString::fromStdString(entry.scene));
    line->addWidget(scene, 1);
    auto* remove = new SymbolButton("minus.circle");
    remove->setObjectName("removeEntry");
    remove->setToolTip(translated("Remove this entry"));
    line->addWidget(remove);

    // activated comes only from the user's choice, not from setCurrentIndex() above.
    connect(kind, &QComboBox::activated, this, [this, change](int chosen) {
        change([&](ScheduleEntry& edited) {
            edited.kind = kinds[chosen];
            // Minutes change their meaning with the kind, so they start afresh. Kept as they are,
            // the 480 of 08:00 would become eight hours after sunrise.
            edited.minutes = edited.kind == ScheduleEntry::Kind::time ? 8 * 60 : 0;
            const bool atElevation = edited.kind == ScheduleEntry::Kind::rising ||
                                     edited.kind == ScheduleEntry::Kind::setting;
            edited.degrees = atElevation ? civilTwilight : 0;
        });
        // The new kind needs other controls, so the row is rebuilt.
        sync();
    });
    connect(scene, &QComboBox::textActivated, this, [change](const QString& name) {
        change([&](ScheduleEntry& edited) { edited.scene = name.toStdString(); });
    });
    connect(remove, &QAbstractButton::clicked, this, [this, index] {
        Schedule updated = runner_.schedule.get();
        if (index < updated.entries.size()) {
            // Later entries move down by one, which makes the indexes in their rows stale. The
            // sync() after storing gives them new ones.
            updated.entries.erase(updated.entries.begin() + static_cast<std::ptrdiff_t>(index));
            store(std::move(updated));
            sync();
        }
    });

    // The reason is worked out for today's date when the row is built, with the place from the
    // runner's schedule in effect. A missing scene takes precedence, so a row carries at most one
    // note.
    const auto today = LocalTime::dateOf(clock_.wallNow());
    const std::string reason =
        ScheduleRunner::skipReason(entry, runner_.inEffect().location, today);
    if (!scenes_.find(entry.scene)) {
        column->addWidget(note(translated("Skipped: the scene no longer exists."), false));
    } else if (!reason.empty()) {
        auto* why = note(QString::fromStdString(reason), false);
        why->setObjectName("skipReason");
        column->addWidget(why);
    }
    return row;
}

} // namespace glowmere::ui
