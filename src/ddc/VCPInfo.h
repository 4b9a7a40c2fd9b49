#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace glowmere {

// What the program knows about one VCP code: how it is named, how its control
// behaves, where the interface files it and what its values are called.
struct VCPInfo {
    enum class Kind {
        continuous, // a level from 0 to the monitor's maximum
        choice,     // one of a set of values
        action,     // a command, performed by writing actionValue
        readOnly,   // shown, never written
    };

    // Sections of the interface, in the order they are shown.
    enum class Group : int {
        main = 0,
        picture = 1,
        color = 2,
        audio = 3,
        system = 4,
        info = 5,
        vendor = 6,
    };

    static constexpr std::array<Group, 7> allGroups{Group::main,  Group::picture, Group::color,
                                                    Group::audio, Group::system,  Group::info,
                                                    Group::vendor};

    static constexpr int rawValue(Group group) { return static_cast<int>(group); }
    // The group with this raw value; none outside 0 to 6.
    static constexpr std::optional<Group> groupFromRaw(int raw) {
        if (raw < rawValue(Group::main) || raw > rawValue(Group::vendor)) {
            return std::nullopt;
        }
        return static_cast<Group>(raw);
    }
    // The group's heading, localized.
    static std::string title(Group group);

    std::string name;
    Kind kind = Kind::continuous;
    Group group = Group::vendor;
    std::map<std::uint16_t, std::string> valueNames;
    std::uint16_t actionValue = 1;
    // The catalogue's name in English whatever the user's language: what the
    // command line's and the bus's feature words are read against. Empty
    // for a code the catalogue lacks.
    std::string englishName{};

    bool operator==(const VCPInfo&) const = default;
};

} // namespace glowmere
