#pragma once

#include <cstdint>

// What the i2c-dev stand-in (I2CLabPreload) and the lab's bus server
// (i2c_lab_server) say to each other over a SOCK_SEQPACKET socket: one
// request, one reply, each a header and its bytes in a single packet. A
// connection stands for one open descriptor of /dev/i2c-N.
namespace glowmere::i2c_lab {

enum class Operation : std::uint8_t {
    open = 1,     // the connection's bus; result 0 or -errno
    chip = 2,     // ioctl I2C_SLAVE
    force = 3,    // ioctl I2C_SLAVE_FORCE
    funcs = 4,    // ioctl I2C_FUNCS; result the functionality bits
    write = 5,    // write(2) to the chip set; result the bytes moved
    read = 6,     // read(2) of `length` bytes; result and the bytes read
    writeTo = 7,  // one write message of I2C_RDWR to `chip`
    readFrom = 8, // one read message of I2C_RDWR from `chip`
};

struct Request {
    Operation operation;
    std::uint8_t reserved = 0;
    std::uint16_t chip = 0;
    std::uint32_t bus = 0;
    std::uint32_t length = 0;
};

struct Reply {
    std::int64_t result = 0;
    std::uint32_t length = 0;
    std::uint32_t reserved = 0;
};

// Longest transfer either side sends: far above a DDC/CI packet or an EDID.
inline constexpr std::uint32_t maximumBytes = 4096;

} // namespace glowmere::i2c_lab
