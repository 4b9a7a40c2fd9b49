#include "manager/AmbientLight.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glowmere {

namespace {

// A change of a display's brightness of more than this, while the program is
// not writing it, was made by hand (or by a scene); less is the rounding of
// the monitor's own scale.
constexpr double manualChange = 1.5;

} // namespace

AmbientLight::AmbientLight(DisplayManager& manager, MainLoop& loop)
    : isOn(Store::followAmbientLight(), [](bool on) { Store::setFollowAmbientLight(on); }),
      manager_(manager), loop_(loop),
      watch_(manager, [this](const std::string& key) { brightnessChanged(key); }) {
    setting_ = isOn.subscribe([this](bool on) {
        if (on) {
            followed_.clear();
            claim();
        } else {
            release();
        }
    });
}

AmbientLight::~AmbientLight() {
    *alive_ = false;
}

bool AmbientLight::sensorAvailable() const {
    return Platform::lightSensor() != nullptr;
}

void AmbientLight::start() {
    if (isOn.get()) {
        claim();
    }
}

Store::LightCurve AmbientLight::curve(const std::string& key) const {
    return Store::lightCurve(key);
}

void AmbientLight::setCurve(const std::string& key, const Store::LightCurve& curve) {
    Store::setLightCurve(curve, key);
    if (auto found = followed_.find(key); found != followed_.end()) {
        found->second.applied.reset();
    }
    follow();
}

bool AmbientLight::isSuspended(const std::string& key) const {
    const auto found = followed_.find(key);
    return found != followed_.end() && found->second.suspended;
}

double AmbientLight::percentFor(double lux, const Store::LightCurve& curve) {
    if (curve.empty()) {
        return 100;
    }
    if (lux <= curve.front().lux) {
        return curve.front().percent;
    }
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto& low = curve[i - 1];
        const auto& high = curve[i];
        if (lux <= high.lux) {
            const double t = (lux - low.lux) / (high.lux - low.lux);
            return low.percent + t * (high.percent - low.percent);
        }
    }
    return curve.back().percent;
}

void AmbientLight::claim() {
    const auto sensor = Platform::lightSensor();
    if (!sensor || claim_.active()) {
        return;
    }
    Log::display().notice("Ambient light: following the light sensor");
    const std::weak_ptr<bool> alive = alive_;
    MainLoop& loop = loop_;
    claim_ = sensor->claim([this, alive, &loop](double level) {
        loop.post([this, alive, level] {
            if (const auto living = alive.lock(); living && *living) {
                received(level);
            }
        });
    });
}

void AmbientLight::release() {
    if (claim_.active()) {
        Log::display().notice("Ambient light: released the light sensor");
    }
    claim_.reset();
    samples_.clear();
    lux = std::nullopt;
}

void AmbientLight::received(double level) {
    if (!claim_.active() || !std::isfinite(level) || level < 0) {
        return;
    }
    samples_.emplace_back(loop_.now(), level);
    follow();
}

std::optional<double> AmbientLight::smoothed() {
    const MonotonicTime now = loop_.now();
    // The level holds until the sensor reports a change, so the newest sample
    // stays however old it is.
    while (samples_.size() > 1 && now - samples_.front().first > smoothingWindow) {
        samples_.pop_front();
    }
    if (samples_.empty()) {
        return std::nullopt;
    }
    std::vector<double> levels;
    for (const auto& sample : samples_) {
        levels.push_back(sample.second);
    }
    std::ranges::sort(levels);
    const std::size_t middle = levels.size() / 2;
    return levels.size() % 2 == 1 ? levels[middle] : (levels[middle - 1] + levels[middle]) / 2;
}

void AmbientLight::follow() {
    const auto level = smoothed();
    lux = level;
    if (!level) {
        return;
    }
    std::optional<MonotonicTime> again;
    const auto later = [&again](std::optional<MonotonicTime> when) {
        if (when && (!again || *when < *again)) {
            again = when;
        }
    };
    for (const auto& display : manager_.externals.get()) {
        const double target = percentFor(*level, curve(display->key));
        later(followOne(display->key, target, [&display](double percent) {
            DisplayBrightness::setPercent(*display, percent);
        }));
    }
    if (const auto& panel = manager_.builtIn.get()) {
        const std::string key = Store::displayKey(panel->id);
        later(followOne(key, percentFor(*level, curve(key)), [&panel](double percent) {
            DisplayBrightness::setPercent(*panel, percent);
        }));
    }
    if (again) {
        followAgainAt(*again);
    }
}

std::optional<MonotonicTime> AmbientLight::followOne(const std::string& key, double target,
                                                     const std::function<void(double)>& write) {
    Followed& state = followed_[key];
    if (state.suspended) {
        return std::nullopt;
    }
    if (state.applied && std::abs(target - *state.applied) < minimumStep) {
        return std::nullopt;
    }
    const MonotonicTime now = loop_.now();
    if (state.lastWrite && now - *state.lastWrite < writeInterval) {
        return *state.lastWrite + writeInterval;
    }
    const double rounded = std::round(target);
    writing_ = true;
    write(rounded);
    writing_ = false;
    state.applied = rounded;
    state.lastWrite = now;
    return std::nullopt;
}

void AmbientLight::followAgainAt(MonotonicTime when) {
    if (pendingFollow_ && *pendingFollow_ <= when) {
        return;
    }
    pendingFollow_ = when;
    const std::weak_ptr<bool> alive = alive_;
    loop_.postAfter(when - loop_.now(), [this, alive, when] {
        const auto living = alive.lock();
        if (!living || !*living || pendingFollow_ != when) {
            return;
        }
        pendingFollow_.reset();
        if (claim_.active()) {
            follow();
        }
    });
}

void AmbientLight::brightnessChanged(const std::string& key) {
    if (writing_ || key.empty() || !claim_.active()) {
        return;
    }
    const auto found = followed_.find(key);
    if (found == followed_.end() || !found->second.applied || found->second.suspended) {
        return;
    }
    std::optional<double> now;
    for (const auto& display : manager_.externals.get()) {
        if (display->key == key) {
            now = DisplayBrightness::percent(*display);
        }
    }
    if (const auto& panel = manager_.builtIn.get(); panel && Store::displayKey(panel->id) == key) {
        now = DisplayBrightness::percent(*panel);
    }
    if (now && std::abs(*now - *found->second.applied) > manualChange) {
        found->second.suspended = true;
        Log::display().notice("Ambient light: {} was changed by hand; not following it until "
                              "the setting is turned on again",
                              key);
    }
}

} // namespace glowmere
