/*
 * Maps each interface group to its localized heading.
 */
#include "ddc/VCPInfo.h"

#include "runtime/Localization.h"

namespace glowmere {

std::string VCPInfo::title(Group group) {
    switch (group) {
    case Group::main:
        return Localization::localized("Main");
    case Group::picture:
        return Localization::localized("Picture");
    case Group::color:
        return Localization::localized("Color");
    case Group::audio:
        return Localization::localized("Audio");
    case Group::system:
        return Localization::localized("System");
    case Group::info:
        return Localization::localized("Info");
    case Group::vendor:
        return Localization::localized("Vendor specific");
    }
    // Reached only by a Group value that matches no enumerator, such as one from an unchecked
    // cast; the heading is then empty.
    return {};
}

} // namespace glowmere
