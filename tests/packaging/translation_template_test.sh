#!/usr/bin/env bash
# Runs the translation template's extraction on a small source tree with the
# cases that trip a naive reader: comments, escapes, literals spread over
# lines, raw and UTF-8 literals, texts that are not literals, and a text the
# widgets and the core share; and updates a language beside the template.
# Then lets lrelease compile both.
#   translation_template_test.sh PATH/TO/scripts/translations
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qt 6's lupdate, as the build found it or as the script finds it; never
# whichever lupdate comes first on PATH, which may be Qt 5's.
if ! command -v python3 >/dev/null; then
  echo "SKIPPED: python3 not installed (scripts/setup installs it)"
  exit 77
fi
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$("$script" --which-lupdate 2>/dev/null || true)
fi
if [ -z "$lupdate" ]; then
  echo "SKIPPED: Qt 6's lupdate not installed (scripts/setup installs it)"
  exit 77
fi

mkdir -p "$work/src/ui" "$work/src/model"
cat >"$work/src/ui/Widget.cpp" <<'CPP'
void Widget::build() {
    turnOn_->setText(translated("Turn On"));
    cancel_->setText(translated("Cancel"));
}
CPP
cat >"$work/src/model/Texts.cpp" <<'CPP'
// localized("in a line comment")
/* localizedFormat("in a block comment", name) */
std::string a() { return localized("Say \"hi\"\tnow \\ done"); }
std::string b(std::string_view name) {
    return Localization::localizedFormat(
        "Couldn't turn %1 "
        "back on.", name);
}
std::string c() { return localized(u8"Returning\u2026"); }
std::string d() { return localized(R"(raw "quoted")"); }
char quote = '"';
std::string e() { return localized("Cancel"); }
std::string localized(std::string_view english);
std::string f(std::string_view key) { return localized(key); }
const char* g = "localized(\"inside a string\")";
CPP

# A language translated before: one text is still there, two are gone.
mkdir -p "$work/out"
cat >"$work/out/glowmere_de.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>the button</translatorcomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Gone, never translated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
TS

LUPDATE=$lupdate "$script" --source "$work/src" --output "$work/out/glowmere.ts" >"$work/log" 2>&1 || {
  cat "$work/log"
  echo "FAIL: the extraction failed"
  exit 1
}

python3 - "$work/out/glowmere.ts" "$work/out/glowmere_de.ts" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree

root = ElementTree.parse(sys.argv[1]).getroot()
contexts = root.findall("context")
assert [c.findtext("name") for c in contexts] == ["Glowmere"], "one context, Glowmere"
messages = contexts[0].findall("message")
sources = [m.findtext("source") for m in messages]
expected = {
    "Turn On", "Cancel", 'Say "hi"\tnow \\ done', "Couldn't turn %1 back on.",
    "Returning\u2026", 'raw "quoted"',
}
problems = []
if set(sources) != expected:
    problems.append(f"texts: missing {sorted(expected - set(sources))}, "
                    f"extra {sorted(set(sources) - expected)}")
if len(sources) != len(set(sources)):
    problems.append("a text appears more than once")
for message in messages:
    translation = message.find("translation")
    if translation is None or translation.get("type") != "unfinished" or translation.text:
        problems.append(f"{message.findtext('source')!r} is not an empty, unfinished translation")
    if message.find("comment") is not None:
        problems.append(f"{message.findtext('source')!r} carries a disambiguation")
cancel = [m for m in messages if m.findtext("source") == "Cancel"]
if cancel and sorted(l.get("filename") for l in cancel[0].findall("location")) != [
        "../src/model/Texts.cpp", "../src/ui/Widget.cpp"]:
    problems.append("Cancel does not list both its places relative to the template")

language = ElementTree.parse(sys.argv[2]).getroot()
entries = {m.findtext("source"): m for m in language.iter("message")}
if language.get("language") != "de":
    problems.append("the language file lost its language")
if set(entries) != expected | {"Gone"}:
    problems.append(f"language texts: {sorted(entries)}")
else:
    kept = entries["Cancel"]
    if (kept.findtext("translation"), kept.find("translation").get("type"),
            kept.findtext("translatorcomment")) != ("Abbrechen", None, "the button"):
        problems.append("the translation of Cancel did not carry over as it was")
    if len(kept.findall("location")) != 2:
        problems.append("the translation of Cancel lacks the template's places")
    gone = entries["Gone"]
    if (gone.findtext("translation"), gone.find("translation").get("type")) != ("Weg", "vanished"):
        problems.append("a translation whose text is gone is not kept as vanished")
    if entries["Turn On"].find("translation").get("type") != "unfinished":
        problems.append("a new text is not left to translate")
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
PY

lrelease=${LRELEASE:-$(dirname "$lupdate")/lrelease}
if [ -x "$lrelease" ]; then
  for ts in glowmere glowmere_de; do
    "$lrelease" -silent "$work/out/$ts.ts" -qm "$work/out/$ts.qm" ||
      { echo "FAIL: lrelease rejects $ts.ts"; exit 1; }
  done
fi
echo "translation template extracted, language updated"
