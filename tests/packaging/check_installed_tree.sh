#!/usr/bin/env bash
# Checks a tree installed with the prefix /usr: that it holds exactly the
# files listed in installed-files beside this script, each file with the
# validator of its kind, the names and versions the files give each other,
# and that the installed program runs its probe on the built-in lab.
#   check_installed_tree.sh ROOT SOURCE_DIR APPLICATION_ID
# Exits 0 when all is well, 1 on a failed check, 77 when a validator is not
# installed (scripts/setup installs them all).
set -uo pipefail

root=$1
source=$2
id=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
missing_tools=()
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Runs a validator when it is installed, notes it as missing otherwise.
have() {
  if command -v "$1" >/dev/null 2>&1; then
    return 0
  fi
  missing_tools+=("$1")
  return 1
}

expected=$(grep -v -e '^#' -e '^$' "$here/installed-files" | sed "s/@ID@/$id/g" | sort)
installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  fail "installed files differ from installed-files (< expected, > installed)"
  diff <(echo "$expected") <(echo "$installed") | grep '^[<>]' | sed 's/^/  /'
fi

# The checks of one installed file, chosen by its place and name.
check_binary() {
  [ -x "$root/$1" ] || fail "$1 is not executable"
}
check_desktop_entry() {
  grep -qx "Exec=glowmere" "$root/$1" || fail "$1 does not start glowmere"
  grep -qx "Icon=$id" "$root/$1" || fail "the icon of $1 is not $id"
  if have desktop-file-validate; then
    desktop-file-validate "$root/$1" || fail "desktop-file-validate $1"
  fi
}
check_metainfo() {
  grep -q "<id>$id</id>" "$root/$1" || fail "the id in $1 is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$1" ||
    fail "$1 does not launch $id.desktop"
  grep -q "<binary>glowmere</binary>" "$root/$1" || fail "$1 does not provide glowmere"
  # Its screenshots are the pictures the repository has.
  for image in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$root/$1"); do
    [ -f "$source/docs/images/$image" ] || fail "$1 names the screenshot $image, not in docs/images"
  done
  if have appstreamcli; then
    # Warnings fail as errors do; the pedantic remarks are no fault.
    appstreamcli validate --no-net "$root/$1" >"$work/appstream.log" 2>&1 ||
      fail "appstreamcli validate $1"
    if grep -E '^[EW]:' "$work/appstream.log"; then
      fail "appstreamcli validate $1 warns"
    fi
    appstreamcli validate-tree --no-net "$root" >"$work/appstream-tree.log" 2>&1 ||
      { cat "$work/appstream-tree.log"; fail "appstreamcli validate-tree"; }
  fi
}
check_manual_page() {
  # groff reports every warning on standard error; the page renders without any.
  if have groff; then
    if ! gzip -dc "$root/$1" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" ||
      [ -s "$work/groff.log" ]; then
      cat "$work/groff.log"
      fail "$1 renders with warnings"
    fi
    # Its one option and every GLOWMERE_ variable the program reads.
    page=$(gzip -dc "$root/$1" | groff -man -Tascii -P-cbou 2>/dev/null)
    variables=$(grep -rhoE '"GLOWMERE_[A-Z_]+"' "$source/src" | tr -d '"' | sort -u)
    for word in --probe $variables; do
      grep -q -e "$word" <<<"$page" || fail "$1 does not describe $word"
    done
  fi
}
check_copyright() {
  head -n 1 "$root/$1" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$1 is not in Debian's machine-readable format"
}
check_icon() {
  if have xmllint; then
    xmllint --noout "$root/$1" || fail "$1 is not well-formed XML"
  fi
  # The full-colour icon is drawn on 128 units, the symbolic one on 16.
  local size=128
  case "$1" in *-symbolic.svg) size=16 ;; esac
  grep -q "viewBox=\"0 0 $size $size\"" "$root/$1" || fail "the viewBox of $1 is not 0 0 $size $size"
  # The sparkles are the geometry's cubic curves.
  [ "$(grep -c '<path d="M[^"]* C' "$root/$1")" -ge 2 ] || fail "$1 lacks the sparkles"
  # Panels recolour a symbolic icon's fills: it draws nothing with a stroke.
  case "$1" in
    *-symbolic.svg) ! grep -q 'stroke' "$root/$1" || fail "$1 draws with a stroke" ;;
  esac
}

