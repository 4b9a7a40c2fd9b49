#include "ctl/Ctl.h"
#include "ui/QtSanitizerSuppressions.h"

#include <iostream>

// glowmere-ctl: "glowmere ctl" in an executable of its own, over QtCore and
// QtDBus only, so that a hotkey's call costs what the call costs rather than
// the start of the interface's libraries.
int main(int argc, char** argv) {
    return glowmere::ctl::run({argv + 1, argv + argc}, std::cout, std::cerr);
}
