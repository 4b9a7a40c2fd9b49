#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"

#include <cstdint>
#include <memory>
#include <span>
#include <sys/types.h>

namespace glowmere::linux_backend {

// I2C_FUNC_I2C of the adapter's functionality: it carries plain I2C
// messages, so I2C_RDWR works on it.
inline constexpr unsigned long plainI2CFunction = 0x00000001;

// One message of a combined transfer: a write of the bytes to the chip, or a
// read of as many bytes from it.
struct I2CMessage {
    std::uint16_t chip = 0;
    bool read = false;
    std::span<std::uint8_t> bytes;
};

// The system calls of the DDC/CI transport over i2c-dev, as a seam: the
// kernel's in the program, a simulated bus in tests. Each call returns what
// the system call returns on success and -errno on failure.
class I2CSystem {
public:
    virtual ~I2CSystem() = default;
    // open(2) for reading and writing; a descriptor.
    virtual int open(const I2CDevicePath& device) = 0;
    // ioctl(2) I2C_SLAVE: the 7-bit chip address of the reads and writes
    // that follow on the descriptor; 0.
    virtual int setChipAddress(int fd, std::uint16_t chip) = 0;
    // ioctl(2) I2C_SLAVE_FORCE: the same, also for an address a kernel
    // driver has bound (where I2C_SLAVE answers EBUSY); 0.
    virtual int forceChipAddress(int fd, std::uint16_t chip) = 0;
    // write(2) and read(2): one I2C transfer each; the bytes moved.
    virtual ssize_t write(int fd, std::span<const std::uint8_t> bytes) = 0;
    virtual ssize_t read(int fd, std::span<std::uint8_t> buffer) = 0;
    // ioctl(2) I2C_FUNCS: the adapter's functionality bits.
    virtual long functionality(int fd) = 0;
    // ioctl(2) I2C_RDWR: the messages as one transfer, each carrying its
    // own chip address (which the kernel does not refuse for an address a
    // driver has bound); the number of messages moved.
    virtual int transfer(int fd, std::span<const I2CMessage> messages) = 0;
    // close(2); 0.
    virtual int close(int fd) = 0;
};

// The kernel's i2c-dev.
std::shared_ptr<I2CSystem> kernelI2CSystem();

// An open descriptor of an I2CSystem, closed through it when it goes away.
class I2CDescriptor {
public:
    I2CDescriptor() = default;
    I2CDescriptor(std::shared_ptr<I2CSystem> system, int fd)
        : system_(std::move(system)), fd_(fd) {}
    I2CDescriptor(I2CDescriptor&& other) noexcept;
    I2CDescriptor& operator=(I2CDescriptor&& other) noexcept;
    I2CDescriptor(const I2CDescriptor&) = delete;
    I2CDescriptor& operator=(const I2CDescriptor&) = delete;
    ~I2CDescriptor() { reset(); }

    bool valid() const { return system_ != nullptr && fd_ >= 0; }
    int get() const { return fd_; }
    I2CSystem& system() const { return *system_; }

private:
    void reset();

    std::shared_ptr<I2CSystem> system_;
    int fd_ = -1;
};

} // namespace glowmere::linux_backend
