#pragma once

namespace glowmere::CtlHandOver {

// "glowmere ctl ARGUMENTS" becomes "glowmere-ctl ARGUMENTS": the executable of
// that name beside this one replaces this process, with the same arguments,
// environment and descriptors, so the status is its own. The command line
// then runs without the interface's libraries initialised any further than
// the loader already did. Returns only when there is no such executable to
// run (the caller then runs the command line itself).
void toLightCommandLine(int argc, char** argv);

} // namespace glowmere::CtlHandOver
