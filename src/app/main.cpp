#include "app/PlatformSelection.h"
#include "app/Probe.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

bool wantsProbe(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--probe") {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    glowmere::SystemClock clock;
    const auto platform = glowmere::PlatformSelection::install(
        [](const char* name) { return std::getenv(name); }, clock);
    if (const auto* problem = std::get_if<std::string>(&platform)) {
        std::cerr << "glowmere: " << *problem << '\n';
        return 2;
    }
    if (wantsProbe(argc, argv)) {
        glowmere::Probe::run(std::cout, clock);
        return 0;
    }
    std::cerr << "glowmere: this build has no interface yet; run \"glowmere --probe\" for the "
                 "diagnostic report\n";
    return 1;
}
