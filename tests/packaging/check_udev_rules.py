#!/usr/bin/env python3
"""Checks a udev rules file the way udev reads it, and what it grants.

    check_udev_rules.py FILE

Syntax: every rule is a list of KEY[{attribute}] OPERATOR "value" entries
separated by commas, with keys udev knows, match keys only compared (== or
!=) and assignment keys only assigned. Grants: every rule that hands out a
device (OWNER, GROUP, MODE or the "uaccess" tag) matches i2c-dev nodes of
display adapters only (SUBSYSTEM=="i2c-dev" and a parent of PCI class
0x03xxxx), gives the seat's user access through "uaccess", and leaves other
users out of MODE. Prints each fault and exits 1 when there is one.
"""

import re
import sys

MATCH_ONLY = {"ACTION", "DEVPATH", "KERNEL", "KERNELS", "SUBSYSTEM", "SUBSYSTEMS",
              "DRIVER", "DRIVERS", "ATTRS", "TAGS", "RESULT", "CONST", "TEST", "PROGRAM"}
ASSIGN_ONLY = {"OWNER", "GROUP", "MODE", "RUN", "LABEL", "GOTO", "OPTIONS", "IMPORT",
               "SECLABEL"}
EITHER = {"NAME", "SYMLINK", "TAG", "ENV", "ATTR", "SYSCTL"}
WITH_ATTRIBUTE = {"ATTR", "ATTRS", "SYSCTL", "ENV", "CONST", "TEST", "RUN", "IMPORT",
                  "SECLABEL"}
ENTRY = re.compile(r'\s*([A-Z_]+)(?:\{([^}]*)\})?\s*(==|!=|\+=|-=|:=|=)\s*"((?:[^"\\]|\\.)*)"\s*')


def rules(text):
    """The rules of the text with their line numbers, continuations joined."""
    pending, start = "", 0
    for number, line in enumerate(text.splitlines(), 1):
        if not pending:
            start = number
        if line.endswith("\\"):
            pending += line[:-1]
            continue
        line = (pending + line).strip()
        pending = ""
        if line and not line.startswith("#"):
            yield start, line
    if pending:
        yield start, pending.strip()


def entries(rule):
    """The rule's (key, attribute, operator, value) entries; raises ValueError."""
    found, position = [], 0
    while position < len(rule):
        match = ENTRY.match(rule, position)
        if not match:
            raise ValueError(f"cannot read from: {rule[position:]!r}")
        found.append(match.groups())
        position = match.end()
        if position < len(rule):
            if rule[position] != ",":
                raise ValueError(f"expected a comma before: {rule[position:]!r}")
            position += 1
    return found


def faults_of(number, rule):
    try:
        parsed = entries(rule)
    except ValueError as error:
        return [f"line {number}: {error}"]
    faults = []
    for key, attribute, operator, value in parsed:
        where = f"line {number}: {key}"
        if key not in MATCH_ONLY | ASSIGN_ONLY | EITHER:
            faults.append(f"{where} is not a udev key")
        elif key in MATCH_ONLY and operator not in ("==", "!="):
            faults.append(f"{where} can only be compared, not {operator}")
        elif key in ASSIGN_ONLY and operator in ("==", "!="):
            faults.append(f"{where} can only be assigned, not compared")
        if (key in WITH_ATTRIBUTE) != (attribute is not None) and key not in ("RUN", "IMPORT"):
            faults.append(f"{where} {'needs' if key in WITH_ATTRIBUTE else 'takes no'} {{attribute}}")
    matches = {(k, a): v for k, a, o, v in parsed if o == "=="}
    grants = [(k, v) for k, a, o, v in parsed
              if k in ("OWNER", "GROUP", "MODE") or (k == "TAG" and o != "==" and v == "uaccess")]
    if grants:
        if matches.get(("SUBSYSTEM", None)) != "i2c-dev":
            faults.append(f"line {number}: grants a device without SUBSYSTEM==\"i2c-dev\"")
        if not matches.get(("ATTRS", "class"), "").startswith("0x03"):
            faults.append(f"line {number}: grants a bus that need not be a display adapter's "
                          "(no ATTRS{class}==\"0x03...\")")
        if ("TAG", "uaccess") not in grants:
            faults.append(f"line {number}: does not give the seat's user access (TAG+=\"uaccess\")")
        for key, value in grants:
            if key == "MODE" and (not re.fullmatch(r"0?[0-7]{3}", value) or value[-1] != "0"):
                faults.append(f"line {number}: MODE=\"{value}\" lets every user in")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as file:
        text = file.read()
    faults = [fault for number, rule in rules(text) for fault in faults_of(number, rule)]
    if not any(True for _ in rules(text)):
        faults.append("no rule")
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
