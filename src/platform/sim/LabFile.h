#pragma once

#include "platform/sim/LabSpec.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace glowmere::sim::LabFile {

// A lab, or the one-line reason it could not be read.
using Result = std::variant<LabSpec, std::string>;

Result parse(std::string_view text);
// Reads and parses the file; a failure names the file.
Result load(const std::string& path);

// The text of a lab file holding the monitors as a recording describes
// them: name, vendor, product, serial, EDID UUID, whether DDC/CI answers,
// capabilities, VCP codes, the reply delay and the input read-back. The
// other fields of a monitor are left at their defaults; `parse` of the text
// gives these monitors back.
std::string recording(const std::vector<MonitorSpec>& monitors);
// The same for a recorded lab, with its monitors' connections (connector,
// bus, driver, adapter, I2C_FUNCS, raw EDID, errno counts), their fault
// rates, the connectors without EDID and the machine's version and kernel.
std::string recording(const LabSpec& lab);
// That lab as a JSON value, for a document that carries it (a bug report).
nlohmann::json recordingJson(const LabSpec& lab);

// The lab built into the program.
std::string_view defaultLabText();
LabSpec defaultLab();

} // namespace glowmere::sim::LabFile
