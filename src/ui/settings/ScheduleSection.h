#pragma once

#include "model/Schedule.h"
#include "runtime/Observable.h"
#include "ui/settings/SettingsSection.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glowmere {
class Clock;
class DisplayManager;
class SceneBook;
class ScheduleRunner;
} // namespace glowmere

namespace glowmere::ui {

class CitySearch;

// The "Schedule" section: the place for sunrise and sunset (typed in, or a
// city found by name, or else the time zone's city), one row per
// entry (when, the time or the offset, the scene, a remove button, and why
// the entry is skipped today where it is), and "Add Schedule Entry".
class ScheduleSection : public SettingsSection {
    Q_OBJECT

public:
    explicit ScheduleSection(DisplayManager& manager, QWidget* parent = nullptr);

    QLineEdit& latitude() const { return *latitude_; }
    QLineEdit& longitude() const { return *longitude_; }
    QPushButton& addButton() const { return *add_; }
    QLabel& placeError() const { return *placeError_; }
    CitySearch& citySearch() const { return *citySearch_; }
    // Where the place comes from: "Berlin, chosen", or "Berlin, from this
    // computer's time zone" while none is typed in; hidden for a place
    // typed in.
    QLabel& placeSource() const { return *placeSource_; }
    // The rows' widgets, in entry order.
    std::vector<QWidget*> entryRows() const;

private:
    void sync();
    void storePlace();
    void choosePlace(const std::string& city, GeoLocation place);
    void store(Schedule updated);
    QWidget* entryRow(std::size_t index, const ScheduleEntry& entry);

    ScheduleRunner& runner_;
    SceneBook& scenes_;
    const Clock& clock_;
    QLineEdit* latitude_;
    QLineEdit* longitude_;
    QLabel* placeError_;
    QLabel* placeSource_;
    CitySearch* citySearch_ = nullptr;
    QWidget* list_;
    QPushButton* add_;
    QLabel* noScenes_;
    Schedule shown_;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
