#pragma once

#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/sim/Lab.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace glowmere::soak {

// What the lab's monitors saw on their I2C lines, gathered as the soak goes
// (a monitor's own record keeps only its latest transfers).
class BusTally {
public:
    // Of the monitors that speak DDC/CI.
    struct Counts {
        long requests = 0;       // gets and capabilities requests (each is sent twice)
        long sets = 0;           // VCP sets (each is sent twice)
        long replies = 0;        // replies read
        long lostReplies = 0;    // reads that failed though the request went out
        long staleTransfers = 0; // writes through a stale service handle
        long invalidReplies = 0; // garbage, wrong checksum, a reply for another code
        long nullReplies = 0;
        long unplugged = 0; // transfers while the monitor was unplugged
    };
    struct LastSet {
        std::uint16_t value;
        std::uint32_t status;
    };

    // Takes every monitor's transfers since the last call and clears them.
    void gather(sim::Lab& lab);

    // The last set of the code sent to the monitor, by its last transfer.
    std::optional<LastSet> lastSet(std::size_t monitor, std::uint8_t code) const;
    const Counts& counts() const { return counts_; }

private:
    Counts counts_;
    std::map<std::pair<std::size_t, std::uint8_t>, LastSet> lastSets_;
    // Per monitor, the last request written, to judge the reply read after
    // it, and whether the last transfer was that write.
    std::map<std::size_t, std::vector<std::uint8_t>> lastRequest_;
    std::map<std::size_t, bool> justWritten_;
};

// Which lab monitor each model talks to (the one that had its id and key
// when the model was first seen), and which model set each code of a
// monitor last. A model reused for a monitor that came back may hold values
// that another model of the same monitor has changed meanwhile: it is not
// loaded again until the popover reloads it. Holds the models weakly.
class ValueOwners {
public:
    void follow(const std::shared_ptr<ExternalDisplay>& model, sim::Lab& lab);
    void setBy(const std::shared_ptr<ExternalDisplay>& model, std::uint8_t code);
    // A new run of the program: every model loads its values afresh.
    void forgetSetters() { setters_.clear(); }

    std::optional<std::size_t> monitorOf(const ExternalDisplay& model) const;
    // Whether another model set the code of the monitor after this one.
    bool setByAnother(const ExternalDisplay& model, std::size_t monitor, std::uint8_t code) const;

private:
    struct Followed {
        std::weak_ptr<ExternalDisplay> model;
        std::optional<std::size_t> monitor;
    };
    std::map<const ExternalDisplay*, Followed> followed_;
    std::map<std::pair<std::size_t, std::uint8_t>, std::weak_ptr<ExternalDisplay>> setters_;
};

// Every value a ready model of the manager's lists holds is the one its
// monitor holds, unless the write that set it never reached the monitor or
// another model set it since. Holds whenever no DDC/CI work is under way:
// the lab's values change only by the program's writes.
std::optional<std::string> checkValuesAgree(const DisplayManager& manager, sim::Lab& lab,
                                            const BusTally& tally, const ValueOwners& owners);

// The gamma of the shown model's display is what its dimmer asks for: the
// dimmed base tables while it is active and not neutral, the identity
// otherwise.
std::optional<std::string> checkGammaOf(const ExternalDisplay& model, sim::Lab& lab,
                                        const GammaBaseTables& baseTables);

// Once everything has drained: shown models are online with their output on,
// remembered ones whose monitor is plugged in have it off, their values
// agree as above, and each shown display's gamma is what its dimmer asks
// for. The first disagreement, or nothing.
std::optional<std::string> checkModelsAgreeWithLab(const DisplayManager& manager, sim::Lab& lab,
                                                   const BusTally& tally, const ValueOwners& owners,
                                                   const GammaBaseTables& baseTables);

} // namespace glowmere::soak
