/*
 * Judges each I2C device node twice: first from its owner, mode and access list without opening
 * it, then, if those allow it, by really opening it. describe() makes the first judgement and
 * leaves it in openError, which read() uses to decide whether tryOpening() may run. The identity
 * is passed in, so the permission verdict can be made for a user other than the process's own,
 * while the open itself goes through the given system.
 */
#include "platform/linux/diagnosis/I2CNodes.h"

#include "platform/linux/SysfsFiles.h"
#include "platform/linux/diagnosis/AccountFiles.h"
#include "platform/linux/i2c/I2CService.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace glowmere::linux_backend::I2CNodes {

namespace {

// The kernel's POSIX access list as an extended attribute: a version word,
// then entries of a tag, permissions and an id (little-endian).
constexpr std::uint32_t aclVersion = 2;
constexpr std::uint16_t aclUser = 0x02;
constexpr std::uint16_t aclMask = 0x10;
constexpr std::uint16_t readWrite = 06;
constexpr std::size_t aclEntrySize = 8;

// Works from the last byte down, so the result does not depend on the host's byte order: the bytes
// 02 00 00 00 give 2.
std::uint32_t littleEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

bool aclGrants(const std::filesystem::path& node, std::uint32_t uid) {
    std::array<std::uint8_t, 1024> buffer{};
    const ssize_t size =
        ::lgetxattr(node.c_str(), "system.posix_acl_access", buffer.data(), buffer.size());
    // A negative size means the attribute is missing, unreadable or larger than the buffer; each
    // counts as no grant.
    if (size < 4 || littleEndian(buffer.data(), 4) != aclVersion) {
        return false;
    }
    bool user = false;
    // Without a mask entry the user's entry stands unreduced.
    std::uint16_t mask = readWrite;
    // Entries follow the 4-byte version word, so 44 bytes hold five of them. A trailing piece
    // shorter than an entry is ignored.
    for (std::size_t at = 4; at + aclEntrySize <= static_cast<std::size_t>(size);
         at += aclEntrySize) {
        const auto tag = static_cast<std::uint16_t>(littleEndian(buffer.data() + at, 2));
        const auto permissions =
            static_cast<std::uint16_t>(littleEndian(buffer.data() + at + 2, 2));
        const std::uint32_t id = littleEndian(buffer.data() + at + 4, 4);
        if (tag == aclUser && id == uid) {
            user = (permissions & readWrite) == readWrite;
        } else if (tag == aclMask) {
            mask = permissions;
        }
    }
    // The mask limits what a named user's entry grants, so both need read and write. They are
    // combined after the loop, whichever entry came first.
    return user && (mask & readWrite) == readWrite;
}

// What open(2) would say for the identity, by the permission bits.
bool permitted(const I2CNodeFacts& node, const Identity& identity) {
    if (identity.uid == 0 || node.aclGrantsUser) {
        return true;
    }
    // The first class that fits decides, with no fall through to the next: with mode 0606 a group
    // member is refused although others may read and write.
    if (identity.uid == node.owner) {
        return (node.mode & 0600) == 0600;
    }
    const bool member = std::find(identity.groups.begin(), identity.groups.end(), node.group) !=
                        identity.groups.end();
    if (member) {
        return (node.mode & 0060) == 0060;
    }
    return (node.mode & 0006) == 0006;
}

std::set<unsigned> presentBuses(const std::filesystem::path& dev) {
    std::set<unsigned> buses;
    for (const std::string& name : Sysfs::list(dev).value_or(std::vector<std::string>{})) {
        if (const auto path = I2CDevicePath::fromBusName(name)) {
            buses.insert(path->bus());
        }
    }
    return buses;
}

// The DDC/CI slave's address, which a kernel driver (ddcci) may hold.
constexpr std::uint16_t ddcAddress = 0x37;

// Expects a node that describe() found openable. The system reports failures as negative errno
// values, so -13 from open is stored as 13. After a successful open there is no early return, so
// the descriptor reaches close().
void tryOpening(I2CNodeFacts& node, I2CSystem& system, const std::filesystem::path& root) {
    const auto path = I2CDevicePath::fromBusName("i2c-" + std::to_string(node.bus));
    const int fd = system.open(*path);
    if (fd < 0) {
        node.openError = -fd;
        return;
    }
    if (const long bits = system.functionality(fd); bits >= 0) {
        node.functions = static_cast<std::uint64_t>(bits);
    }
    // I2C_SLAVE answers EBUSY for an address a driver holds; asking changes
    // nothing on the bus.
    if (system.setChipAddress(fd, ddcAddress) == -EBUSY) {
        node.ddcAddressBound = true;
        node.ddcAddressDriver = boundDriver(root, *path, ddcAddress).value_or("");
    }
    static_cast<void>(system.close(fd));
}

} // namespace

Identity processIdentity() {
    Identity identity{static_cast<std::uint32_t>(::geteuid()), {}};
    // The first call only asks for the count. If the second returns a different number, the
    // supplementary groups are left out.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, groups.data()) == count) {
        identity.groups.assign(groups.begin(), groups.end());
    }
    // POSIX leaves open whether getgroups() includes the effective group. Adding it twice does no
    // harm, as the list is only searched.
    identity.groups.push_back(static_cast<std::uint32_t>(::getegid()));
    return identity;
}

I2CNodeFacts describe(const std::filesystem::path& root, unsigned bus, const Identity& identity,
                      const std::vector<AccountFiles::Group>& groupFile) {
    I2CNodeFacts node;
    node.bus = bus;
    const std::string name = "i2c-" + std::to_string(bus);
    node.adapterName =
        Sysfs::readText(root / "sys" / "class" / "i2c-dev" / name / "name").value_or("");
    const auto path = root / "dev" / name;
    struct stat status {};
    // Every failure of stat(), not just a missing file, is recorded as ENOENT.
    if (::stat(path.c_str(), &status) != 0) {
        node.exists = false;
        node.openError = ENOENT;
        return node;
    }
    node.owner = status.st_uid;
    node.group = status.st_gid;
    // Drops the file type bits and keeps the permission bits with setuid, setgid and sticky.
    node.mode = status.st_mode & 07777;
    const auto group = std::find_if(groupFile.begin(), groupFile.end(),
                                    [&](const auto& entry) { return entry.gid == node.group; });
    if (group != groupFile.end()) {
        node.groupName = group->name;
    }
    node.aclGrantsUser = aclGrants(path, identity.uid);
    node.openError = permitted(node, identity) ? 0 : EACCES;
    return node;
}

std::vector<I2CNodeFacts> read(const std::filesystem::path& root, const Identity& identity,
                               const std::vector<unsigned>& wanted, I2CSystem& system) {
    std::set<unsigned> buses = presentBuses(root / "dev");
    // The set merges buses found in both places and keeps them in ascending order. A wanted bus
    // without a device still gets an entry, marked as not existing.
    buses.insert(wanted.begin(), wanted.end());
    const auto groupFile = AccountFiles::groups(root);
    std::vector<I2CNodeFacts> nodes;
    for (const unsigned bus : buses) {
        I2CNodeFacts node = describe(root, bus, identity, groupFile);
        if (node.exists && node.openError == 0) {
            tryOpening(node, system, root);
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace glowmere::linux_backend::I2CNodes
