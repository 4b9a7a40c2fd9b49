#pragma once

#include <string_view>

namespace glowmere::sim::DefaultLab {

// The lab the program runs on when no lab file is named: a full-featured
// monitor, one behind a connection that passes no DDC/CI, one that loses a
// share of its replies, a model that misreports its inputs, and the built-in
// panel.
inline constexpr std::string_view text = R"lab({
  "monitors": [
    {
      "name": "DELL U2720Q",
      "vendor": "DEL",
      "product": 41205,
      "serial": 810889292,
      "capabilities": "(prot(monitor)type(LCD)model(U2720Q)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 10 12 14(01 04 05 06 08 0B) 16 18 1A 52 60(0F 11 1B) 62 8D(01 02) AA(01 02) AC AE B2 B6 C6 C8 C9 CA(01 02) CC(02 03 04 05 06 07 08 09 0A 0C 0D 14 16 1E) D6(01 04 05) DC(00 03 05) DF E0 E1 E2(00 1D) F0(00 01) F1 F2 FD)mswhql(1)asset_eep(40)mccs_ver(2.1))",
      "vcp": {
        "02": {"current": 1, "maximum": 2},
        "04": {"current": 0, "maximum": 1, "momentary": true},
        "05": {"current": 0, "maximum": 1, "momentary": true},
        "08": {"current": 0, "maximum": 1, "momentary": true},
        "10": {"current": 50, "maximum": 100},
        "12": {"current": 75, "maximum": 100},
        "14": {"current": 5, "maximum": 11},
        "16": {"current": 100, "maximum": 100},
        "18": {"current": 100, "maximum": 100},
        "1A": {"current": 100, "maximum": 100},
        "52": {"current": 0, "maximum": 255},
        "60": {"current": 15, "maximum": 27},
        "62": {"current": 30, "maximum": 100},
        "8D": {"current": 2, "maximum": 2},
        "AA": {"current": 1, "maximum": 2},
        "AC": {"current": 23, "maximum": 65535},
        "AE": {"current": 6000, "maximum": 65535},
        "B2": {"current": 1, "maximum": 8},
        "B6": {"current": 3, "maximum": 8},
        "C6": {"current": 8, "maximum": 255},
        "C8": {"current": 4113, "maximum": 65535},
        "C9": {"current": 258, "maximum": 65535},
        "CA": {"current": 1, "maximum": 2},
        "CC": {"current": 2, "maximum": 30},
        "D6": {"current": 1, "maximum": 5},
        "DC": {"current": 0, "maximum": 5},
        "DF": {"current": 513, "maximum": 65535},
        "E0": {"current": 0, "maximum": 1},
        "E1": {"current": 0, "maximum": 1},
        "E2": {"current": 0, "maximum": 29},
        "F0": {"current": 0, "maximum": 1},
        "F1": "unsupported",
        "F2": "unsupported"
      }
    },
    {
      "name": "HP 24mh",
      "vendor": "HWP",
      "product": 13110,
      "serial": 0,
      "ddc": false
    },
    {
      "name": "LG HDR 4K",
      "vendor": "GSM",
      "product": 30471,
      "serial": 397123,
      "capabilities": "(prot(monitor)type(LCD)model(27UL850)cmds(01 02 03 0C E3 F3)vcp(02 04 05 08 10 12 14(05 08 0B) 16 18 1A 52 60(11 12 0F) 62 6C 6E 70 87 8D(01 02) AC AE B6 C6 C8 C9 D6(01 04) DF)mccs_ver(2.1))",
      "vcp": {
        "10": {"current": 70, "maximum": 100},
        "12": {"current": 70, "maximum": 100},
        "14": {"current": 5, "maximum": 11},
        "60": {"current": 17, "maximum": 3},
        "62": {"current": 20, "maximum": 100},
        "8D": {"current": 2, "maximum": 2},
        "D6": {"current": 1, "maximum": 4},
        "DF": {"current": 513, "maximum": 65535}
      },
      "faults": {"seed": 7, "lost": 0.25}
    },
    {
      "name": "Acer XV272U",
      "vendor": "ACR",
      "product": 1922,
      "serial": 55501,
      "capabilities": "(prot(monitor)type(LCD)model(XV272U)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 0B 0C 10 12 14(05 06 08 0B) 16 18 1A 52 60(01 03 04 0F 11 12) 62 6C 6E 70 8D(01 02) AC AE B6 C6 C8 C9 CC(01 02 03 04 05 06 08 09 0A 0D 0E) D6(01 04 05) DF)mccs_ver(2.2)asset_eep(40))",
      "vcp": {
        "10": {"current": 80, "maximum": 100},
        "12": {"current": 50, "maximum": 100},
        "14": {"current": 6, "maximum": 11},
        "60": {"current": 17, "maximum": 3},
        "62": {"current": 50, "maximum": 100},
        "8D": {"current": 2, "maximum": 2},
        "D6": {"current": 1, "maximum": 5},
        "DF": {"current": 514, "maximum": 65535}
      },
      "inputReadback": {"11": 1, "0F": 3, "12": 4}
    }
  ],
  "builtIn": {"brightness": 0.7, "machine": "Lab Laptop 14"}
})lab";

} // namespace glowmere::sim::DefaultLab
