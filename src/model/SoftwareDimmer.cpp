/*
 * Dims a display by writing scaled copies of its gamma tables. A change of brightness or contrast
 * is first saved in the defaults and then applied, while a change of isActive is only applied.
 * Both paths end in apply(), which computes from the base table held in the shared GammaBaseTables
 * and not from the last result, so successive changes do not add up.
 */
#include "model/SoftwareDimmer.h"

#include "model/Store.h"

#include <cmath>

namespace glowmere {

namespace {

constexpr double neutralBrightness = 1.0;
constexpr double neutralContrast = 0.5;

// Contrast turns the curve about its middle, 0.5, and the result is held within 0 to 1 before the
// gain scales it. With base 0.75, slope 1.5 and gain 0.55, x is 0.875 and the output 0.48125.
void dimChannel(const std::vector<float>& base, std::vector<float>& out, double gain,
                double slope) {
    out.resize(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
        double x = (static_cast<double>(base[i]) - 0.5) * slope + 0.5;
        if (x > 1) {
            x = 1;
        }
        if (x <= 0) {
            x = 0;
        }
        out[i] = static_cast<float>(gain * x);
    }
}

} // namespace

SoftwareDimmer::SoftwareDimmer(DisplayID id, std::string displayKey,
                               std::shared_ptr<GammaBaseTables> baseTables,
                               std::shared_ptr<DisplayServices> displays,
                               std::shared_ptr<UserDefaults> defaults)
    : displayID(id), key(std::move(displayKey)), isActive(false),
      baseTables_(std::move(baseTables)), displays_(std::move(displays)),
      defaults_(std::move(defaults)), monitorKey_(Store::displayKey(*displays_, id)) {
    const Store::Software stored = Store::software(*defaults_, key);
    // Set before the follow-ups are installed, so restoring the stored levels does not save them
    // again.
    brightness.set(stored.brightness.value_or(neutralBrightness));
    contrast.set(stored.contrast.value_or(neutralContrast));
    brightness.setFollowUp([this](const double&) { persistAndApply(); });
    contrast.setFollowUp([this](const double&) { persistAndApply(); });
    activeChanged_ = isActive.subscribe([this](const bool&) { apply(); });
}

bool SoftwareDimmer::isNeutral(double brightnessValue, double contrastValue) {
    return brightnessValue >= 0.999 && std::abs(contrastValue - neutralContrast) < 0.001;
}

GammaTables SoftwareDimmer::dimmed(const GammaTables& base, double brightnessValue,
                                   double contrastValue) {
    // Brightness 0 still leaves a gain of 0.1, and 0.5 gives 0.55. The neutral contrast of 0.5
    // gives slope 1, which keeps the curve's shape.
    const double gain = 0.1 + 0.9 * brightnessValue;
    const double slope = contrastValue + 0.5;
    GammaTables tables;
    dimChannel(base.red, tables.red, gain, slope);
    dimChannel(base.green, tables.green, gain, slope);
    dimChannel(base.blue, tables.blue, gain, slope);
    return tables;
}

void SoftwareDimmer::persistAndApply() {
    Store::setSoftware(*defaults_, brightness.get(), contrast.get(), key);
    apply();
}

const GammaTables* SoftwareDimmer::baseTable() {
    // A known table comes first, because the display's own may already hold what apply() wrote.
    if (const GammaTables* known = baseTables_->find(displayID)) {
        return known;
    }
    const auto& displays = displays_;
    const std::uint32_t capacity = displays->gammaTableCapacity(displayID);
    if (capacity == 0) {
        return nullptr;
    }
    auto tables = displays->readGamma(displayID, capacity);
    if (!tables || tables->red.empty()) {
        return nullptr;
    }
    // Cuts the channels to one common length within the capacity; dimChannel keeps that length in
    // the tables it fills.
    const std::size_t samples = std::min<std::size_t>(
        {tables->red.size(), tables->green.size(), tables->blue.size(), capacity});
    if (samples == 0) {
        return nullptr;
    }
    tables->red.resize(samples);
    tables->green.resize(samples);
    tables->blue.resize(samples);
    return &baseTables_->remember(displayID, std::move(*tables));
}

bool SoftwareDimmer::canDim() const {
    return baseTables_->find(displayID) != nullptr || displays_->gammaTableCapacity(displayID) > 0;
}

void SoftwareDimmer::apply() {
    // Inactive and without a base table, there is nothing to put back.
    if (!isActive.get() && baseTables_->find(displayID) == nullptr) {
        return;
    }
    if (Store::displayKey(*displays_, displayID) != monitorKey_) {
        return;
    }
    const GammaTables* base = baseTable();
    if (base == nullptr) {
        return;
    }
    const auto& displays = displays_;
    // Writing the base table undoes earlier dimming.
    if (!isActive.get() || isNeutral(brightness.get(), contrast.get())) {
        displays->writeGamma(displayID, *base);
        return;
    }
    displays->writeGamma(displayID, dimmed(*base, brightness.get(), contrast.get()));
}

} // namespace glowmere
