/*
 * Gathers what bears on a failed open of an I2C device, from the kernel's module state to the
 * account, groups and udev rules, and has it turned into one sentence for the user. The two
 * helpers fill parts of a HostFacts and take the root as a parameter, so they work on any folder
 * tree. The kernel release has to be read before the module state, because it names the folder
 * that is searched.
 */
#include "platform/linux/diagnosis/AccessProblem.h"

#include "platform/linux/SysfsFiles.h"
#include "platform/linux/diagnosis/AccountFiles.h"
#include "platform/linux/diagnosis/I2CNodes.h"
#include "platform/linux/diagnosis/UdevRules.h"
#include "platform/locator/I2CAccess.h"

#include <algorithm>
#include <cerrno>

namespace glowmere::linux_backend {

namespace {

constexpr std::size_t builtinListLimit = 1024 * 1024;

} // namespace

I2CDevModule i2cDevModule(const std::filesystem::path& root, const std::string& kernel) {
    if (!kernel.empty()) {
        const auto builtins = Sysfs::readFile(root / "lib" / "modules" / kernel / "modules.builtin",
                                              builtinListLimit);
        // The leading slash ties the match to a whole file name, as in
        // "kernel/drivers/i2c/i2c-dev.ko".
        if (builtins && std::string(builtins->begin(), builtins->end()).find("/i2c-dev.ko") !=
                            std::string::npos) {
            return I2CDevModule::builtIn;
        }
    }
    // The error_code overload makes exists() answer false instead of throwing when a path cannot
    // be examined.
    std::error_code ignored;
    if (std::filesystem::exists(root / "sys" / "module" / "i2c_dev", ignored) ||
        std::filesystem::exists(root / "sys" / "class" / "i2c-dev", ignored)) {
        return I2CDevModule::loaded;
    }
    return I2CDevModule::absent;
}

void readAccounts(const std::filesystem::path& root, const I2CNodes::Identity& identity,
                  HostFacts& facts) {
    facts.user.uid = identity.uid;
    facts.user.processGroups = identity.groups;
    const auto account = AccountFiles::account(root, identity.uid);
    if (account) {
        facts.user.name = account->name;
    }
    for (const auto& group : AccountFiles::groups(root)) {
        // The primary group is compared by id, since it counts even when the group's member list
        // leaves the user out. Without a passwd entry no group is listed, but the search for the
        // i2c group goes on.
        if (account && (group.gid == account->primaryGroup ||
                        std::find(group.members.begin(), group.members.end(), account->name) !=
                            group.members.end())) {
            facts.user.listedGroups.push_back(group.name);
        }
        if (group.name == "i2c") {
            facts.i2cGroup = group.gid;
        }
    }
}

std::string accessProblem(const std::filesystem::path& root, const I2CDevicePath& device,
                          int error) {
    HostFacts facts;
    facts.kernel = Sysfs::readText(root / "proc" / "sys" / "kernel" / "osrelease").value_or("");
    facts.module = i2cDevModule(root, facts.kernel);
    const I2CNodes::Identity identity = I2CNodes::processIdentity();
    readAccounts(root, identity, facts);
    const auto groups = AccountFiles::groups(root);
    facts.udev = UdevRules::read(root);
    I2CNodeFacts node = I2CNodes::describe(root, device.bus(), identity, groups);
    const bool denied = error == EACCES || error == EPERM;
    if (denied && !node.exists) {
        // The device vanished or sits outside this root: no cause to name.
        return "No access to " + device.text() + ": \"glowmere --diagnose\" tells why";
    }
    // The errno of the real open replaces the verdict that describe() drew from the permission
    // bits. A missing node with ENOENT keeps the facts as described.
    if (node.exists || error != ENOENT) {
        node.exists = true;
        node.openError = error;
    }
    return I2CAccess::explain(I2CAccess::cause(node, facts), node);
}

} // namespace glowmere::linux_backend
