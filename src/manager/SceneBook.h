#pragma once

#include "model/ExternalDisplay.h"
#include "model/Scene.h"
#include "runtime/Observable.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace glowmere {

class DisplayManager;

// The user's scenes: saving the current values of the shown displays under a
// name, applying a scene through the models (so writes are paced and
// coalesced as usual, inputs chosen through the manager) and over the
// transition time (Transitions), renaming and deleting. Every change is stored at once under
// "scenes". Main thread only.
class SceneBook {
public:
    // Per display key, the features to record.
    using Selection = std::map<std::string, std::set<SceneFeature>>;

    // What one shown display can give a scene now.
    struct Offer {
        std::string key;
        std::string name;
        std::vector<SceneFeature> features;
    };

    // full: the book holds the most scenes it stores (Store::mostScenes) and
    // the name is a new one.
    enum class SaveResult { saved, replaced, invalidName, nothingSelected, full };
    enum class EditResult { done, noSuchScene, invalidName, nameTaken };

    struct ApplyResult {
        bool found = false;
        // The names of the scene's displays that are not connected, which
        // were skipped.
        std::vector<std::string> missing;
    };

    explicit SceneBook(DisplayManager& manager);
    SceneBook(const SceneBook&) = delete;
    SceneBook& operator=(const SceneBook&) = delete;

    // The scenes in the order they were first saved.
    Observable<std::vector<Scene>> scenes;

    std::vector<std::string> list() const;
    std::optional<Scene> find(const std::string& name) const;

    // The displays shown now with the features each one has a value for.
    std::vector<Offer> offers() const;
    // Everything the displays offer.
    Selection everything() const;

    // Records the selected values of the shown displays under the name
    // (trimmed); a scene of that name is replaced in its place.
    SaveResult save(const std::string& name, const Selection& selection);
    // Applies the scene. A display of the scene that is not connected is
    // skipped and named in the manager's error line.
    ApplyResult apply(const std::string& name);
    // Applies a scene's values the same way, stored or not.
    ApplyResult apply(const Scene& scene);
    // What the scene's displays that are connected have now of the values
    // the scene holds: what applying it would change.
    Scene valuesNow(const Scene& scene) const;
    EditResult rename(const std::string& name, const std::string& newName);
    EditResult remove(const std::string& name);

    // The name as it is stored: without surrounding white space.
    static std::string trimmedName(const std::string& name);
    // Why a (trimmed) name cannot be a scene's, as a sentence: empty, longer
    // than maximumNameLength characters, or holding a control character.
    static std::optional<std::string> nameProblem(const std::string& trimmed);
    static constexpr std::size_t maximumNameLength = 200;

private:
    void store(std::vector<Scene> updated);
    void applyWhenLoaded(const std::shared_ptr<ExternalDisplay>& display,
                         const SceneDisplay& values);
    void applyTo(const std::shared_ptr<ExternalDisplay>& display, const SceneDisplay& values);

    DisplayManager& manager_;
    // Per display key, the values waiting for the display's load.
    std::map<std::string, Subscription> pending_;
};

} // namespace glowmere
