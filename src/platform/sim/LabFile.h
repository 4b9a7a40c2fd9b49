#pragma once

#include "platform/sim/LabSpec.h"

#include <string>
#include <string_view>
#include <variant>

namespace glowmere::sim::LabFile {

// A lab, or the one-line reason it could not be read.
using Result = std::variant<LabSpec, std::string>;

Result parse(std::string_view text);
// Reads and parses the file; a failure names the file.
Result load(const std::string& path);

// The lab built into the program.
std::string_view defaultLabText();
LabSpec defaultLab();

} // namespace glowmere::sim::LabFile
