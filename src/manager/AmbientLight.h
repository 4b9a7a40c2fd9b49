#pragma once

#include "manager/BrightnessWatch.h"
#include "model/BrightnessSettings.h"
#include "platform/seam/LightSensor.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace glowmere {

class DisplayManager;
class Pause;

// Brightness that follows the room's light. The sensor's light level is
// smoothed by a moving median over 10 seconds (each level weighted by how
// long it held within them, so a flash of a few seconds changes nothing)
// and mapped to each display's brightness through the display's curve; a
// display is moved to its target only when it moved by 5 percent or more,
// and at most once per 30 seconds, to spare the monitors' memory and the
// user's eyes, gradually over the transition time. Moving a display's
// brightness by hand (during such a move too) suspends following for that
// display until the program starts again or the setting is turned on again.
// Main thread only.
class AmbientLight {
public:
    static constexpr Duration smoothingWindow = std::chrono::seconds(10);
    static constexpr Duration writeInterval = std::chrono::seconds(30);
    static constexpr double minimumStep = 5.0;

    // While the pause holds no display is written; when it ends, the level
    // in force is followed again.
    AmbientLight(DisplayManager& manager, MainLoop& loop, Pause& pause);
    ~AmbientLight();
    AmbientLight(const AmbientLight&) = delete;
    AmbientLight& operator=(const AmbientLight&) = delete;

    // The setting "Adjust brightness to ambient light", stored on every
    // assignment. Turning it on claims the sensor and ends every suspension;
    // turning it off releases the sensor.
    Observable<bool> isOn;
    // The smoothed light level in lux while following; absent otherwise.
    Observable<std::optional<double>> lux;

    // What the machine's light sensor gives now, followed as it changes (a
    // sensor service that restarts, a sensor plugged in later).
    Observable<LightSensor::Status> sensorStatus;

    // Whether the machine has a light sensor now; without one the setting is
    // not offered.
    bool sensorAvailable() const;
    // Why the sensor is not followed although the setting is on; empty when
    // it is, for the settings.
    std::string sensorNote() const;
    // Claims the sensor when the setting is on.
    void start();
    // Releases the sensor for good, at the end of the run.
    void stop();

    Store::LightCurve curve(const std::string& key) const;
    void setCurve(const std::string& key, const Store::LightCurve& curve);
    // "Use the current light for this level": the display's brightness now
    // becomes the curve's point at the smoothed light level now (replacing a
    // point at that level), and the display is followed again from there.
    // False while no level is known (not following) or the display shows no
    // brightness.
    bool useCurrentLight(const std::string& key);
    // The curve with the point added, kept in ascending lux; a point at the
    // same whole lux is replaced.
    static Store::LightCurve withPoint(Store::LightCurve curve, Store::LightPoint point);

    // Whether a manual change suspended following for the display.
    bool isSuspended(const std::string& key) const;

    // The percent for the light level on the curve: linear between its
    // points, the end points' percent beyond them.
    static double percentFor(double lux, const Store::LightCurve& curve);

private:
    struct Followed {
        std::optional<double> applied;
        std::optional<MonotonicTime> lastWrite;
        bool suspended = false;
    };

    void claim();
    void release();
    void sensorChanged();
    void received(double lux);
    std::optional<double> smoothed();
    void follow();
    // Writes the display's target when the rules allow (write tells whether
    // the display took it); the time at which they would, when only the
    // interval holds it back.
    std::optional<MonotonicTime> followOne(const std::string& key, double target,
                                           const std::function<bool(double)>& write);
    void brightnessChanged(const std::string& key);
    // Stops following the display until the setting is turned on again.
    void suspend(const std::string& key);
    void followAgainAt(MonotonicTime when);

    DisplayManager& manager_;
    MainLoop& loop_;
    Pause& pause_;
    std::deque<std::pair<MonotonicTime, double>> samples_;
    std::map<std::string, Followed> followed_;
    bool writing_ = false;
    bool stopped_ = false;
    std::optional<MonotonicTime> pendingFollow_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Subscription claim_;
    Subscription setting_;
    Subscription sensorWatch_;
    Subscription paused_;
    Subscription interrupted_;
    BrightnessWatch watch_;
};

} // namespace glowmere
