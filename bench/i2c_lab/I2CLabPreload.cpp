// An i2c-dev stand-in for a whole process, loaded with LD_PRELOAD: the
// process's /dev/i2c-N descriptors reach the lab's monitors that
// i2c_lab_server holds, and the paths a DDC/CI program looks the kernel's
// devices up by lead into the tree the server laid out, so that ddcutil and
// the program's Linux backend find, open and talk to the same monitors.
//   GLOWMERE_I2C_LAB_SOCKET  the server's socket
//   GLOWMERE_I2C_LAB_ROOT    the folder standing for "/" below the paths
//                            /sys/class/drm, /sys/bus/i2c, /sys/class/i2c-dev,
//                            /sys/class/i2c-adapter and /dev/i2c-N
// "/dev" lists the tree's i2c-N entries after its own. Every other path and
// descriptor goes to the C library untouched.

#include "I2CLabProtocol.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using glowmere::i2c_lab::Operation;
using glowmere::i2c_lab::Reply;
using glowmere::i2c_lab::Request;

// RTLD_NEXT makes dlsym look past this library in the load order, so a hook gets the definition it
// hides and not itself. Calling the plain name inside a hook would enter the hook again.
template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The C library's own function of the name, looked up once.
#define GLOWMERE_NEXT(name) static const auto real_##name = next<decltype(&::name)>(#name)

// The environment is read on the first call and the pointer kept, so a later change of the
// variable has no effect. Null, when the variable is unset, turns off the redirection, the bus
// devices and the additions to "/dev".
const char* labRoot() {
    static const char* root = std::getenv("GLOWMERE_I2C_LAB_ROOT");
    return root;
}

// The last prefix ends in '-' because a bus number follows it directly. The other four name
// folders and have to match up to the end of a path component.
constexpr std::array<std::string_view, 5> emulatedPrefixes = {
    "/sys/class/drm", "/sys/bus/i2c", "/sys/class/i2c-dev", "/sys/class/i2c-adapter", "/dev/i2c-"};

