#pragma once

#include "model/GammaBaseTables.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/UserDefaults.h"
#include "runtime/Observable.h"

#include <memory>
#include <string>

namespace glowmere {

// Dims a display in software by scaling its gamma tables, for monitors or
// connections that do not answer DDC/CI. Its display model decides when it
// is active.
class SoftwareDimmer {
public:
    // Reads and writes the display's tables through the display services and
    // keeps its levels in the defaults.
    SoftwareDimmer(DisplayID displayID, std::string key,
                   std::shared_ptr<GammaBaseTables> baseTables,
                   std::shared_ptr<DisplayServices> displays,
                   std::shared_ptr<UserDefaults> defaults);
    SoftwareDimmer(const SoftwareDimmer&) = delete;
    SoftwareDimmer& operator=(const SoftwareDimmer&) = delete;

    const DisplayID displayID;
    const std::string key;
    // Fractions from 0 to 1; 1.0 and 0.5 leave the picture unchanged.
    Observable<double> brightness;
    Observable<double> contrast;
    Observable<bool> isActive;

    // Brings the display's tables in line with the dimmer's state.
    void apply();
    // Whether the display's gamma can be set at all: a base table is known or
    // the platform reports a table to write.
    bool canDim() const;

    // The tables dimmed from base by brightness and contrast.
    static GammaTables dimmed(const GammaTables& base, double brightness, double contrast);
    static bool isNeutral(double brightness, double contrast);

private:
    void persistAndApply();
    const GammaTables* baseTable();

    std::shared_ptr<GammaBaseTables> baseTables_;
    const std::shared_ptr<DisplayServices> displays_;
    const std::shared_ptr<UserDefaults> defaults_;
    // The display key of the monitor the display showed when the dimmer was
    // made. Once another monitor has the display id, its tables are left
    // alone: the model of that monitor dims it, or nobody does.
    const std::string monitorKey_;
    Subscription activeChanged_;
};

} // namespace glowmere
