/*
 * Records what the shown displays are set to as named scenes and puts those values back later.
 * Saving takes the features that are both selected and on offer, builds one record per display and
 * hands the whole list to store(), as renaming and removing do. Applying matches each record to a
 * connected display by its key; the built-in panel moves at once, while an external display whose
 * features are still loading keeps its values in pending_ until the load ends. Levels go through
 * the manager's transitions, and an input change is started last.
 */
#include "manager/SceneBook.h"

#include "ddc/MCCS.h"
#include "manager/DisplayManager.h"
#include "manager/Transitions.h"
#include "model/SceneEncoding.h"
#include "model/SceneStore.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere {

namespace {

using MCCS::brightnessCode;
constexpr std::uint8_t contrastCode = 0x12;
constexpr std::uint8_t inputCode = 0x60;
constexpr std::uint8_t volumeCode = 0x62;

// The VCP code behind a feature of the monitor itself; none for the others.
std::optional<std::uint8_t> vcpCode(SceneFeature feature) {
    // Callers dereference the result unchecked, which holds for the features in monitorFeatures; a
    // feature added there needs its case here.
    switch (feature) {
    case SceneFeature::brightness:
        return brightnessCode;
    case SceneFeature::contrast:
        return contrastCode;
    case SceneFeature::volume:
        return volumeCode;
    case SceneFeature::input:
        return inputCode;
    default:
        return std::nullopt;
    }
}

// The scene's value of a feature of the monitor itself.
template <typename Display> auto& vcpValue(Display& display, SceneFeature feature) {
    // Meant for the features in monitorFeatures alone: another one would fall to the default and
    // reach the brightness. Being a template, it gives a const reference for reading and a mutable
    // one for writing.
    switch (feature) {
    case SceneFeature::contrast:
        return display.contrast;
    case SceneFeature::volume:
        return display.volume;
    case SceneFeature::input:
        return display.input;
    default:
        return display.brightness;
    }
}

constexpr SceneFeature monitorFeatures[] = {SceneFeature::brightness, SceneFeature::contrast,
                                            SceneFeature::volume, SceneFeature::input};

// Compares with a record that has the same key and name and no values, so the check need not name
// the value fields one by one.
bool isEmpty(const SceneDisplay& display) {
    return display == SceneDisplay{display.key, display.name};
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

SceneBook::SceneBook(DisplayManager& manager)
    : scenes(Store::scenes(*manager.context().platform.defaults)), manager_(manager) {}

// For two spaces, "Movie night" and a tab, first is 2 and last is 12, so 11 characters are kept
// from position 2. A name of nothing but white space becomes empty, which nameProblem() then
// refuses.
std::string SceneBook::trimmedName(const std::string& name) {
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

std::optional<std::string> SceneBook::nameProblem(const std::string& trimmed) {
    if (trimmed.empty()) {
        return "A scene needs a name.";
    }
    // The length is counted in code points and not in bytes, so an accented letter that takes two
    // bytes in UTF-8 counts once. A name of 200 passes and one of 201 does not.
    const auto characters = codePoints(trimmed);
    if (characters.size() > maximumNameLength) {
        return fmt::format("A scene's name has at most {} characters.", maximumNameLength);
    }
    // Covers the control characters below 0x20, the range from 0x7F to 0x9F, and U+FFFD, the
    // replacement character that commonly stands where text could not be decoded.
    const bool control = std::ranges::any_of(
        characters, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD; });
    if (control) {
        return std::string("A scene's name cannot hold control characters.");
    }
    return std::nullopt;
}

std::vector<std::string> SceneBook::list() const {
    std::vector<std::string> names;
    for (const Scene& scene : scenes.get()) {
        names.push_back(scene.name);
    }
    return names;
}

// Gives back a copy, so the result stays valid when the list is changed or replaced afterwards.
// The comparison is exact, and the name is not trimmed here.
std::optional<Scene> SceneBook::find(const std::string& name) const {
    for (const Scene& scene : scenes.get()) {
        if (scene.name == name) {
            return scene;
        }
    }
    return std::nullopt;
}

std::vector<SceneBook::Offer> SceneBook::offers() const {
    std::vector<Offer> offers;
    for (const auto& display : manager_.externals.get()) {
        Offer offer{display->key, display->name, {}};
        for (const SceneFeature feature : monitorFeatures) {
            // A feature the monitor has but whose value is not known yet is left out, so what is
            // offered can grow while a display loads.
            const auto found = display->feature(*vcpCode(feature));
            if (found && found->current.get()) {
                offer.features.push_back(feature);
            }
        }
        // The software levels come from the display's dimmer and not from the monitor, so they are
        // offered even when the monitor reports no features.
        offer.features.push_back(SceneFeature::softwareBrightness);
        offer.features.push_back(SceneFeature::softwareContrast);
        offers.push_back(std::move(offer));
    }
    if (const auto& panel = manager_.builtIn.get()) {
        offers.push_back({Store::displayKey(*manager_.context().platform.displays, panel->id),
                          Localization::localized("Built-in Display"),
                          {SceneFeature::panelBrightness}});
    }
    return offers;
}

SceneBook::Selection SceneBook::everything() const {
    Selection selection;
    for (const Offer& offer : offers()) {
        // Displays that share a key are merged into one set, because the selection cannot tell
        // them apart.
        selection[offer.key].insert(offer.features.begin(), offer.features.end());
    }
    return selection;
}

SceneBook::SaveResult SceneBook::save(const std::string& name, const Selection& selection) {
    const std::string sceneName = trimmedName(name);
    if (nameProblem(sceneName)) {
        return SaveResult::invalidName;
    }
    Scene scene{sceneName, {}};
    for (const Offer& offer : offers()) {
        const auto chosen = selection.find(offer.key);
        if (chosen == selection.end()) {
            continue;
        }
        // The selection may have been made earlier or typed by hand, so a feature counts only if
        // the display offers it now as well.
        const auto wanted = [&](SceneFeature feature) {
            return chosen->second.contains(feature) &&
                   std::ranges::find(offer.features, feature) != offer.features.end();
        };
        SceneDisplay values{offer.key, offer.name};
        for (const auto& display : manager_.externals.get()) {
            if (display->key != offer.key) {
                continue;
            }
            // Two monitors may share a key (one model without serial
            // numbers) and not their features: the offer came from one of
            // them, the other may lack what it offered.
            for (const SceneFeature feature : monitorFeatures) {
                const auto found = display->feature(*vcpCode(feature));
                if (wanted(feature) && found) {
                    vcpValue(values, feature) = found->current.get();
                }
            }
            if (wanted(SceneFeature::softwareBrightness)) {
                values.softwareBrightness = display->dimmer.brightness.get();
            }
            if (wanted(SceneFeature::softwareContrast)) {
                values.softwareContrast = display->dimmer.contrast.get();
            }
        }
        if (const auto& panel = manager_.builtIn.get();
            panel && wanted(SceneFeature::panelBrightness)) {
            values.panelBrightness = panel->brightness.get();
        }
        // A display that was selected without a usable feature would leave a record with nothing
        // to apply, so it is dropped. If that leaves no record at all, nothing is stored.
        if (!isEmpty(values)) {
            scene.displays.push_back(std::move(values));
        }
    }
    if (scene.displays.empty()) {
        return SaveResult::nothingSelected;
    }
    // The change is made on a copy, so the observed list stays as it was on the early return
    // below.
    auto updated = scenes.get();
    const auto existing = std::ranges::find(updated, sceneName, &Scene::name);
    const bool replacing = existing != updated.end();
    // The limit concerns new names only: a full book can still replace a scene it has.
    if (!replacing && updated.size() >= Store::mostScenes) {
        return SaveResult::full;
    }
    if (replacing) {
        *existing = std::move(scene);
    } else {
        updated.push_back(std::move(scene));
    }
    store(std::move(updated));
    // Uses the flag and not the iterator, since the list it pointed into has been moved away by
    // store().
    Log::ui().notice("Scenes: {} \"{}\"", replacing ? "replaced" : "saved", sceneName);
    return replacing ? SaveResult::replaced : SaveResult::saved;
}

SceneBook::ApplyResult SceneBook::apply(const std::string& name) {
    const auto scene = find(name);
    if (!scene) {
        return {};
    }
    return apply(*scene);
}

SceneBook::ApplyResult SceneBook::apply(const Scene& scene) {
    const std::string& name = scene.name;
    Log::ui().notice("Scenes: applying \"{}\"", name);
    ApplyResult result{true, {}};
    const auto& panel = manager_.builtIn.get();
    for (const SceneDisplay& values : scene.displays) {
        // The panel's key is derived from its id for the comparison. If the panel is not there,
        // the record goes on to the search among the external displays and normally ends up as
        // missing.
        if (panel && values.panelBrightness &&
            Store::displayKey(*manager_.context().platform.displays, panel->id) == values.key) {
            manager_.transitions().move(panel, *values.panelBrightness, Transitions::Cause::scene);
            continue;
        }
        const auto& shown = manager_.externals.get();
        const auto display = std::ranges::find(shown, values.key, &ExternalDisplay::key);
        if (display == shown.end()) {
            result.missing.push_back(values.name);
            continue;
        }
        applyWhenLoaded(*display, values);
    }
    if (result.missing.empty()) {
        // Applying a scene with all its displays present also clears whatever error the manager's
        // line still showed.
        manager_.lastError = std::nullopt;
    } else {
        Log::ui().error("Scenes: \"{}\" skipped {}, not connected", name, joined(result.missing));
        manager_.lastError = Localization::localizedFormat(
            "Some displays of the scene are not connected: %1.", joined(result.missing));
    }
    return result;
}

// Builds a scene of the same shape as the given one, filled with present values, so the two can be
// compared or the result applied later to go back. Displays that are not connected are left out,
// and nothing is reported for them.
Scene SceneBook::valuesNow(const Scene& scene) const {
    Scene now{scene.name, {}};
    const auto& panel = manager_.builtIn.get();
    for (const SceneDisplay& values : scene.displays) {
        SceneDisplay current{values.key, values.name};
        if (panel && values.panelBrightness &&
            Store::displayKey(*manager_.context().platform.displays, panel->id) == values.key) {
            current.panelBrightness = panel->brightness.get();
            now.displays.push_back(std::move(current));
            continue;
        }
        const auto& shown = manager_.externals.get();
        const auto display = std::ranges::find(shown, values.key, &ExternalDisplay::key);
        if (display == shown.end()) {
            continue;
        }
        for (const SceneFeature feature : monitorFeatures) {
            const auto found = (*display)->feature(*vcpCode(feature));
            // Copies just the features the scene itself holds: for a scene with brightness alone,
            // the contrast stays absent here too.
            if (vcpValue(values, feature) && found) {
                vcpValue(current, feature) = found->current.get();
            }
        }
        if (values.softwareBrightness) {
            current.softwareBrightness = (*display)->dimmer.brightness.get();
        }
        if (values.softwareContrast) {
            current.softwareContrast = (*display)->dimmer.contrast.get();
        }
        now.displays.push_back(std::move(current));
    }
    return now;
}

SceneBook::EditResult SceneBook::rename(const std::string& name, const std::string& newName) {
    const std::string renamed = trimmedName(newName);
    if (nameProblem(renamed)) {
        return EditResult::invalidName;
    }
    auto updated = scenes.get();
    const auto scene = std::ranges::find(updated, name, &Scene::name);
    if (scene == updated.end()) {
        return EditResult::noSuchScene;
    }
    // A scene may take its own name again: renaming "Night" to " Night " trims to the same text
    // and is done, not refused as taken.
    if (renamed != name && std::ranges::find(updated, renamed, &Scene::name) != updated.end()) {
        return EditResult::nameTaken;
    }
    // Changed in place, so the scene keeps its position in the list.
    scene->name = renamed;
    store(std::move(updated));
    return EditResult::done;
}

SceneBook::EditResult SceneBook::remove(const std::string& name) {
    auto updated = scenes.get();
    if (std::erase_if(updated, [&](const Scene& scene) { return scene.name == name; }) == 0) {
        return EditResult::noSuchScene;
    }
    store(std::move(updated));
    return EditResult::done;
}

void SceneBook::applyWhenLoaded(const std::shared_ptr<ExternalDisplay>& display,
                                const SceneDisplay& values) {
    using LoadState = ExternalDisplay::LoadState;
    // Unavailable counts as finished too: applyTo() then skips the features the monitor lacks but
    // still sets the software levels.
    const auto loaded = [](LoadState state) {
        return state == LoadState::ready || state == LoadState::unavailable;
    };
    if (loaded(display->loadState.get())) {
        // Drops values of an earlier scene that were still waiting, so that they cannot overwrite
        // these later.
        pending_.erase(display->key);
        applyTo(display, values);
        return;
    }
    // The features are not known yet (the program has just started, or the
    // monitor came back): the values follow once the load is done. A later
    // scene replaces the one waiting.
    const std::weak_ptr<ExternalDisplay> weak = display;
    // The callback holds the display weakly, so a waiting scene does not keep a disconnected
    // monitor's model alive. The values are captured by copy, because the scene they came from may
    // be gone when the load ends.
    pending_[display->key] =
        display->loadState.subscribe([this, weak, values, loaded](LoadState state) {
            const auto model = weak.lock();
            if (!model || !loaded(state)) {
                return;
            }
            // Moving the subscription to a local keeps it alive until the callback returns.
            // Erasing it straight from the map could destroy the callback's captures while
            // applyTo() still reads values from them.
            auto finished = std::move(pending_[model->key]);
            pending_.erase(model->key);
            applyTo(model, values);
        });
}

void SceneBook::applyTo(const std::shared_ptr<ExternalDisplay>& display,
                        const SceneDisplay& values) {
    Transitions& transitions = manager_.transitions();
    constexpr auto cause = Transitions::Cause::scene;
    for (const SceneFeature feature :
         {SceneFeature::brightness, SceneFeature::contrast, SceneFeature::volume}) {
        const auto value = vcpValue(values, feature);
        const auto target = display->feature(*vcpCode(feature));
        // The stored value is capped at the monitor's present maximum: a saved 100 on a monitor
        // that now goes up to 80 is applied as 80. A feature missing from the scene or the monitor
        // is passed over.
        if (value && target) {
            transitions.move(display, target, std::min(*value, target->maximum.get()), cause);
        }
    }
    if (values.softwareBrightness) {
        transitions.move(display, display->dimmer.brightness, *values.softwareBrightness, cause);
    }
    if (values.softwareContrast) {
        transitions.move(display, display->dimmer.contrast, *values.softwareContrast, cause);
    }
    const auto input = display->feature(inputCode);
    // An input has no steps in between, so it does not go through the transitions. It is selected
    // only when it differs from the current one, and the work is spawned, so this method does not
    // wait for it.
    if (values.input && input && input->current.get() != values.input) {
        spawn(manager_.selectInput(*values.input, display));
    }
}

// Changes to the list go through here. The defaults are written first, so an observer told of the
// new list does not run ahead of the stored one.
void SceneBook::store(std::vector<Scene> updated) {
    Store::setScenes(*manager_.context().platform.defaults, updated);
    scenes = std::move(updated);
}

} // namespace glowmere
