// The lab's monitors on emulated i2c-dev buses, for whole processes that
// load I2CLabPreload: it lays out the kernel's view of them (DRM connectors
// with their EDID and DDC bus, /sys/bus/i2c, /sys/class/i2c-dev, /dev/i2c-N)
// below a folder, and answers the buses' transfers over a socket with the
// lab's monitor simulation, so that every process talks to the same
// monitors. Each VCP set a monitor receives is written, as it arrives, to
// the sets file: "<bus> <code> <value> <CLOCK_MONOTONIC nanoseconds>".
//   i2c_lab_server ROOT SOCKET SETS [LAB FILE]
// Without a lab file it serves the default lab's monitors. It prints
// "ready <bus>..." once it serves, and ends on SIGTERM or SIGINT.

#include "I2CLabProtocol.h"
#include "linux/DrmFakeSysfs.h"
#include "linux/I2CSimBus.h"
#include "platform/locator/DDCWire.h"
#include "platform/sim/LabEdid.h"
#include "platform/sim/LabFile.h"
#include "platform/sim/SimMonitor.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace glowmere;
using i2c_lab::Operation;
using i2c_lab::Reply;
using i2c_lab::Request;

// The server answers this address itself from the bus's EDID bytes; transfers to other chips go on
// to the simulated bus.
constexpr std::uint16_t edidChip = 0x50;
// Connected monitors get consecutive numbers from here: 10, 11 and so on.
constexpr unsigned firstBus = 10;

// Written by the signal handler and read by serve's loop, which is what volatile sig_atomic_t is
// defined for.
volatile std::sig_atomic_t ending = 0;

// Only sets the flag; the signal also interrupts poll, so serve gets to look at it.
void end(int) {
    ending = 1;
}

// CLOCK_MONOTONIC is shared by the processes of the machine, so a client can compare its own
// readings with the times in the sets file.
std::uint64_t monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened before the multiplication: 2 s and 5 ns give 2000000005.
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U +
           static_cast<std::uint64_t>(now.tv_nsec);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

// One monitor on its bus.
struct Bus {
    unsigned number = 0;
    std::string connector;
    // The same bytes go into the sysfs tree and answer reads at the EDID's chip, so both ways of
    // identifying the monitor agree.
    std::vector<std::uint8_t> edid;
    // Held by pointer, so the monitor keeps its address when the vector of buses grows.
    std::unique_ptr<sim::SimMonitor> monitor;
    // Belongs to the bus and not to a connection, so two processes reading the same EDID share one
    // offset, as with a real chip.
    std::size_t edidOffset = 0;
};

// What the kernel shows of the buses, below the root.
void layOut(const std::filesystem::path& root, const std::vector<Bus>& buses,
            testing::FakeSysfs& sysfs) {
    // Kept relative, because it is used both below root/sys and as the tail of the link targets.
    const std::filesystem::path gpu =
        std::filesystem::path("devices") / "pci0000:00" / "0000:00:02.0";
    std::filesystem::create_directories(root / "dev");
    std::filesystem::create_directories(root / "sys" / "bus" / "i2c" / "devices");
    std::filesystem::create_directories(root / "sys" / "class" / "i2c-dev");
    for (const Bus& bus : buses) {
        const std::string name = "i2c-" + std::to_string(bus.number);
        sysfs.add(
            {.name = bus.connector, .edid = bus.edid, .ddc = std::nullopt, .folders = {name}});
        const std::filesystem::path adapter = gpu / "drm" / "card0" / bus.connector / name;
        // Three steps up from sys/bus/i2c/devices lead to the tree's sys. A relative target stays
        // inside the tree, where an absolute one would lead to the machine's own /sys.
        std::filesystem::create_directory_symlink("../../../" / adapter,
                                                  root / "sys" / "bus" / "i2c" / "devices" / name);
        const std::filesystem::path node = adapter / "i2c-dev" / name;
        std::filesystem::create_directories(root / "sys" / node);
        // The major and minor number in the kernel's format; 89 is the major of i2c-dev, so bus 10
        // reads "89:10".
        writeFile(root / "sys" / node / "dev", "89:" + std::to_string(bus.number) + "\n");
        writeFile(root / "sys" / node / "name", "DPDDC-B\n");
        // The link lies one folder less deep than the one above, in sys/class/i2c-dev, so two
        // steps up reach sys.
        std::filesystem::create_directory_symlink("../../" / node,
                                                  root / "sys" / "class" / "i2c-dev" / name);
        // An empty file is enough: it lets the device be listed and examined, while the preloaded
        // open connects to the socket instead.
        writeFile(root / "dev" / name, "");
    }
}

