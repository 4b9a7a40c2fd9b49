#pragma once

#include "platform/zone/ZonePlaces.h"

#include <QObject>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace glowmere::ui {

class SettingsSection;

// "Find a city" in the schedule's section: a few letters typed list the
// matching cities of the tz database's table (case and accents ignored)
// below the field. Down moves from the field into the list, Up from its
// first city back; Return (or a click) chooses the city under it, Return in
// the field the first one. Lives as a child of the section it adds its rows
// to.
class CitySearch : public QObject {
    Q_OBJECT

public:
    using Chosen = std::function<void(const ZonePlaces::Place&)>;
    static constexpr int shownMatches = 8;

    CitySearch(SettingsSection& section, Chosen chosen);

    QLineEdit& field() const { return *field_; }
    // Hidden while no city is listed.
    QListWidget& matches() const { return *matches_; }
    // Shown while the letters typed match no city.
    QLabel& noMatch() const { return *noMatch_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(int row);

    const Chosen chosen_;
    QLineEdit* field_;
    QListWidget* matches_;
    QLabel* noMatch_;
    std::vector<ZonePlaces::Place> places_;
};

} // namespace glowmere::ui
