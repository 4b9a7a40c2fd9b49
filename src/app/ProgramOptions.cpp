/*
 * Turns the argument list into a set of options or an exit status. readProgramOptions walks the
 * list once, left to right, and returns at the first argument that ends the run, so nothing after
 * it is looked at. Options that name a file move the shared index on through fileAfter. The usage
 * text goes to one stream when asked for and to the other after a mistake.
 */
#include "app/ProgramOptions.h"

#include "runtime/PrintableText.h"

namespace glowmere {

namespace {

#ifndef GLOWMERE_VERSION
// Used when the build defines no version, so that "--version" still prints a line.
#define GLOWMERE_VERSION "unknown"
#endif

void printUsage(std::ostream& stream) {
    stream << "usage: glowmere [OPTION]\n"
              "       glowmere ctl [--json] COMMAND [ARGUMENTS]\n\n"
              "Controls the brightness, contrast, volume and input of external monitors over\n"
              "DDC/CI, from the tray or a window, the session bus and the command line.\n\n"
              "  (no option)            start the interface (or open the running one's popover)\n"
              "  --background           start without a tray icon or window until asked\n"
              "  --probe                print what the program finds on this computer and end\n"
              "  --diagnose [--json]    check what DDC/CI needs here and say how to fix it\n"
              "  --report FILE          write the diagnosis, the probe and a recording for a\n"
              "                         bug report\n"
              "  --record-lab FILE      read every external monitor once into a lab file\n"
              "  ctl ...                drive the running program (glowmere ctl --help)\n"
              "  -h, --help             print this text\n"
              "  --version              print the version\n";
}

// Hands back the status with the message already written, so the caller can use the call directly
// as the status of its outcome.
int usageError(std::ostream& err, const std::string& sentence) {
    err << "glowmere: " << sentence << "\n";
    printUsage(err);
    return 2;
}

// The file after an option that names one; absent (with the sentence said)
// when another option or nothing stands in its place.
std::optional<std::string> fileAfter(const std::vector<std::string>& arguments, std::size_t& i,
                                     const std::string& file, const std::string& example,
                                     std::ostream& err) {
    // Only two dashes mark an option here: "--report --json" lacks its file, while "--report -x"
    // takes "-x" as the file name.
    const bool named = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
    if (!named) {
        // The index still stands on the option, so the sentence names the one that lacks its file.
        err << "glowmere: " << arguments[i] << " needs " << file << " to write, e.g. \"glowmere "
            << arguments[i] << " " << example << "\"\n";
        return std::nullopt;
    }
    // Moves the caller's index onto the file, and the loop's own step then passes it: for
    // "--report a.json --json" it goes from 0 to 1 here, and the loop goes on with "--json" at 2.
    return arguments[++i];
}

} // namespace

OptionsOutcome readProgramOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            printUsage(out);
            return {std::nullopt, 0};
        }
        if (argument == "--version") {
            out << "glowmere " << GLOWMERE_VERSION << "\n";
            return {std::nullopt, 0};
        }
        if (argument == "--probe") {
            options.probe = true;
        } else if (argument == "--background") {
            options.background = true;
        } else if (argument == "--diagnose") {
            options.diagnose = true;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--record-lab") {
            // Given twice, the option keeps the file named last.
            options.recordLab = fileAfter(arguments, i, "the lab file", "monitors.json", err);
            if (!options.recordLab) {
                return {std::nullopt, 2};
            }
        } else if (argument == "--report") {
            options.report = fileAfter(arguments, i, "the file", "glowmere-report.json", err);
            if (!options.report) {
                return {std::nullopt, 2};
            }
        } else {
            return {std::nullopt,
                    usageError(err, argument.starts_with("-")
                                        ? "unknown option \"" + printable(argument) + "\""
                                        : "unexpected \"" + printable(argument) + "\"")};
        }
    }
    // Combinations are not checked here. "--json" without "--diagnose" is accepted, and where
    // several modes are set, the order of the tests in main decides which one runs.
    return {options, 0};
}

} // namespace glowmere