// Turns request packets into calls on the simulated bus and their results into reply packets. Each
// connection has at most one open descriptor, made by its open request and released by closed. It
// runs on serve's single thread and takes no locks. It keeps references into the caller's vector,
// which must outlive it and must not grow meanwhile.
class Server {
public:
    Server(std::vector<Bus>& buses, std::FILE* sets) : buses_(buses), sets_(sets) {
        for (Bus& bus : buses_) {
            i2c_.attach(bus.number, *bus.monitor);
        }
    }

    // One request of the connection; the reply's packet.
    std::vector<std::uint8_t> answer(int connection, std::span<const std::uint8_t> packet) {
        Request request{};
        if (packet.size() < sizeof request) {
            return reply(-EINVAL);
        }
        std::memcpy(&request, packet.data(), sizeof request);
        const std::span<const std::uint8_t> bytes = packet.subspan(sizeof request);
        i2c_.clearCalls();
        // Handled ahead of the lookup, since a new connection has no descriptor yet. Any other
        // operation before a successful open gets -EBADF.
        if (request.operation == Operation::open) {
            return open(connection, request.bus);
        }
        const auto found = open_.find(connection);
        if (found == open_.end()) {
            return reply(-EBADF);
        }
        Descriptor& descriptor = found->second;
        switch (request.operation) {
        case Operation::chip:
        case Operation::force: {
            const int result = request.operation == Operation::chip
                                   ? i2c_.setChipAddress(descriptor.fd, request.chip)
                                   : i2c_.forceChipAddress(descriptor.fd, request.chip);
            // A refused address leaves the one set before in force for plain reads and writes.
            if (result == 0) {
                descriptor.chip = request.chip;
            }
            return reply(result);
        }
        case Operation::funcs:
            return reply(i2c_.functionality(descriptor.fd));
        case Operation::write:
        case Operation::writeTo: {
            // A plain write goes to the chip remembered for the descriptor, whereas an I2C_RDWR
            // message brings its own address and leaves the remembered one alone.
            const std::uint16_t chip =
                request.operation == Operation::write ? descriptor.chip : request.chip;
            if (chip == edidChip) {
                return writeEdid(*descriptor.bus, bytes);
            }
            // Noted before the transfer, so the time is that of arrival and does not include what
            // the simulation takes. The line is written whatever the transfer then returns.
            noteVcpSet(*descriptor.bus, chip, bytes);
            if (request.operation == Operation::write) {
                return reply(i2c_.write(descriptor.fd, bytes));
            }
            std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
            const linux_backend::I2CMessage message{chip, false, copy};
            const int moved = i2c_.transfer(descriptor.fd, {&message, 1});
            // The protocol wants the bytes moved, so a transfer that did not fail is answered with
            // the size of the message.
            return reply(moved < 0 ? moved : static_cast<std::int64_t>(bytes.size()));
        }
        case Operation::read:
        case Operation::readFrom: {
            const std::uint16_t chip =
                request.operation == Operation::read ? descriptor.chip : request.chip;
            // The length comes from the packet, so it is cut to the protocol's limit before memory
            // is set aside for it.
            std::vector<std::uint8_t> buffer(std::min(request.length, i2c_lab::maximumBytes));
            if (chip == edidChip) {
                return readEdid(*descriptor.bus, buffer);
            }
            std::int64_t result = 0;
            if (request.operation == Operation::read) {
                result = i2c_.read(descriptor.fd, buffer);
            } else {
                const linux_backend::I2CMessage message{chip, true, buffer};
                const int moved = i2c_.transfer(descriptor.fd, {&message, 1});
                result = moved < 0 ? moved : static_cast<std::int64_t>(buffer.size());
            }
            // A failed read sends the header alone, so the unfilled buffer does not pass for data.
            return reply(result, result < 0 ? std::span<const std::uint8_t>{}
                                            : std::span<const std::uint8_t>(buffer));
        }
        // Already answered above. An operation value outside the enumeration also ends at the
        // -EINVAL below.
        case Operation::open:
            break;
        }
        return reply(-EINVAL);
    }

