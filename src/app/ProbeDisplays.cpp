/*
 * Links displays and service entries in both directions: built-in displays are filtered out before
 * matching, and the reverse lookup walks the resulting map.
 */
#include "app/ProbeDisplays.h"

namespace glowmere::Probe {

std::map<DisplayID, AVServiceLocator::Entry>
pairDisplays(const DisplayServices& displays, const std::vector<AVServiceLocator::Entry>& entries) {
    std::vector<DisplayID> external;
    for (const DisplayID id : displays.onlineDisplays()) {
        if (!displays.isBuiltin(id)) {
            external.push_back(id);
        }
    }
    return AVServiceLocator::match(external, entries, displays);
}

std::optional<DisplayID> displayOf(const AVServiceLocator::Entry& entry,
                                   const std::map<DisplayID, AVServiceLocator::Entry>& pairs) {
    for (const auto& [id, paired] : pairs) {
        // Compares the service alone, not names or serials, so two monitors of the same model stay
        // apart.
        if (paired.service == entry.service) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace glowmere::Probe
