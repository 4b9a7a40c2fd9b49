#!/usr/bin/env bash
# Checks the shipped udev rule: with `udevadm verify` where udev has it
# (systemd 254 and later), and always with check_udev_rules.py, which also
# checks what the rule grants. The checker must refuse rules that grant too
# much or that udev would misread, or its pass would mean nothing.
#   udev_rule_test.sh RULES_FILE
set -uo pipefail

rules=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
  udevadm verify --resolve-names=never "$rules" || { echo "FAIL: udevadm verify"; failures=$((failures + 1)); }
fi
python3 "$here/check_udev_rules.py" "$rules" || failures=$((failures + 1))

refused=(
  # every I2C bus, to a group, as an earlier rule did
  'KERNEL=="i2c-[0-9]*", GROUP="i2c", MODE="0660"'
  # the display adapters' buses, but only to the group
  'SUBSYSTEM=="i2c-dev", ATTRS{class}=="0x03????", GROUP="i2c", MODE="0660"'
  # readable and writable by every user
  'SUBSYSTEM=="i2c-dev", ATTRS{class}=="0x03????", TAG+="uaccess", MODE="0666"'
  # a match key assigned: udev would refuse the whole line
  'SUBSYSTEM="i2c-dev", ATTRS{class}=="0x03????", TAG+="uaccess"'
  # a value without its closing quote
  'SUBSYSTEM=="i2c-dev", ATTRS{class}=="0x03????, TAG+="uaccess"'
)
for rule in "${refused[@]}"; do
  printf '%s\n' "$rule" >"$work/bad.rules"
  if python3 "$here/check_udev_rules.py" "$work/bad.rules" >/dev/null; then
    echo "FAIL: the checker let through: $rule"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "udev rule valid" || exit 1
