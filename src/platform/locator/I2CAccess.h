#pragma once

#include "platform/seam/HostFacts.h"

#include <string>

namespace glowmere::I2CAccess {

// Why this user may or may not open an i2c-dev device, judged from its
// owner, group, mode and access list, the user's groups, the group file and
// the udev rules.
enum class Cause {
    open,         // it opens
    noModule,     // no device at all: i2c-dev is neither loaded nor built in
    noNode,       // the module is there, but the device is not
    noRule,       // root's alone: no udev rule gives it to the seat or a group
    noGroup,      // a rule names the i2c group, which does not exist
    notMember,    // the device's group is one the user is not listed in
    loginPending, // the user is listed in the group, but this login predates it
    notSeatUser,  // only the seat's user has it (uaccess): this user is not at the seat
    other,        // it fails for a reason outside these (busy, no such device, ...)
};

Cause cause(const I2CNodeFacts& node, const HostFacts& host);

// Whether the user may open the device (or did).
inline bool opens(Cause cause) {
    return cause == Cause::open;
}

// One sentence: what is wrong with /dev/i2c-N and the exact fix, e.g.
//   No access to /dev/i2c-5: it is root's alone (mode 0600) and no udev rule
//   gives it to the seat's user or the i2c group; install 60-glowmere-i2c.rules ...
// It names no user (commands say "$USER"), so a saved report of it names
// nobody.
std::string explain(Cause cause, const I2CNodeFacts& node);

} // namespace glowmere::I2CAccess
