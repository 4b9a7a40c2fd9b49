/*
 * Sorts the result of opening an i2c-dev node into one cause and turns that cause into a sentence
 * with a remedy. cause() tests the facts in a fixed order, from a missing node through the open's
 * errno to the group and then the udev rules, and the first match decides. explain() needs the
 * same node that was judged, since it prints that node's path, mode, group or errno. Neither one
 * touches the system: what they know comes in with their arguments.
 */
#include "platform/locator/I2CAccess.h"

#include <algorithm>
#include <cerrno>
#include <fmt/format.h>
#include <system_error>

namespace glowmere::I2CAccess {

namespace {

constexpr std::uint32_t groupReadWrite = 0060;
constexpr std::string_view ruleFile = "60-glowmere-i2c.rules";
constexpr std::string_view retrigger =
    "sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=i2c-dev";

std::string device(const I2CNodeFacts& node) {
    return fmt::format("/dev/i2c-{}", node.bus);
}

bool listedIn(const HostFacts& host, const std::string& group) {
    const auto& listed = host.user.listedGroups;
    return std::find(listed.begin(), listed.end(), group) != listed.end();
}

// Group 0 does not count as a grant, and both bits must be set: mode 0660 masks to 0060 and
// passes, while 0640 masks to 0040 and fails.
bool groupGrants(const I2CNodeFacts& node) {
    return node.group != 0 && (node.mode & groupReadWrite) == groupReadWrite;
}

} // namespace

Cause cause(const I2CNodeFacts& node, const HostFacts& host) {
    if (!node.exists) {
        return host.module == I2CDevModule::absent ? Cause::noModule : Cause::noNode;
    }
    if (node.openError == 0) {
        return Cause::open;
    }
    // Only a refusal for lack of permission goes on to the group and rule checks; an errno such as
    // EBUSY says nothing about access and is reported by its own message.
    if (node.openError != EACCES && node.openError != EPERM) {
        return Cause::other;
    }
    // The node's present group and mode come before the rules. If they grant access and the open
    // was still refused, a listed user must be in a login that lacks the group, and an unlisted
    // one is not a member.
    if (groupGrants(node)) {
        return listedIn(host, node.groupName) ? Cause::loginPending : Cause::notMember;
    }
    // Tested before the seat rules, so a host that has both kinds of rule but no i2c group gets
    // noGroup rather than notSeatUser.
    if (!host.udev.groupRules.empty() && !host.i2cGroup) {
        return Cause::noGroup;
    }
    if (!host.udev.seatRules.empty()) {
        return Cause::notSeatUser;
    }
    return Cause::noRule;
}

std::string explain(Cause cause, const I2CNodeFacts& node) {
    const std::string path = device(node);
    // There is no default label, so a compiler can warn about a new cause left without a sentence;
    // the return after the switch serves values outside the enumerators.
    switch (cause) {
    case Cause::open:
        return path + ": this user may open it";
    case Cause::noModule:
        return fmt::format(
            "No {}: the i2c-dev module is not loaded; run \"sudo modprobe i2c-dev\", "
            "and \"echo i2c-dev | sudo tee /etc/modules-load.d/i2c-dev.conf\" to "
            "load it at every boot",
            path);
    case Cause::noNode:
        return fmt::format("No {} although i2c-dev is loaded: udev has not made the device; run "
                           "\"{}\"",
                           path, retrigger);
    case Cause::noRule:
        return fmt::format("No access to {}: it is root's alone (mode {:04o}) and no udev rule "
                           "gives it to the seat's user or the i2c group; install {} in "
                           "/etc/udev/rules.d and run \"{}\"",
                           path, node.mode, ruleFile, retrigger);
    case Cause::noGroup:
        return fmt::format("No access to {}: the udev rule gives it to the i2c group, which does "
                           "not exist; run \"sudo groupadd --system i2c\", \"sudo usermod -aG i2c "
                           "$USER\" and \"{}\", then log out and back in",
                           path, retrigger);
    // Without a group name the sentence shows the number and the command falls back to i2c: a
    // nameless group 998 gives "the group 998" and "usermod -aG i2c".
    case Cause::notMember:
        return fmt::format(
            "No access to {}: it belongs to the group {}, which this user is not in; run "
            "\"sudo usermod -aG {} $USER\", then log out and back in",
            path, node.groupName.empty() ? std::to_string(node.group) : node.groupName,
            node.groupName.empty() ? "i2c" : node.groupName);
    case Cause::loginPending:
        return fmt::format("No access to {}: this user joined the group {} after this login; log "
                           "out and back in",
                           path, node.groupName);
    case Cause::notSeatUser:
        return fmt::format(
            "No access to {}: the udev rule gives it to the user at the seat, and "
            "the seat's access list does not name this user; at the seat, run \"{}\" "
            "(the rule may be newer than the device); in a remote or second login, "
            "run \"sudo groupadd --system i2c\" where the group is missing and "
            "\"sudo usermod -aG i2c $USER\", then log out and back in",
            path, retrigger);
    case Cause::other:
        return fmt::format("Cannot open {}: {}", path,
                           std::error_code(node.openError, std::generic_category()).message());
    }
    return path;
}

} // namespace glowmere::I2CAccess
