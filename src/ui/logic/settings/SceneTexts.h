#pragma once

#include "model/BrightnessSettings.h"
#include "model/Scene.h"
#include "model/Schedule.h"

#include <optional>
#include <string>

// The texts of the scenes, the schedule and the brightness settings.
namespace glowmere::ui::logic::SceneTexts {

// "Brightness", "Software brightness"...
std::string featureTitle(SceneFeature feature);
// "At a time", "At sunrise", "At sunset".
std::string kindTitle(ScheduleEntry::Kind kind);

// A light curve as the user types it: "0:10, 50:25, 200:45" (lux:percent).
std::string curveText(const Store::LightCurve& curve);
// Absent unless the text holds two or more pairs in ascending lux with
// percent from 0 to 100.
std::optional<Store::LightCurve> parseCurve(const std::string& text);

// A latitude or longitude as typed: a decimal number within its limit (90
// or 180), with "." or "," before the fraction.
std::optional<double> parseDegrees(const std::string& text, double limit);

} // namespace glowmere::ui::logic::SceneTexts
