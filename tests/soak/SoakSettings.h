#pragma once

#include "manager/DisplayManager.h"
#include "platform/seam/UserDefaults.h"
#include "runtime/Observable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glowmere::soak {

// The per-monitor settings a model writes, one stored key each.
enum class Setting {
    controlMode,
    inputAliases,
    hiddenInputs,
    focusInput,
    macInput,
    customInputs,
    software,
};

// Follows every model of the run and remembers, per display key and
// setting, the value written last and by which model. Two models can share
// a key (a model kept for an old id, a monitor's twin without serial
// number); the settings file then holds the last write, even once its
// writer is gone. Changes are seen through the models' fields; an assignment
// of an unchanged value is reported by whoever made it (the soak's own
// operations). Holds the models weakly.
class SettingsWitness {
public:
    SettingsWitness() = default;
    SettingsWitness(const SettingsWitness&) = delete;
    SettingsWitness& operator=(const SettingsWitness&) = delete;

    // Starts following the model; nothing for a model already followed.
    void follow(const std::shared_ptr<ExternalDisplay>& model);
    void wrote(const std::shared_ptr<ExternalDisplay>& model, Setting setting);

    // Every followed model that is still alive.
    std::vector<std::shared_ptr<ExternalDisplay>> alive() const;
    // The same, each with the moment it was first seen, on the clock of
    // Write::at.
    std::vector<std::pair<std::shared_ptr<ExternalDisplay>, long>> aliveSince() const;
    std::vector<std::weak_ptr<ExternalDisplay>> everyModel() const;
    std::size_t followedCount() const { return followed_.size(); }

    struct Write {
        std::weak_ptr<ExternalDisplay> writer;
        std::string writerName;
        // The value as heldValue gives it.
        std::string value;
        // Counts follows and writes: which came first.
        long at;
    };
    const std::map<std::pair<std::string, Setting>, Write>& writes() const { return writes_; }

private:
    struct Followed {
        std::weak_ptr<ExternalDisplay> model;
        long since;
        std::vector<Subscription> subscriptions;
    };
    long sequence_ = 0;
    std::vector<Followed> followed_;
    std::map<const ExternalDisplay*, std::size_t> index_;
    std::map<std::pair<std::string, Setting>, Write> writes_;
};

// A model holds what it read when it was built: every setting of its key
// written before it was first seen, and not changed by the model since,
// has the value written. The first model that holds something else, or
// nothing.
std::optional<std::string> checkModelsHoldWhatTheyRead(const SettingsWitness& witness);

// The setting as the model holds it, in a form comparable with storedValue.
std::string heldValue(const ExternalDisplay& model, Setting setting);
// The setting of the key as a model built now would read it from the store.
std::string storedValue(const UserDefaults& store, const std::string& key, Setting setting);

// Compares a settings store opened afresh on the settings file with what the
// models wrote: every setting's last write, every setting nobody wrote with
// what each model alive holds, and the manager's disabled list. The first
// difference, or nothing.
std::optional<std::string> checkReopenedSettings(const UserDefaults& reopened,
                                                 const SettingsWitness& witness,
                                                 const DisplayManager& manager);

} // namespace glowmere::soak
