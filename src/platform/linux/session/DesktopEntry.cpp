/*
 * Writes and reads the text of autostart entries. Writing passes the executable's path through two
 * layers, first the quoting of the Exec key and then the escapes of the file format, since a
 * reader undoes them in the opposite order. Reading is a plain scan line by line that looks only
 * for the two settings that can stop the start.
 */
#include "platform/linux/session/DesktopEntry.h"

#include <fmt/format.h>

namespace glowmere::linux_backend::DesktopEntry {

namespace {

constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The Exec key's own quoting rule.
std::string quoted(std::string_view argument) {
    // An empty argument gets quotes too, as it would otherwise vanish from the command line.
    if (!argument.empty() && argument.find_first_of(reserved) == std::string_view::npos) {
        return std::string(argument);
    }
    std::string result = "\"";
    for (const char c : argument) {
        // Inside double quotes only these four still need a backslash; the other reserved
        // characters are covered by the quotes.
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    result += '"';
    return result;
}

// The escapes of a string value in the file, and the doubled "%".
std::string escapedValue(std::string_view value) {
    std::string result;
    for (const char c : value) {
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\r':
            result += "\\r";
            break;
        case '%':
            result += "%%";
            break;
        default:
            result += c;
        }
    }
    return result;
}

} // namespace

std::string execArgument(std::string_view argument) {
    // The order matters, because the backslashes added by the quoting must themselves be doubled:
    // /opt/a$b/5% becomes "/opt/a\$b/5%" and then "/opt/a\\$b/5%%".
    return escapedValue(quoted(argument));
}

std::string autostartEntry(std::string_view name, const std::filesystem::path& executable) {
    return fmt::format("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name={}\n"
                       "Exec={}\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=true\n",
                       name, execArgument(executable.string()));
}

bool startsAtLogin(std::string_view content) {
    bool inMainGroup = false;
    while (!content.empty()) {
        const auto end = content.find('\n');
        const std::string_view line = trimmed(content.substr(0, end));
        // A last line without a line break has no end position, so the rest becomes empty and the
        // loop stops after it.
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Any other group header switches the flag off, so the same keys in an action's group
            // have no effect.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inMainGroup || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // One blocking setting decides at once, whatever follows it. Without any, the answer is
        // true, even for empty content.
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false")) {
            return false;
        }
    }
    return true;
}

} // namespace glowmere::linux_backend::DesktopEntry
