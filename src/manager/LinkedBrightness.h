#pragma once

#include "manager/BrightnessWatch.h"
#include "model/BrightnessSettings.h"
#include "runtime/Observable.h"

#include <optional>
#include <string>

namespace glowmere {

class DisplayManager;

// One brightness for every display. The shared value runs from 0 to 1; each
// display maps it through its own brightness range, so that monitors of
// different brightness match by eye. What the shared slider shows is the
// average of every display's position within its range, so moving one
// display on its own moves the average.
class LinkedBrightness {
public:
    using Range = Store::BrightnessRange;

    explicit LinkedBrightness(DisplayManager& manager);
    LinkedBrightness(const LinkedBrightness&) = delete;
    LinkedBrightness& operator=(const LinkedBrightness&) = delete;

    // The setting "Link brightness", persisted on every assignment.
    Observable<bool> isOn;
    // The average position of the displays' brightness in their ranges;
    // absent while no display shows a brightness.
    Observable<std::optional<double>> average;
    // Assigned on every change of a display's range.
    Signal<std::string> rangeChanged;

    // Sets every display to the shared value (0 to 1) mapped through its range.
    void setAll(double value);

    Range range(const std::string& key) const;
    // Stores the range, with its ends put in order and within 0 to 100.
    void setRange(const std::string& key, Range range);

    // The display's percent for the shared value, and back: the position of
    // a display's percent in its range (0 to 1), absent for a range of no width.
    static double percentFor(double shared, const Range& range);
    static std::optional<double> sharedFor(double percent, const Range& range);

private:
    void updateAverage();

    DisplayManager& manager_;
    BrightnessWatch watch_;
};

} // namespace glowmere
