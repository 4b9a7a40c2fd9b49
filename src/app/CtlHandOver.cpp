#include "app/CtlHandOver.h"

#include <array>
#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

namespace glowmere::CtlHandOver {

namespace {

// The light command line's path beside this executable, as the kernel names
// this one (not through PATH, which could lead to another version).
std::string besideThisExecutable() {
    std::array<char, PATH_MAX> self{};
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) {
        return {};
    }
    const std::string path(self.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1) + "glowmere-ctl";
}

} // namespace

void toLightCommandLine(int argc, char** argv) {
    const std::string light = besideThisExecutable();
    if (light.empty() || argc < 2) {
        return;
    }
    std::vector<char*> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    std::string name = "glowmere-ctl";
    arguments.push_back(name.data());
    for (int i = 2; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    ::execv(light.c_str(), arguments.data());
}

} // namespace glowmere::CtlHandOver
