#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR with the prefix /usr and
# checks what it installed (check_installed_tree.sh).
#   installed_tree_test.sh SOURCE_DIR BUILD_DIR APPLICATION_ID
# CMAKE names the cmake to install with (default: the one on PATH).
set -uo pipefail

source=$1
build=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! DESTDIR=$work/root "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
"$(dirname "$0")/check_installed_tree.sh" "$work/root" "$source" "$id"
