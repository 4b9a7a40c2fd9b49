#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace glowmere {

// The program's own options: what the command line asks the run to do.
struct ProgramOptions {
    bool probe = false;
    bool background = false;
    bool diagnose = false;
    // "--json", with "--diagnose".
    bool json = false;
    // "--record-lab FILE".
    std::optional<std::string> recordLab;
    // "--report FILE".
    std::optional<std::string> report;
};

// Reads the arguments after the program's name ("ctl ..." is handed on
// before this). "--help" and "--version" print and end the run with status
// 0; an unknown option, a stray word or "--record-lab" or "--report"
// without its file end it with status 2 and a sentence on standard error.
struct OptionsOutcome {
    std::optional<ProgramOptions> options;
    int status = 0;
};
OptionsOutcome readProgramOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

} // namespace glowmere
