#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glowmere::ctl {

// Exit statuses of "glowmere ctl".
enum Status : int {
    success = 0,
    // The program refused, or could not be reached: the sentence is on
    // standard error.
    refused = 1,
    usage = 2,
};

// "glowmere ctl" with the arguments after "ctl": a client of the running
// program's bus interface, which never opens a monitor itself. Builds its
// own QCoreApplication. Returns the status of the help and of a usage
// error; a command that reached the bus ends the process with its status,
// its output flushed, without closing the connection first.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace glowmere::ctl
