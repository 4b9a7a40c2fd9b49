/*
 * Turns scene, schedule and brightness values into the texts of the settings, and typed texts back
 * into values. Both parsers read their numbers through number() and refuse the whole text at the
 * first bad part, so a caller gets a complete value or none. curveText() writes the lux:percent
 * form that parseCurve() reads.
 */
#include "ui/logic/settings/SceneTexts.h"

#include "runtime/Localization.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <sstream>

namespace glowmere::ui::logic::SceneTexts {

namespace {

using Localization::localized;

// Spaces around the number are dropped and a comma counts as the decimal point, so " 48,2 "
// reaches strtod as "48.2". Blank text gives nothing.
std::optional<double> number(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses text with no number at its start, text with something left after it ("12x"), and the
    // infinities and NaN that strtod accepts or returns on overflow.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string shortNumber(double value) {
    return fmt::format("{:g}", value);
}

} // namespace

std::string featureTitle(SceneFeature feature) {
    switch (feature) {
    case SceneFeature::brightness:
        return localized("Brightness");
    case SceneFeature::contrast:
        return localized("Contrast");
    case SceneFeature::volume:
        return localized("Volume");
    case SceneFeature::input:
        return localized("Input");
    case SceneFeature::softwareBrightness:
        return localized("Software brightness");
    case SceneFeature::softwareContrast:
        return localized("Software contrast");
    case SceneFeature::panelBrightness:
        return localized("Brightness");
    }
    return {};
}

std::string kindTitle(ScheduleEntry::Kind kind) {
    switch (kind) {
    case ScheduleEntry::Kind::time:
        return localized("At a time");
    case ScheduleEntry::Kind::sunrise:
        return localized("At sunrise");
    case ScheduleEntry::Kind::sunset:
        return localized("At sunset");
    case ScheduleEntry::Kind::rising:
        return localized("When the sun rises to");
    case ScheduleEntry::Kind::setting:
        return localized("When the sun sets to");
    }
    return {};
}

std::string curveText(const Store::LightCurve& curve) {
    std::string text;
    for (const auto& point : curve) {
        text +=
            (text.empty() ? "" : ", ") + shortNumber(point.lux) + ":" + shortNumber(point.percent);
    }
    return text;
}

std::optional<Store::LightCurve> parseCurve(const std::string& text) {
    Store::LightCurve curve;
    std::stringstream pairs(text);
    std::string pair;
    // Commas split the pairs before number() sees them, so a fraction in a curve needs a point:
    // "50,5:20" yields the piece "50", which has no colon, and is refused.
    while (std::getline(pairs, pair, ',')) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) {
            return std::nullopt;
        }
        const auto lux = number(pair.substr(0, colon));
        const auto percent = number(pair.substr(colon + 1));
        // Lux must rise strictly, so two points at the same lux are refused. The check for an
        // empty curve has to come before back().
        if (!lux || !percent || *lux < 0 || *percent < 0 || *percent > 100 ||
            (!curve.empty() && *lux <= curve.back().lux)) {
            return std::nullopt;
        }
        curve.push_back({*lux, *percent});
    }
    if (curve.size() < 2) {
        return std::nullopt;
    }
    return curve;
}

// The limit itself is allowed on either side: with 90, both -90 and 90 pass and 90.5 does not.
std::optional<double> parseDegrees(const std::string& text, double limit) {
    const auto value = number(text);
    if (!value || std::abs(*value) > limit) {
        return std::nullopt;
    }
    return value;
}

} // namespace glowmere::ui::logic::SceneTexts
