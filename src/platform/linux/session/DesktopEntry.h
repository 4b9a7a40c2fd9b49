#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glowmere::linux_backend::DesktopEntry {

// One argument of an Exec key, as written in the file: in double quotes when
// it holds a character the key reserves (with `"`, `` ` ``, `$` and `\`
// escaped inside them), then with the file's own escapes for backslashes and
// line breaks, and "%" doubled so that it is no field code.
std::string execArgument(std::string_view argument);

// The autostart entry that starts the executable, named `name`.
std::string autostartEntry(std::string_view name, const std::filesystem::path& executable);

// Whether an autostart entry lets the program start: its [Desktop Entry]
// group says neither Hidden=true nor X-GNOME-Autostart-enabled=false.
bool startsAtLogin(std::string_view content);

} // namespace glowmere::linux_backend::DesktopEntry
