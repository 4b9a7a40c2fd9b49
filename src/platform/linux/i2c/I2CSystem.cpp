/*
 * Turns each i2c-dev operation into one system call and folds its outcome into a single number, so
 * callers read failures from the return value and not from errno. Every operation except close
 * runs through a shared loop that repeats it while signals interrupt it. The move-only descriptor
 * keeps a number together with the system that opened it and closes it through that system, so
 * both parts move and clear together.
 */
#include "platform/linux/i2c/I2CSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace glowmere::linux_backend {

static_assert(plainI2CFunction == I2C_FUNC_I2C);

namespace {

// Retries a call interrupted by a signal; the result or -errno.
template <typename Call> auto retrying(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            // errno is read straight after the failed call, before anything can overwrite it; a
            // missing device comes back as -ENOENT.
            return static_cast<decltype(result)>(-errno);
        }
    }
}

class KernelI2CSystem final : public I2CSystem {
public:
    int open(const I2CDevicePath& device) override {
        return retrying(
            [&] { return ::open(device.text().c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY); });
    }
    int setChipAddress(int fd, std::uint16_t chip) override {
        return retrying([&] { return ::ioctl(fd, I2C_SLAVE, static_cast<unsigned long>(chip)); });
    }
    int forceChipAddress(int fd, std::uint16_t chip) override {
        return retrying(
            [&] { return ::ioctl(fd, I2C_SLAVE_FORCE, static_cast<unsigned long>(chip)); });
    }
    ssize_t write(int fd, std::span<const std::uint8_t> bytes) override {
        return retrying([&] { return ::write(fd, bytes.data(), bytes.size()); });
    }
    ssize_t read(int fd, std::span<std::uint8_t> buffer) override {
        return retrying([&] { return ::read(fd, buffer.data(), buffer.size()); });
    }
    long functionality(int fd) override {
        unsigned long bits = 0;
        const int result = retrying([&] { return ::ioctl(fd, I2C_FUNCS, &bits); });
        // The bits arrive through the pointer and not as the ioctl's own result, which only tells
        // whether they were filled in.
        return result < 0 ? result : static_cast<long>(bits);
    }
    int transfer(int fd, std::span<const I2CMessage> messages) override {
        std::vector<i2c_msg> kernelMessages;
        kernelMessages.reserve(messages.size());
        for (const I2CMessage& message : messages) {
            // Each kernel message points into the caller's buffer, so a read message fills that
            // buffer directly, with no copy back afterwards.
            kernelMessages.push_back(
                i2c_msg{message.chip, static_cast<__u16>(message.read ? I2C_M_RD : 0),
                        static_cast<__u16>(message.bytes.size()), message.bytes.data()});
        }
        // The ioctl receives only a pointer to the array, so the vector must stay alive and
        // unchanged until the call returns.
        i2c_rdwr_ioctl_data data{kernelMessages.data(), static_cast<__u32>(kernelMessages.size())};
        return retrying([&] { return ::ioctl(fd, I2C_RDWR, &data); });
    }
    int close(int fd) override {
        // close(2) is not retried: the descriptor is gone after EINTR too.
        return ::close(fd) == 0 ? 0 : -errno;
    }
};

} // namespace

std::shared_ptr<I2CSystem> kernelI2CSystem() {
    return std::make_shared<KernelI2CSystem>();
}

// The source keeps no system and -1, so its destructor closes nothing.
I2CDescriptor::I2CDescriptor(I2CDescriptor&& other) noexcept
    : system_(std::move(other.system_)), fd_(std::exchange(other.fd_, -1)) {}

I2CDescriptor& I2CDescriptor::operator=(I2CDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and then take over an emptied
    // object.
    if (this != &other) {
        reset();
        system_ = std::move(other.system_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void I2CDescriptor::reset() {
    // The close has to come before the system is released, since the system carries it out.
    if (valid()) {
        static_cast<void>(system_->close(fd_));
    }
    system_.reset();
    fd_ = -1;
}

} // namespace glowmere::linux_backend
