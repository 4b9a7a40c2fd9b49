/*
 * Finds a usable backlight device and converts between its raw steps and fractions of its maximum.
 * A device is accepted only with a nonzero maximum, which the later divisions rely on. Reads go
 * straight to the device's files; writes try the session writer first and then the file.
 */
#include "platform/linux/backlight/Backlight.h"

#include "platform/log/Log.h"
#include "platform/seam/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace glowmere::linux_backend {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    if (!stream || !std::getline(stream, line)) {
        return std::nullopt;
    }
    return line;
}

std::optional<std::uint32_t> readNumber(const fs::path& file) {
    const auto line = readLine(file);
    if (!line) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = line->data() + line->size();
    // Parsing stops at the first character that is no digit, so "120 x" gives 120. An empty line,
    // "-5" or a number too large for 32 bits is refused.
    const auto [rest, error] = std::from_chars(line->data(), end, value);
    if (error != std::errc() || rest == line->data()) {
        return std::nullopt;
    }
    return value;
}

// Firmware interfaces know the panel best; raw ones are the driver's own.
int preference(const fs::path& device) {
    const std::string type = readLine(device / "type").value_or("");
    if (type == "firmware") {
        return 0;
    }
    if (type == "platform") {
        return 1;
    }
    return 2;
}

bool writeNumber(const fs::path& file, std::uint32_t value) {
    // Without O_CREAT a missing file is an error and is not created.
    const FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!fd.valid()) {
        Log::display().debug("Backlight: can't open {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    const std::string text = std::to_string(value);
    // The number goes out in a single write, as sysfs takes each write as a whole value; a short
    // write counts as failure.
    if (::write(fd.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        Log::display().debug("Backlight: can't write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

Backlight::Backlight(fs::path device, std::uint32_t maximum, SessionWriter session)
    : device_(std::move(device)), name_(device_.filename().string()), maximum_(maximum),
      session_(std::move(session)) {}

std::optional<Backlight> Backlight::find(const fs::path& folder, SessionWriter session) {
    std::error_code error;
    std::vector<fs::path> devices;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        devices.push_back(entry.path());
    }
    // The name decides between equal kinds, so the choice does not depend on directory order.
    std::sort(devices.begin(), devices.end(), [](const fs::path& a, const fs::path& b) {
        const int first = preference(a);
        const int second = preference(b);
        return first != second ? first < second : a.filename() < b.filename();
    });
    for (const fs::path& device : devices) {
        const auto maximum = readNumber(device / "max_brightness");
        // A device that fails here is skipped and the next in preference gets its turn.
        if (!maximum || *maximum == 0 || !readNumber(device / "brightness")) {
            continue;
        }
        // Moving the writer inside the loop is fine because the return ends it.
        return Backlight(device, *maximum, std::move(session));
    }
    return std::nullopt;
}

std::optional<float> Backlight::brightness() const {
    const auto raw = readNumber(device_ / "brightness");
    if (!raw) {
        return std::nullopt;
    }
    // A raw value above the maximum reads as 1, for example 300 of 255.
    return std::clamp(static_cast<float>(*raw) / static_cast<float>(maximum_), 0.0F, 1.0F);
}

std::uint32_t Backlight::rawValue(float value) const {
    // NaN is caught first because std::clamp would let it through to lround. With a maximum of
    // 937, 0.5 gives 468.5 and rounds to 469, while 0.0004 gives 0.37, rounds to 0 and is raised
    // to 1 below.
    const float clamped = std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
    const auto raw =
        static_cast<std::uint32_t>(std::lround(clamped * static_cast<float>(maximum_)));
    // Raw 0 switches many panels off altogether.
    return std::max<std::uint32_t>(raw, 1);
}

bool Backlight::setBrightness(float value) const {
    const std::uint32_t raw = rawValue(value);
    // An empty writer is skipped, and the file is then the only way.
    if (session_ && session_(name_, raw)) {
        return true;
    }
    return writeNumber(device_ / "brightness", raw);
}

} // namespace glowmere::linux_backend
