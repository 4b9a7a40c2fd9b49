/*
 * Rebuilds the manager's picture of the displays from the platform's online list. One pass prunes
 * the remembered turned-off monitors, decides which models can be kept, looks up transports for
 * the rest, and publishes the built-in panel, the shown externals and the offline models. The
 * known pool carries models from one pass to the next, so a monitor can get its old model back.
 * The steps depend on their order: departures are found by comparing against the previous
 * externals, before the new list replaces them.
 */
#include "manager/DisplayManager.h"
#include "model/Store.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <set>

namespace glowmere {

namespace {

// Such a key doesn't single out one monitor, so refresh matches its record by id alone. A record
// with key "A-7" is found again under a new id, one with key "A-0" is not.
bool endsWithZeroSerial(const std::string& key) {
    return key.size() >= 2 && key.ends_with("-0");
}

template <typename Range> std::string joined(const Range& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

} // namespace

void DisplayManager::refresh() {
    const auto displays = context_.platform.displays;

    // The online list, the built-in panel first found in it, and every online key.
    const std::vector<DisplayID> online = displays->onlineDisplays();
    const auto isOnline = [&](DisplayID id) {
        return std::find(online.begin(), online.end(), id) != online.end();
    };
    const auto panel = std::find_if(online.begin(), online.end(),
                                    [&](DisplayID id) { return displays->isBuiltin(id); });
    // The panel's model is replaced just when its id changes, so a refresh without a change leaves
    // the current object in place.
    if (panel == online.end()) {
        if (builtIn.get()) {
            builtIn.set(nullptr);
        }
    } else if (!builtIn.get() || builtIn.get()->id != *panel) {
        builtIn.set(BuiltInDisplay::create(*panel));
    }
    std::set<std::string> onlineKeys;
    for (const DisplayID id : online) {
        onlineKeys.insert(Store::displayKey(*displays, id));
    }

    // A remembered monitor that is online again, under its id or (with a
    // serial number) under any id, is no longer turned off.
    std::vector<DisabledDisplay> remembered = disabled.get();
    std::erase_if(remembered, [&](const DisabledDisplay& record) {
        return isOnline(record.id) ||
               (!endsWithZeroSerial(record.key) && onlineKeys.contains(record.key));
    });
    disabled.set(remembered);

    std::vector<DisplayID> externalIDs;
    for (const DisplayID id : online) {
        if (!displays->isBuiltin(id)) {
            externalIDs.push_back(id);
        }
    }
    std::vector<DisplayID> disabledIDs;
    for (const DisabledDisplay& record : remembered) {
        disabledIDs.push_back(record.id);
    }

    // Models that still describe their id.
    std::map<DisplayID, std::shared_ptr<ExternalDisplay>> reusable;
    for (const auto& [id, model] : known.get()) {
        // An id that is offline has no current key to compare, so its model is kept. For an online
        // id a different key means the id now belongs to another monitor, and the old model must
        // not be reused.
        if (!isOnline(id) || model->key == Store::displayKey(*displays, id)) {
            reusable.emplace(id, model);
        }
    }

    // Transports only for ids without a model that has one.
    std::vector<DisplayID> needTransport;
    // Turned-off monitors are looked up too, since their input may have to be switched when they
    // come back.
    for (const auto& list : {externalIDs, disabledIDs}) {
        for (const DisplayID id : list) {
            const auto found = reusable.find(id);
            if ((found == reusable.end() || !found->second->worker) &&
                std::find(needTransport.begin(), needTransport.end(), id) == needTransport.end()) {
                needTransport.push_back(id);
            }
        }
    }
    // With nothing to match, the scan of the external services is skipped.
    const std::map<DisplayID, AVServiceLocator::Entry> matches =
        needTransport.empty()
            ? std::map<DisplayID, AVServiceLocator::Entry>{}
            : AVServiceLocator::match(
                  needTransport, AVServiceLocator::externalServices(context_.platform.registry),
                  *displays);

    // Monitors that left while shown, not turned off by us.
    std::map<DisplayID, WallTime> pulses = hotPlugPulses.get();
    bool pulsed = false;
    // externals still holds the previous refresh's list here. The time noted is what waitForInput
    // compares with its own start to grant a monitor that reconnects more time.
    for (const auto& model : externals.get()) {
        if (!isOnline(model->id) &&
            std::find(disabledIDs.begin(), disabledIDs.end(), model->id) == disabledIDs.end()) {
            pulses[model->id] = context_.clock.wallNow();
            pulsed = true;
        }
    }
    if (pulsed) {
        hotPlugPulses.set(std::move(pulses));
    }

    // Gives the model for an id, old or new. A model with a worker is kept, and so is one without
    // a worker when no transport was found; one without a worker is replaced once a match turns
    // up.
    const auto modelFor = [&](DisplayID id, std::optional<std::string> name) {
        const auto found = reusable.find(id);
        if (found != reusable.end() && !(!found->second->worker && matches.contains(id))) {
            return found->second;
        }
        const auto match = matches.find(id);
        auto model = ExternalDisplay::create(
            id,
            match == matches.end() ? std::nullopt
                                   : std::optional<AVServiceLocator::Entry>(match->second),
            std::move(name), context_);
        // Loading is spawned, so refresh goes on without waiting for the monitor's values.
        track(model->worker);
        spawn(model->load(false));
        return model;
    };

    std::vector<std::shared_ptr<ExternalDisplay>> shown;
    for (const DisplayID id : externalIDs) {
        shown.push_back(modelFor(id, std::nullopt));
    }
    externals.set(shown);
    std::map<DisplayID, std::shared_ptr<ExternalDisplay>> turnedOff;
    // A turned-off monitor gets the name stored in its record, while the shown ones above pass
    // none.
    for (const DisabledDisplay& record : remembered) {
        turnedOff.emplace(record.id, modelFor(record.id, record.name));
    }
    offline.set(turnedOff);

    // Starting from the old pool keeps the models of monitors that are gone from both lists, so
    // they can be reused if the same monitor returns under its id.
    auto pool = known.get();
    for (const auto& model : shown) {
        pool[model->id] = model;
    }
    for (const auto& [id, model] : turnedOff) {
        pool[id] = model;
    }
    known.set(std::move(pool));

    // Set on reused models as well, because one may just have moved between the two lists.
    // selectInput reads this flag to decide whether the output can be turned off.
    for (const auto& model : shown) {
        model->isOutputEnabled.set(true);
    }
    for (const auto& [id, model] : turnedOff) {
        model->isOutputEnabled.set(false);
    }

    std::vector<std::string> onlineText;
    std::vector<std::string> shownNames;
    std::vector<std::string> offNames;
    for (const DisplayID id : online) {
        onlineText.push_back(std::to_string(id));
    }
    for (const auto& model : shown) {
        shownNames.push_back(model->name);
    }
    for (const auto& [id, model] : turnedOff) {
        offNames.push_back(model->name);
    }
    Log::display().notice("Refresh: online {}, externals {}, output off {}, new DDC matches {}",
                          joined(onlineText), joined(shownNames), joined(offNames), matches.size());

    // Software dimming that is active on a shown display is applied again on each refresh; neutral
    // values would change nothing and are skipped.
    for (const auto& model : shown) {
        SoftwareDimmer& dimmer = model->dimmer;
        if (dimmer.isActive.get() &&
            !SoftwareDimmer::isNeutral(dimmer.brightness.get(), dimmer.contrast.get())) {
            dimmer.apply();
        }
    }
}

} // namespace glowmere
