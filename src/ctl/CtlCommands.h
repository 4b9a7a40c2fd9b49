#pragma once

#include "ctl/CtlBus.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::ctl {

// What a subcommand gets: its own arguments, the bus, the output streams
// and whether to print JSON.
struct Invocation {
    std::vector<std::string> arguments;
    CtlBus& bus;
    std::ostream& out;
    std::ostream& err;
    bool json = false;
};

// One subcommand of "glowmere ctl": its name, how many arguments it takes,
// its line in the usage text and what it does (returning the exit status).
struct Command {
    std::string_view name;
    std::size_t minimumArguments;
    std::size_t maximumArguments;
    std::string_view usage;
    std::function<int(Invocation&)> run;
};

// Every subcommand, in the order the usage text lists them.
const std::vector<Command>& commands();

} // namespace glowmere::ctl