    // Does nothing for a connection that never opened a bus, so serve can call it for each one
    // that ends.
    void closed(int connection) {
        if (const auto found = open_.find(connection); found != open_.end()) {
            i2c_.close(found->second.fd);
            open_.erase(found);
        }
    }

private:
    struct Descriptor {
        int fd = -1;
        Bus* bus = nullptr;
        // Zero until a chip or force request succeeds.
        std::uint16_t chip = 0;
    };

    static std::vector<std::uint8_t> reply(std::int64_t result,
                                           std::span<const std::uint8_t> bytes = {}) {
        // The header's length is that of the payload: 128 EDID bytes make a packet of 16 + 128 =
        // 144 bytes.
        const Reply header{result, static_cast<std::uint32_t>(bytes.size()), 0};
        std::vector<std::uint8_t> packet(sizeof header + bytes.size());
        std::memcpy(packet.data(), &header, sizeof header);
        std::copy(bytes.begin(), bytes.end(), packet.begin() + sizeof header);
        return packet;
    }

    std::vector<std::uint8_t> open(int connection, unsigned number) {
        for (Bus& bus : buses_) {
            if (bus.number != number) {
                continue;
            }
            const auto path =
                linux_backend::I2CDevicePath::fromBusName("i2c-" + std::to_string(number));
            const int fd = i2c_.open(*path);
            if (fd < 0) {
                return reply(fd);
            }
            // A second open on the same connection replaces the first. The old descriptor is
            // released once the new one exists, so a failed open leaves it as it was.
            closed(connection);
            open_[connection] = Descriptor{fd, &bus, 0};
            return reply(0);
        }
        return reply(-ENOENT);
    }

    // The EDID's chip: a write sets the offset the next read starts at.
    static std::vector<std::uint8_t> writeEdid(Bus& bus, std::span<const std::uint8_t> bytes) {
        // The first byte is the offset and further bytes are ignored; an empty write keeps the
        // offset.
        if (!bytes.empty()) {
            bus.edidOffset = bytes[0];
        }
        return reply(static_cast<std::int64_t>(bytes.size()));
    }

    static std::vector<std::uint8_t> readEdid(Bus& bus, std::span<std::uint8_t> buffer) {
        // With the offset at 128 and an EDID of 256 bytes, a read of 128 gives bytes 128 to 255.
        // Past the end of the EDID the buffer is filled with zeros.
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            const std::size_t at = bus.edidOffset + i;
            buffer[i] = at < bus.edid.size() ? bus.edid[at] : 0;
        }
        // The next read starts at the beginning again, so reading the EDID in pieces takes a write
        // of the offset before each piece.
        bus.edidOffset = 0;
        return reply(static_cast<std::int64_t>(buffer.size()), buffer);
    }

    // A VCP set on its way to the monitor: offset, length, opcode 03, code,
    // value high and low, checksum.
    void noteVcpSet(const Bus& bus, std::uint16_t chip, std::span<const std::uint8_t> bytes) {
        // In 0x84 the high bit marks the length byte and the 4 counts the opcode, the code and the
        // two value bytes. Six bytes suffice here, as the checksum after them is not looked at.
        if (chip != DDCWire::chipAddress || bytes.size() < 6 ||
            bytes[0] != DDCWire::hostWriteOffset || bytes[1] != 0x84 || bytes[2] != 0x03) {
            return;
        }
        // On bus 10, code 10 with value bytes 01 and 2C gives "10 10 300" and the time. The code
        // is in hexadecimal, the bus and the value in decimal.
        std::fprintf(sets_, "%u %02X %u %llu\n", bus.number, bytes[3],
                     (static_cast<unsigned>(bytes[4]) << 8) | bytes[5],
                     static_cast<unsigned long long>(monotonicNanoseconds()));
        // Flushed line by line, so a process following the file sees a set while the server is
        // still running.
        std::fflush(sets_);
    }

    std::vector<Bus>& buses_;
    std::FILE* sets_;
    testing::I2CSimBus i2c_;
    // Keyed by the connection's socket. The system reuses these numbers, so serve calls closed
    // before it closes the socket.
    std::map<int, Descriptor> open_;
};