// Relative paths are turned down along with null, so the folder argument of the *at functions
// keeps its meaning for them.
bool isEmulated(const char* path) {
    if (path == nullptr || labRoot() == nullptr || path[0] != '/') {
        return false;
    }
    const std::string_view text(path);
    for (const std::string_view prefix : emulatedPrefixes) {
        // "/sys/bus/i2c" and "/sys/bus/i2c/devices" match, while "/sys/bus/i2cfoo" does not, since
        // 'f' follows the prefix. The size is compared before the character after the prefix is
        // looked at, which keeps that index inside the text.
        if (text.starts_with(prefix) &&
            (prefix.ends_with('-') || text.size() == prefix.size() || text[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

// The path itself, or its place in the lab's tree (kept per thread until the
// thread's next redirected call).
const char* redirected(const char* path) {
    // The caller's own pointer comes back here, null included, so the C library reports a bad path
    // in its usual way.
    if (!isEmulated(path)) {
        return path;
    }
    // The returned pointer has to outlive this call, so the string is static, and being per thread
    // it needs no lock. With the root "/tmp/lab", "/dev/i2c-10" becomes "/tmp/lab/dev/i2c-10".
    thread_local std::string moved;
    moved = std::string(labRoot()) + path;
    return moved.c_str();
}

// The N of "/dev/i2c-N"; -1 for any other path.
long busOfDevice(const char* path) {
    constexpr std::string_view prefix = "/dev/i2c-";
    if (path == nullptr || labRoot() == nullptr) {
        return -1;
    }
    const std::string_view text(path);
    // At least one and at most six digits may follow the prefix, so the largest bus is 999999 and
    // the sum below cannot overflow a long.
    if (!text.starts_with(prefix) || text.size() == prefix.size() ||
        text.size() > prefix.size() + 6) {
        return -1;
    }
    long bus = 0;
    for (const char digit : text.substr(prefix.size())) {
        if (digit < '0' || digit > '9') {
            return -1;
        }
        // For "10" the value goes 0, 1, 10. A character that is no digit, as in "/dev/i2c-10/",
        // has already ended the loop with -1.
        bus = bus * 10 + (digit - '0');
    }
    return bus;
}

// The open bus descriptors, each a connection to the server, and the bus
// each stands for.
constexpr int descriptorLimit = 65536;
// Indexed by descriptor number. openBus sets a flag once the server has accepted the bus, and
// close clears it; the hooks for ioctl, read and write go by it.
std::array<std::atomic<bool>, descriptorLimit> busDescriptors{};
// Plain integers suffice: openBus writes the entry before the release store of the flag, and isBus
// reads the flag with acquire, so whoever sees the flag also sees the bus.
std::array<std::uint32_t, descriptorLimit> busOf{};

// The range check comes first because callers pass whatever descriptor the program gave them, such
// as -1 from a failed open.
bool isBus(int fd) {
    return fd >= 0 && fd < descriptorLimit && busDescriptors[fd].load(std::memory_order_acquire);
}

// One request and its reply: the result, or -EIO when the server is gone.
std::int64_t ask(int fd, Operation operation, std::uint16_t chip, const void* bytes,
                 std::uint32_t length, void* answer = nullptr) {
    // The C library's send and recv are used directly, so the exchange does not pass through the
    // read and write hooks, which call this function themselves.
    GLOWMERE_NEXT(send);
    GLOWMERE_NEXT(recv);
    // A longer transfer is refused before anything is sent, so the connection stays in step: no
    // reply is left waiting for the next request.
    if (length > glowmere::i2c_lab::maximumBytes) {
        return -EINVAL;
    }
    std::array<std::uint8_t, sizeof(Request) + glowmere::i2c_lab::maximumBytes> packet{};
    const Request request{operation, 0, chip, busOf[fd], length};
    std::memcpy(packet.data(), &request, sizeof request);
    if (bytes != nullptr && length > 0) {
        std::memcpy(packet.data() + sizeof request, bytes, length);
    }
    // For a read, length is the number of bytes wanted and bytes is null, so the header travels
    // alone. A write of 7 bytes sends the 12 header bytes and those 7 in one packet.
    const std::size_t sent = sizeof request + (bytes != nullptr ? length : 0);
    // MSG_NOSIGNAL turns a vanished server into an error return; without it SIGPIPE could end the
    // host process.
    if (real_send(fd, packet.data(), sent, MSG_NOSIGNAL) != static_cast<ssize_t>(sent)) {
        return -EIO;
    }
    const ssize_t got = real_recv(fd, packet.data(), packet.size(), 0);
    if (got < static_cast<ssize_t>(sizeof(Reply))) {
        return -EIO;
    }
    Reply reply;
    std::memcpy(&reply, packet.data(), sizeof reply);
    if (answer != nullptr && reply.result >= 0) {
        // The copy is held to the smallest of what the server declares, what the caller's buffer
        // takes and what arrived. A reply declaring 128 bytes to a caller who asked for 64 fills
        // just 64.
        const std::size_t copied =
            std::min<std::size_t>({std::size_t{reply.length}, std::size_t{length},
                                   static_cast<std::size_t>(got) - sizeof reply});
        std::memcpy(answer, packet.data() + sizeof reply, copied);
    }
    return reply.result;
}

// Turns the protocol's negative errno into the C convention: -EIO becomes a return of -1 with
// errno set to EIO. Zero and positive results pass through and leave errno alone.
template <typename Result> Result failWith(std::int64_t result) {
    if (result < 0) {
        errno = static_cast<int>(-result);
        return -1;
    }
    return static_cast<Result>(result);
}

// A connection to the server for the bus, as the descriptor of its device.
int openBus(long bus) {
    GLOWMERE_NEXT(socket);
    GLOWMERE_NEXT(connect);
    GLOWMERE_NEXT(close);
    const char* socketPath = std::getenv("GLOWMERE_I2C_LAB_SOCKET");
    // A length equal to the size of sun_path is refused too, because the strcpy below also writes
    // the terminating zero.
    if (socketPath == nullptr || std::strlen(socketPath) >= sizeof(sockaddr_un::sun_path)) {
        errno = ENOENT;
        return -1;
    }
    // SOCK_SEQPACKET keeps packet borders, so one recv on either side takes exactly one message
    // and no framing is needed.
    const int fd = real_socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath);
    // The tables hold descriptorLimit entries, so a descriptor beyond them cannot be tracked and
    // is given up like a failed connection.
    if (fd >= descriptorLimit ||
        real_connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // errno is set after the close, which may change it.
        real_close(fd);
        errno = EIO;
        return -1;
    }
    // Must come before the request below, since ask takes the bus number from this table.
    busOf[fd] = static_cast<std::uint32_t>(bus);
    const std::int64_t opened = ask(fd, Operation::open, 0, nullptr, 0);
    if (opened < 0) {
        real_close(fd);
        errno = static_cast<int>(-opened);
        return -1;
    }
    // The flag goes up last. Until then the other hooks treat the number as an ordinary
    // descriptor, so a bus the server refused never shows as one.
    busDescriptors[fd].store(true, std::memory_order_release);
    return fd;
}

// I2C_RDWR: each message on its own, in order.
int transfer(int fd, const i2c_rdwr_ioctl_data* data) {
    if (data == nullptr || data->nmsgs > I2C_RDWR_IOCTL_MAX_MSGS) {
        errno = EINVAL;
        return -1;
    }
    // The first failing message ends the call with its error, although the messages before it have
    // already reached the server. On success the caller gets the number of messages, not of bytes,
    // as from the kernel's I2C_RDWR.
    for (std::uint32_t i = 0; i < data->nmsgs; ++i) {
        const i2c_msg& message = data->msgs[i];
        const bool read = (message.flags & I2C_M_RD) != 0;
        const std::int64_t result =
            read ? ask(fd, Operation::readFrom, message.addr, nullptr, message.len, message.buf)
                 : ask(fd, Operation::writeTo, message.addr, message.buf, message.len);
        if (result < 0) {
            return failWith<int>(result);
        }
    }
    return static_cast<int>(data->nmsgs);
}

// Directory streams of "/dev" and the tree's i2c-N names they still owe.
std::mutex listingMutex;
// Guarded by listingMutex. A stream has an entry from opendir until closedir, and names are taken
// off the back of its list as readdir hands them out.
std::vector<std::pair<DIR*, std::vector<std::string>>> devListings;

// "/dev" itself lies outside the emulated prefixes, so the program reads the real folder and these
// two spellings get the lab's names added.
bool isDevFolder(const char* path) {
    return path != nullptr && labRoot() != nullptr &&
           (std::strcmp(path, "/dev") == 0 || std::strcmp(path, "/dev/") == 0);
}

// Reads the tree through the C library's own functions, past the hooks below. A tree without a
// "dev" folder gives an empty list, and "/dev" then lists as usual.
std::vector<std::string> labDevices() {
    GLOWMERE_NEXT(opendir);
    GLOWMERE_NEXT(readdir64);
    GLOWMERE_NEXT(closedir);
    std::vector<std::string> names;
    DIR* folder = real_opendir((std::string(labRoot()) + "/dev").c_str());
    if (folder == nullptr) {
        return names;
    }
    while (const dirent64* entry = real_readdir64(folder)) {
        if (std::string_view(entry->d_name).starts_with("i2c-")) {
            names.emplace_back(entry->d_name);
        }
    }
    real_closedir(folder);
    return names;
}

// The next name the listing owes after the folder's own, or null.
template <typename Entry> Entry* owedEntry(DIR* folder) {
    const std::lock_guard lock(listingMutex);
    for (auto& [stream, names] : devListings) {
        if (stream != folder || names.empty()) {
            continue;
        }
        // readdir's caller does not free the entry, so it lives in thread storage and holds until
        // the thread's next owed entry of the same type.
        thread_local Entry entry;
        entry = Entry{};
        entry.d_type = DT_CHR;
        entry.d_reclen = sizeof entry;
        std::snprintf(entry.d_name, sizeof entry.d_name, "%s", names.back().c_str());
        names.pop_back();
        return &entry;
    }
    return nullptr;
}

} // namespace

extern "C" {

// The mode argument of an open that creates a file; 0 for the others.
#define GLOWMERE_MODE(flags)                                                                       \
    mode_t mode = 0;                                                                               \
    if (((flags) & (O_CREAT | O_TMPFILE)) != 0) {                                                  \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        mode = va_arg(arguments, mode_t);                                                          \
        va_end(arguments);                                                                         \
    }

// The device check goes first: a bus becomes a socket to the server and the flags play no part,
// while other paths open with the flags and mode given.
int open(const char* path, int flags, ...) {
    GLOWMERE_NEXT(open);
    GLOWMERE_MODE(flags);
    const long bus = busOfDevice(path);
    return bus >= 0 ? openBus(bus) : real_open(redirected(path), flags, mode);
}

int open64(const char* path, int flags, ...) {
    GLOWMERE_NEXT(open64);
    GLOWMERE_MODE(flags);
    const long bus = busOfDevice(path);
    return bus >= 0 ? openBus(bus) : real_open64(redirected(path), flags, mode);
}

// glibc's fortified headers call this form for an open without a mode, so without it such programs
// would pass by the hook.
int __open_2(const char* path, int flags) {
    return open(path, flags);
}

int __open64_2(const char* path, int flags) {
    return open64(path, flags);
}

// An absolute path makes the folder argument irrelevant, so a device path leads to its bus
// whatever folder is passed.
int openat(int folder, const char* path, int flags, ...) {
    GLOWMERE_NEXT(openat);
    GLOWMERE_MODE(flags);
    const long bus = busOfDevice(path);
    return bus >= 0 ? openBus(bus) : real_openat(folder, redirected(path), flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    GLOWMERE_NEXT(openat64);
    GLOWMERE_MODE(flags);
    const long bus = busOfDevice(path);
    return bus >= 0 ? openBus(bus) : real_openat64(folder, redirected(path), flags, mode);
}

int __openat_2(int folder, const char* path, int flags) {
    return openat(folder, path, flags);
}

int __openat64_2(int folder, const char* path, int flags) {
    return openat64(folder, path, flags);
}

// The functions whose path argument leads into the lab's tree.
#define GLOWMERE_REDIRECTED(Result, name, parameters, ...)                                         \
    Result name parameters {                                                                       \
        GLOWMERE_NEXT(name);                                                                       \
        return real_##name(__VA_ARGS__);                                                           \
    }

// These functions act on the files of the tree and do not contact the server. A stat of
// "/dev/i2c-10" therefore describes the plain file laid out there, while opening that path through
// open gives the bus.
GLOWMERE_REDIRECTED(FILE*, fopen, (const char* path, const char* mode), redirected(path), mode)
GLOWMERE_REDIRECTED(FILE*, fopen64, (const char* path, const char* mode), redirected(path), mode)
GLOWMERE_REDIRECTED(int, stat, (const char* path, struct stat* facts), redirected(path), facts)
GLOWMERE_REDIRECTED(int, stat64, (const char* path, struct stat64* facts), redirected(path), facts)
GLOWMERE_REDIRECTED(int, lstat, (const char* path, struct stat* facts), redirected(path), facts)
GLOWMERE_REDIRECTED(int, lstat64, (const char* path, struct stat64* facts), redirected(path), facts)
GLOWMERE_REDIRECTED(int, fstatat, (int folder, const char* path, struct stat* facts, int flags),
                    folder, redirected(path), facts, flags)
GLOWMERE_REDIRECTED(int, fstatat64, (int folder, const char* path, struct stat64* facts, int flags),
                    folder, redirected(path), facts, flags)
GLOWMERE_REDIRECTED(int, statx,
                    (int folder, const char* path, int flags, unsigned int mask,
                     struct statx* facts),
                    folder, redirected(path), flags, mask, facts)
GLOWMERE_REDIRECTED(int, access, (const char* path, int mode), redirected(path), mode)
GLOWMERE_REDIRECTED(int, faccessat, (int folder, const char* path, int mode, int flags), folder,
                    redirected(path), mode, flags)
GLOWMERE_REDIRECTED(ssize_t, readlink, (const char* path, char* buffer, size_t size),
                    redirected(path), buffer, size)
GLOWMERE_REDIRECTED(ssize_t, readlinkat, (int folder, const char* path, char* buffer, size_t size),
                    folder, redirected(path), buffer, size)
GLOWMERE_REDIRECTED(char*, realpath, (const char* path, char* resolved), redirected(path), resolved)

DIR* opendir(const char* path) {
    GLOWMERE_NEXT(opendir);
    DIR* folder = real_opendir(redirected(path));
    if (folder != nullptr && isDevFolder(path)) {
        // The names are gathered before the lock is taken, so other threads' listings do not wait
        // for the folder to be read.
        auto names = labDevices();
        const std::lock_guard lock(listingMutex);
        devListings.emplace_back(folder, std::move(names));
    }
    return folder;
}

dirent* readdir(DIR* folder) {
    GLOWMERE_NEXT(readdir);
    // The folder's own entries come first; its end, a null, is where the owed names start. For a
    // stream without owed names that null goes on to the caller.
    if (dirent* entry = real_readdir(folder)) {
        return entry;
    }
    return owedEntry<dirent>(folder);
}

dirent64* readdir64(DIR* folder) {
    GLOWMERE_NEXT(readdir64);
    if (dirent64* entry = real_readdir64(folder)) {
        return entry;
    }
    return owedEntry<dirent64>(folder);
}

int closedir(DIR* folder) {
    GLOWMERE_NEXT(closedir);
    {
        // The entry goes before the stream is closed. Afterwards another thread's opendir could
        // get the same address, and its fresh names would be erased here.
        const std::lock_guard lock(listingMutex);
        std::erase_if(devListings,
                      [folder](const auto& listing) { return listing.first == folder; });
    }
    return real_closedir(folder);
}

int ioctl(int fd, unsigned long request, ...) {
    GLOWMERE_NEXT(ioctl);
    va_list arguments;
    va_start(arguments, request);
    // The argument is fetched as a pointer whatever the request is, and handed on unchanged for
    // descriptors that are no bus.
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (!isBus(fd)) {
        return real_ioctl(fd, request, argument);
    }
    switch (request) {
    case I2C_SLAVE:
    case I2C_SLAVE_FORCE:
        // The kernel interface passes the chip address as the argument's value, not as a pointer
        // to it, hence the cast back to an integer.
        return failWith<int>(ask(
            fd, request == I2C_SLAVE ? Operation::chip : Operation::force,
            static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(argument)), nullptr, 0));
    case I2C_FUNCS: {
        const std::int64_t bits = ask(fd, Operation::funcs, 0, nullptr, 0);
        if (bits < 0) {
            return failWith<int>(bits);
        }
        *static_cast<unsigned long*>(argument) = static_cast<unsigned long>(bits);
        return 0;
    }
    case I2C_RDWR:
        return transfer(fd, static_cast<const i2c_rdwr_ioctl_data*>(argument));
    default:
        // The answer drivers give to a request they do not know.
        errno = ENOTTY;
        return -1;
    }
}

ssize_t read(int fd, void* buffer, size_t size) {
    GLOWMERE_NEXT(read);
    if (!isBus(fd)) {
        return real_read(fd, buffer, size);
    }
    // The request names chip 0 because the server uses the address set earlier with I2C_SLAVE on
    // this connection.
    return failWith<ssize_t>(
        ask(fd, Operation::read, 0, nullptr, static_cast<std::uint32_t>(size), buffer));
}

// The fortified read: a size beyond the caller's buffer ends the process before a byte is moved,
// and anything else takes the hook's usual way.
ssize_t __read_chk(int fd, void* buffer, size_t size, size_t bufferSize) {
    if (size > bufferSize) {
        std::abort();
    }
    return read(fd, buffer, size);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    GLOWMERE_NEXT(write);
    if (!isBus(fd)) {
        return real_write(fd, bytes, size);
    }
    return failWith<ssize_t>(ask(fd, Operation::write, 0, bytes, static_cast<std::uint32_t>(size)));
}

int close(int fd) {
    GLOWMERE_NEXT(close);
    if (isBus(fd)) {
        // Cleared before the close, since the number may be handed out again right after it, and
        // the new descriptor must not be taken for a bus. The server learns of the close from the
        // end of the connection.
        busDescriptors[fd].store(false, std::memory_order_release);
    }
    return real_close(fd);
}

} // extern "C"
