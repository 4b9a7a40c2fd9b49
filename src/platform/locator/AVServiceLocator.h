// The AV service locator and what rests on the host's slots: the walk of the
// registry that lists external AV services and pairs them with display ids,
// the optional host functions a backend fills (PrivateAPI), the node names
// and properties that backends present, the DDC/CI wire constants, the
// output toggler and the built-in panel. These use only the seam, the log
// and runtime/; a backend fills PrivateAPI's slots and presents its registry
// in the form RegistryNodes describes.

#pragma once

#include "platform/seam/AVService.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/Registry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::AVServiceLocator {

// An AV service of an external connection with what the registry says about
// the monitor behind it.
struct Entry {
    std::shared_ptr<AVService> service;
    std::optional<std::string> edidUUID;
    std::optional<std::uint32_t> serial;
    std::optional<std::string> productName;
};

// The external AV services in the registry's walk order; empty when there are
// none, the registry cannot be walked or there is no registry (null).
std::vector<Entry> externalServices(const std::shared_ptr<const Registry>& registry);

// Pairs display ids (in order of preference) with entries, each entry used at
// most once, by the numbers the display services give each id.
std::map<DisplayID, Entry> match(const std::vector<DisplayID>& displays,
                                 const std::vector<Entry>& entries,
                                 const DisplayServices& services);

} // namespace glowmere::AVServiceLocator
