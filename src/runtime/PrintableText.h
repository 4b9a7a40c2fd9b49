#pragma once

#include <string>
#include <string_view>

namespace glowmere {

// Text from outside the program (a monitor's capabilities string, an EDID
// name, a settings file) as it may be printed on a terminal or written to a
// log: control characters (C0, DEL and C1) and the bidirectional controls are
// written as escapes, "\x1B" for a byte below 0x80, "\u202E" for a character
// above, and so is every byte that is not part of valid UTF-8 ("\xFF"). A
// backslash is written "\\", so that no escape can be forged. Everything
// else stays as it is; the stored form of such text keeps its exact bytes.
std::string printable(std::string_view text);

} // namespace glowmere