int listenOn(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) {
        return -1;
    }
    // The copy fits because of the length check above. A socket file left at the path has to go
    // before the bind, which fails on an existing name.
    std::strcpy(address.sun_path, path.c_str());
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void serve(int listening, Server& server) {
    // The listening socket stays at index 0 and the connections follow it.
    std::vector<pollfd> watched{{listening, POLLIN, 0}};
    std::array<std::uint8_t, sizeof(Request) + i2c_lab::maximumBytes> packet{};
    while (ending == 0) {
        // A signal makes poll return -1, and going back to the condition is how the loop notices
        // the ending flag.
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            continue;
        }
        // Runs from the last connection down to index 1, so erasing one moves only entries already
        // visited. With three entries it visits 2 and then 1.
        for (std::size_t i = watched.size(); i-- > 1;) {
            if (watched[i].revents == 0) {
                continue;
            }
            const int connection = watched[i].fd;
            const ssize_t got = ::recv(connection, packet.data(), packet.size(), 0);
            // Zero means the process closed its descriptor or ended; an error is treated the same
            // way, and either releases the bus descriptor with the connection.
            if (got <= 0) {
                server.closed(connection);
                ::close(connection);
                watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            const auto answer =
                server.answer(connection, {packet.data(), static_cast<std::size_t>(got)});
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        // New connections are added after the loop, so their first request is picked up by the
        // next poll.
        if ((watched[0].revents & POLLIN) != 0) {
            const int connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                watched.push_back({connection, POLLIN, 0});
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: i2c_lab_server ROOT SOCKET SETS [LAB FILE]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    sim::LabFile::Result spec =
        argc == 5 ? sim::LabFile::load(argv[4]) : sim::LabFile::Result(sim::LabFile::defaultLab());
    // The result holds either the lab or a text saying why it could not be loaded.
    if (const auto* problem = std::get_if<std::string>(&spec)) {
        std::cerr << "i2c_lab_server: " << *problem << '\n';
        return 2;
    }
    // Opened for appending, so the sets of an earlier run stay in the file.
    std::FILE* sets = std::fopen(argv[3], "a");
    if (sets == nullptr) {
        std::cerr << "i2c_lab_server: cannot write " << argv[3] << '\n';
        return 1;
    }
    SystemClock clock;
    std::vector<Bus> buses;
    for (const sim::MonitorSpec& monitor : std::get<sim::LabSpec>(spec).monitors) {
        // Monitors that are not connected take no number: if the second of three is unplugged, the
        // third gets bus 11 and the connector card0-DP-2.
        if (!monitor.connected) {
            continue;
        }
        const unsigned number = firstBus + static_cast<unsigned>(buses.size());
        buses.push_back({number, "card0-DP-" + std::to_string(buses.size() + 1),
                         monitor.connection.edid.value_or(sim::identityEdid(monitor)),
                         std::make_unique<sim::SimMonitor>(monitor, clock)});
    }
    testing::FakeSysfs sysfs(root / "sys");
    layOut(root, buses, sysfs);

    const int listening = listenOn(argv[2]);
    if (listening < 0) {
        std::cerr << "i2c_lab_server: cannot listen on " << argv[2] << '\n';
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = end;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // Built once the vector is complete, because it keeps references to the buses.
    Server server(buses, sets);
    std::cout << "ready";
    for (const Bus& bus : buses) {
        std::cout << ' ' << bus.number;
    }
    // The tree is laid out and the socket listens by now, so whoever started the server can wait
    // for this line. The flush matters when the output is a pipe, where the text would otherwise
    // stay in the buffer.
    std::cout << std::endl;
    serve(listening, server);
    ::close(listening);
    ::unlink(argv[2]);
    std::fclose(sets);
    return 0;
}