check_udev_rule() {
  if have python3; then
    python3 "$here/check_udev_rules.py" "$root/$1" || fail "$1 is not a sound udev rule"
  fi
}

# A catalogue of the interface's texts, compiled by lrelease, whose language
# the desktop entry and the metainfo also speak.
check_catalogue() {
  [ "$(od -An -tx1 -N16 "$root/$1" | tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] ||
    fail "$1 is not a compiled Qt catalogue"
  language=$(basename "$1" .qm)
  language=${language#glowmere_}
  grep -q "^Comment\[$language\]=" "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry has no comment in $language"
  grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
}

# D-Bus starts the program in the background when something calls it.
check_bus_service() {
  grep -qx "\[D-BUS Service\]" "$root/$1" || fail "$1 has no [D-BUS Service] group"
  grep -qx "Name=$id" "$root/$1" || fail "$1 does not name $id"
  grep -qx "Exec=/usr/bin/glowmere --background" "$root/$1" ||
    fail "$1 does not start /usr/bin/glowmere --background"
}

while read -r file; do
  [ -f "$root/$file" ] || continue
  case "$file" in
    *.gz)
      # Compressed as Debian wants it: gzip -9 -n, so without a name or time stamp.
      gzip -t "$root/$file" || fail "$file is not a valid gzip file"
      [ "$(od -An -tu4 -j4 -N4 "$root/$file" | tr -d ' ')" = 0 ] || fail "$file has a time stamp"
      ;;
    usr/share/man/*) fail "$file is not compressed" ;;
  esac
  case "$file" in
    usr/bin/*) check_binary "$file" ;;
    *.desktop) check_desktop_entry "$file" ;;
    *.metainfo.xml) check_metainfo "$file" ;;
    usr/share/man/*.gz) check_manual_page "$file" ;;
    */copyright) check_copyright "$file" ;;
    *.svg) check_icon "$file" ;;
    usr/share/dbus-1/services/*.service) check_bus_service "$file" ;;
    usr/share/glowmere/translations/*.qm) check_catalogue "$file" ;;
    usr/lib/udev/rules.d/*.rules) check_udev_rule "$file" ;;
  esac
done <<<"$installed"

# The version is the same in the changelog, the metainfo's latest release and
# the man page's header.
changelog=usr/share/doc/glowmere/changelog.gz
metainfo=usr/share/metainfo/$id.metainfo.xml
manual=usr/share/man/man1/glowmere.1.gz
if [ -f "$root/$changelog" ] && [ -f "$root/$metainfo" ] && [ -f "$root/$manual" ]; then
  released=$(gzip -dc "$root/$changelog" | sed -n '1s/^glowmere (\([^)]*\)).*/\1/p')
  described=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/$metainfo" | head -n 1)
  documented=$(gzip -dc "$root/$manual" | sed -n 's/^\.TH .*"Glowmere \([^"]*\)".*/\1/p')
  if [ -z "$released" ] || [ "$released" != "$described" ] || [ "$released" != "$documented" ]; then
    fail "versions differ: changelog '$released', metainfo '$described', man page '$documented'"
  fi
fi

# The installed program runs on its own (no path into the build tree) and
# probes the built-in lab's four monitors.
binary=$root/usr/bin/glowmere
if [ -x "$binary" ]; then
  if ! HOME=$work XDG_CONFIG_HOME=$work/config GLOWMERE_PLATFORM=simulated "$binary" --probe >"$work/probe.txt" 2>"$work/probe.log"; then
    cat "$work/probe.log"
    fail "the installed glowmere --probe failed"
  fi
  [ "$(head -n 1 "$work/probe.txt")" = "External AV services: 4" ] ||
    fail "the installed glowmere --probe began: $(head -n 1 "$work/probe.txt")"
  [ "$(grep -c '^== ' "$work/probe.txt")" = 4 ] ||
    fail "the installed glowmere --probe reported $(grep -c '^== ' "$work/probe.txt") monitors, not 4"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
if [ ${#missing_tools[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: $(printf '%s\n' "${missing_tools[@]}" | sort -u | tr '\n' ' ')(scripts/setup installs them)"
  exit 77
fi
echo "installed tree complete and valid"
