/*
 * Flattens the manager's separate collections into one ordered list of rows, and limits the height
 * the list may take. Rows share ownership of the displays they carry.
 */
#include "ui/logic/popover/MenuList.h"

#include "manager/DisplayManager.h"

#include <algorithm>

namespace glowmere::ui::logic::MenuList {

std::vector<Row> rows(const DisplayManager& manager) {
    std::vector<Row> list;
    for (const DisabledDisplay& entry : manager.disabled.get()) {
        const auto& offline = manager.offline.get();
        const auto found = offline.find(entry.id);
        // The full card needs both an offline display under the entry's id and its worker;
        // otherwise just the remembered entry is listed.
        if (found != offline.end() && found->second->worker) {
            list.push_back({Kind::turnedOffExternal, found->second, entry});
        } else {
            list.push_back({Kind::turnedOff, nullptr, entry});
        }
    }
    for (const auto& display : manager.externals.get()) {
        list.push_back({Kind::external, display});
    }
    if (const auto& panel = manager.builtIn.get()) {
        list.push_back({Kind::builtIn, nullptr, std::nullopt, panel});
    }
    // The built-in panel does not count, so this text can follow its row.
    if (manager.externals.get().empty() && manager.disabled.get().empty()) {
        list.push_back({Kind::noMonitor});
    }
    return list;
}

double heightCap(double screenHeight) {
    // A height of 1080 gives 860; at 400 the 180 left over is raised to 240.
    return std::max(screenHeight - 220, 240.0);
}

double screenHeight(std::optional<double> statusItemScreen, std::optional<double> mainScreen) {
    return statusItemScreen.value_or(mainScreen.value_or(800));
}

} // namespace glowmere::ui::logic::MenuList
