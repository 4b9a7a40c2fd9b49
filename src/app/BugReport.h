#pragma once

#include "platform/seam/Platform.h"
#include "runtime/Clock.h"

#include <ostream>
#include <string>

namespace glowmere::BugReport {

// Writes the file a user attaches to a bug report, replacing it: one JSON
// object with the diagnosis ("diagnosis", as `--diagnose --json` gives it,
// without the user's name), the probe's report ("probe", its text) and a
// recorded lab ("lab") that replays the monitors, their connections and
// their faults; a lab file may name the report itself. Says on `out`, before
// anything is read, what the file holds, and where it went once written; a
// failure to write goes to `errors`. The exit status: 0, or 1 when the file
// could not be written.
int write(const std::string& path, std::ostream& out, std::ostream& errors,
          const PlatformServices& platform, Clock& clock);

} // namespace glowmere::BugReport
