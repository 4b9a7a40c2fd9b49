/*
 * Checks that the manager's lists of shown, turned-off and known displays agree with each other
 * and with the displays that were online. onlineOfRefreshLine recovers the online ids from a
 * refresh's log line, and checkAfterRefresh holds the lists against them before it ends in
 * checkLists. Between refreshes checkLists runs alone, because it needs no online list. The checks
 * change nothing and stop at the first broken rule, which they return as text.
 */
#include "SoakInvariants.h"

#include "platform/seam/Platform.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

namespace glowmere::soak {

namespace {

std::string describe(const ExternalDisplay& model) {
    return fmt::format("{} (id {}, key {})", model.name, model.id, model.key);
}

std::string idList(const std::vector<DisplayID>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

// Every model of the lists is known's model under its id, shown models have
// their output on and turned-off ones off, no id is listed twice, and no
// model is both shown and turned off.
std::optional<std::string> checkLists(const DisplayManager& manager) {
    const auto displays = manager.context().platform.displays;
    const auto& known = manager.known.get();
    std::set<DisplayID> shownIDs;
    for (const auto& model : manager.externals.get()) {
        if (!shownIDs.insert(model->id).second) {
            return "externals list id " + std::to_string(model->id) + " twice";
        }
        if (displays->isBuiltin(model->id)) {
            return "externals hold the built-in display id " + std::to_string(model->id);
        }
        if (manager.offline.get().contains(model->id)) {
            return "id " + std::to_string(model->id) + " is both in externals and in offline";
        }
        // Compares the pointers, so a second model object with the same id and key breaks the rule
        // as well.
        const auto found = known.find(model->id);
        if (found == known.end() || found->second != model) {
            return "shown model " + describe(*model) + " is not known's model for its id";
        }
        if (!model->isOutputEnabled.get()) {
            return "shown model " + describe(*model) + " has isOutputEnabled false";
        }
        if (auto broken = checkDimmerFollows(*model)) {
            return broken;
        }
    }
    // The map's key and the model's own id are stored separately, so they are compared before the
    // key is used to look into known.
    for (const auto& [id, model] : manager.offline.get()) {
        if (model->id != id) {
            return fmt::format("offline holds {} under id {}", describe(*model), id);
        }
        const auto found = known.find(id);
        if (found == known.end() || found->second != model) {
            return "turned-off model " + describe(*model) + " is not known's model for its id";
        }
        if (model->isOutputEnabled.get()) {
            return "turned-off model " + describe(*model) + " has isOutputEnabled true";
        }
        if (auto broken = checkDimmerFollows(*model)) {
            return broken;
        }
    }
    // known may also hold models that are neither shown nor turned off; for those only the id is
    // checked.
    for (const auto& [id, model] : known) {
        if (model->id != id) {
            return fmt::format("known holds {} under id {}", describe(*model), id);
        }
    }
    return std::nullopt;
}

} // namespace

// For "Refresh: online 1,2, externals ..." the text is cut down to "1,2" and gives {1, 2}. An
// empty list between the two markers gives an empty vector, which is not the same as nullopt: that
// means the line could not be read.
std::optional<std::vector<DisplayID>> onlineOfRefreshLine(std::string_view line) {
    constexpr std::string_view prefix = "Refresh: online ";
    if (!line.starts_with(prefix)) {
        return std::nullopt;
    }
    line.remove_prefix(prefix.size());
    const auto end = line.find(", externals ");
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // Cut before parsing, or the comma that opens ", externals " would be taken for a separator
    // between ids.
    line = line.substr(0, end);
    std::vector<DisplayID> ids;
    while (!line.empty()) {
        DisplayID id = 0;
        // from_chars stops at the first character that is not a digit and needs no terminating
        // null, so it can work on a view into the line. A missing number or one too large for
        // DisplayID makes the whole line unreadable.
        const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), id);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        ids.push_back(id);
        line.remove_prefix(static_cast<std::size_t>(next - line.data()));
        if (!line.empty()) {
            if (line.front() != ',') {
                return std::nullopt;
            }
            line.remove_prefix(1);
        }
    }
    return ids;
}

std::optional<std::string> checkAfterRefresh(const DisplayManager& manager,
                                             const std::vector<DisplayID>& online) {
    const auto displays = manager.context().platform.displays;
    const auto isOnline = [&](DisplayID id) {
        return std::find(online.begin(), online.end(), id) != online.end();
    };

    std::set<DisplayID> disabledIDs;
    for (const DisabledDisplay& record : manager.disabled.get()) {
        if (isOnline(record.id)) {
            return fmt::format("disabled holds {} (id {}) although the id is online ({})",
                               record.name, record.id, idList(online));
        }
        if (!disabledIDs.insert(record.id).second) {
            return fmt::format("disabled holds id {} twice", record.id);
        }
    }
    const auto& offline = manager.offline.get();
    // Equal sizes, no id twice in disabled and a model for each disabled id together prove that
    // both hold exactly the same ids. The size comparison is what catches a surplus model in
    // offline.
    if (offline.size() != manager.disabled.get().size()) {
        return fmt::format("offline has {} models for {} disabled entries", offline.size(),
                           manager.disabled.get().size());
    }
    for (const DisplayID id : disabledIDs) {
        if (!offline.contains(id)) {
            return fmt::format("offline has no model for the disabled id {}", id);
        }
    }

    std::vector<DisplayID> externalIDs;
    for (const DisplayID id : online) {
        if (!displays->isBuiltin(id)) {
            externalIDs.push_back(id);
        }
    }
    std::vector<DisplayID> shownIDs;
    for (const auto& model : manager.externals.get()) {
        shownIDs.push_back(model->id);
    }
    // Compares the order as well as the ids: with 1,5,3 online and 1 built in, externals must be
    // 5,3 and not 3,5.
    if (shownIDs != externalIDs) {
        return fmt::format("externals list ids {} for the online external ids {}", idList(shownIDs),
                           idList(externalIDs));
    }

    const auto panel = std::find_if(online.begin(), online.end(),
                                    [&](DisplayID id) { return displays->isBuiltin(id); });
    const auto& builtIn = manager.builtIn.get();
    // With no built-in display online, builtIn must be null; otherwise it must exist and carry the
    // id of the first built-in one in the online list.
    if (panel == online.end() ? builtIn != nullptr : (!builtIn || builtIn->id != *panel)) {
        return fmt::format("builtIn is {} with online {}",
                           builtIn ? std::to_string(builtIn->id) : "absent", idList(online));
    }
    // Runs last, so a mismatch with the online list is reported before a disagreement among the
    // lists.
    return checkLists(manager);
}

std::optional<std::string> checkBetweenRefreshes(const DisplayManager& manager) {
    return checkLists(manager);
}

std::optional<std::string> checkDimmerFollows(const ExternalDisplay& model) {
    if (model.dimmer.isActive.get() != model.usesSoftwareControls()) {
        // The message names the mode, load state and output because they help to tell which side
        // of the comparison is out of step. The load state is printed as its number.
        return fmt::format(
            "dimmer of {} is {} but usesSoftwareControls is {} (mode {}, load "
            "state {}, output {})",
            describe(model), model.dimmer.isActive.get() ? "active" : "inactive",
            model.usesSoftwareControls(), ControlModes::textValue(model.controlMode.get()),
            static_cast<int>(model.loadState.get()), model.isOutputEnabled.get() ? "on" : "off");
    }
    return std::nullopt;
}

} // namespace glowmere::soak
