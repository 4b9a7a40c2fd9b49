#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR with the prefix /usr, then
# checks the layout, the cross-references between the desktop files, and
# every file with its validator.
#   installed_tree_test.sh SOURCE_DIR BUILD_DIR APPLICATION_ID
# CMAKE names the cmake to install with (default: the one on PATH).
set -uo pipefail

source=$1
build=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

failures=0
missing_tools=()
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
have() {
  command -v "$1" >/dev/null 2>&1
}

if ! DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

binary=usr/bin/glowmere
desktop=usr/share/applications/$id.desktop
icon=usr/share/icons/hicolor/scalable/apps/$id.svg
metainfo=usr/share/metainfo/$id.metainfo.xml
rule=usr/lib/udev/rules.d/60-glowmere-i2c.rules
manual=usr/share/man/man1/glowmere.1
service=usr/share/dbus-1/services/$id.service

# Exactly these files, so no library, header or stray file slips into the package.
expected=$(printf '%s\n' "$binary" "$desktop" "$icon" "$metainfo" "$rule" "$manual" "$service" | sort)
installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  fail "installed files differ from the expected layout"
  diff <(echo "$expected") <(echo "$installed") | sed 's/^/  /'
fi
[ -x "$root/$binary" ] || fail "$binary is not executable"

# The installed program runs on its own (no path into the build tree).
lab=$work/empty-lab.json
echo '{"monitors": []}' >"$lab"
probe=$(GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=$lab "$root/$binary" --probe 2>&1)
[ "$probe" = "External AV services: 0" ] || fail "installed glowmere --probe printed: $probe"

# The names the files give each other.
if [ -f "$root/$desktop" ]; then
  grep -qx "Exec=glowmere" "$root/$desktop" || fail "the desktop entry does not start glowmere"
  grep -qx "Icon=$id" "$root/$desktop" || fail "the desktop entry's icon is not $id"
fi
if [ -f "$root/$service" ]; then
  grep -qx "\[D-BUS Service\]" "$root/$service" || fail "the D-Bus service file has no [D-BUS Service] group"
  grep -qx "Name=$id" "$root/$service" || fail "the D-Bus service file does not name $id"
  grep -qx "Exec=/usr/bin/glowmere --background" "$root/$service" ||
    fail "the D-Bus service file does not start /usr/bin/glowmere --background"
fi
if [ -f "$root/$metainfo" ]; then
  grep -q "<id>$id</id>" "$root/$metainfo" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -q "<binary>glowmere</binary>" "$root/$metainfo" || fail "the metainfo does not provide glowmere"
fi

if have desktop-file-validate; then
  desktop-file-validate "$root/$desktop" || fail "desktop-file-validate $desktop"
else
  missing_tools+=(desktop-file-validate)
fi

if have appstreamcli; then
  appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli validate $metainfo"
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
else
  missing_tools+=(appstreamcli)
fi

# groff reports every warning on standard error; the page renders without any.
if have groff; then
  if ! groff -man -Tutf8 -ww -z "$root/$manual" 2>"$work/groff.log" || [ -s "$work/groff.log" ]; then
    cat "$work/groff.log"
    fail "the man page renders with warnings"
  fi
  # Its one option and every GLOWMERE_ variable the program reads.
  page=$(groff -man -Tascii -P-cbou "$root/$manual" 2>/dev/null)
  variables=$(grep -rhoE '"GLOWMERE_[A-Z_]+"' "$source/src" | tr -d '"' | sort -u)
  for word in --probe --background ctl $variables; do
    grep -q -e "$word" <<<"$page" || fail "the man page does not describe $word"
  done
else
  missing_tools+=(groff)
fi

if have xmllint; then
  xmllint --noout "$root/$icon" || fail "the icon is not well-formed XML"
  grep -q 'viewBox="0 0 128 128"' "$root/$icon" || fail "the icon's viewBox is not 0 0 128 128"
  # The sparkles are the geometry's cubic curves.
  [ "$(grep -c '<path d="M[^"]* C' "$root/$icon")" -ge 2 ] || fail "the icon lacks the sparkles"
else
  missing_tools+=(xmllint)
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
if [ ${#missing_tools[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: ${missing_tools[*]} (scripts/setup installs them)"
  exit 77
fi
echo "installed tree complete and valid"
