"""The program's popover and settings window as a screen reader finds them on
a real accessibility bus: the program runs on the lab in a session of the
test's own (Xvfb, a session bus, at-spi-bus-launcher and its registry, a
panel's tray watcher), and this client reads it through AT-SPI.

Usage: atspi_test.py GLOWMERE_BINARY. Exits 77 (skipped) when the session
cannot start (Xvfb, dbus-daemon or the accessibility bus missing)."""

import os
import sys
import unittest

from session import Session, Unavailable

SKIPPED = 77
PROGRAM_NAME = "Glowmere"
POPOVER = "Glowmere — displays"
SETTINGS = "Glowmere Settings"
SERVICE = "io.github.glowmere.Glowmere"
ROOT = "/io/github/glowmere/Glowmere"

session = None
reader = None
# The reader module (pyatspi), imported once the session's buses are known.
ax = None


def percent(low=0, high=100):
    return (float(low), float(high))


# Every kind of control the popover shows on the default lab: its role, the
# name a reader announces and, for a value, the range it is spoken in.
POPOVER_CONTROLS = [
    ("slider", "DELL U2720Q brightness", percent()),
    ("slider", "DELL U2720Q contrast", percent()),
    ("slider", "DELL U2720Q volume", percent()),
    ("push button", "Mute DELL U2720Q", None),
    ("push button", "Control mode of DELL U2720Q: Automatic", None),
    ("check box", "Computer output of DELL U2720Q", None),
    ("push button", "DisplayPort 1", None),
    ("check box", "More Monitor Settings", None),
    # a monitor without DDC/CI, dimmed in software
    ("slider", "HP 24mh brightness", percent()),
    ("slider", "HP 24mh contrast", percent()),
    ("slider", "Built-in Display brightness", percent()),
    ("push button", "Settings…", None),
    ("push button", "Quit", None),
]

# The DELL's "More Monitor Settings", open: a slider, a choice, an action.
MORE_SETTINGS_CONTROLS = [
    ("slider", "Red gain", percent()),
    ("combo box", "Picture mode", None),
    ("push button", "Run", None),
]

SETTINGS_CONTROLS = [
    ("check box", "Open at Login", None),
    ("combo box", "Tray icon", None),
    ("check box", "Link brightness", None),
    ("combo box", "Brightness keys", None),
    ("check box", "Show the level on screen", None),
    ("push button", "Save Current as Scene…", None),
    ("text", "Latitude", None),
    ("text", "Longitude", None),
    ("push button", "Add Schedule Entry", None),
    ("combo box", "Control mode of DELL U2720Q", None),
    ("check box", "Show DELL U2720Q, HDMI 1 in the menu", None),
    ("text", "Nickname of DELL U2720Q, HDMI 1", None),
    ("push button", "Remove DELL U2720Q, HDMI 1", None),
    ("combo box", "Input of DELL U2720Q this computer is connected to", None),
    ("combo box", "When turning the computer output to DELL U2720Q off, switch to", None),
    ("push button", "Add Input to DELL U2720Q", None),
    ("push button", "Reread Capabilities of DELL U2720Q", None),
    ("check box", "Capabilities string (MCCS) of DELL U2720Q", None),
    ("spin button", "Brightness range of DELL U2720Q, from", percent()),
    ("spin button", "Brightness range of DELL U2720Q, to", percent()),
    ("combo box", "Control mode of HP 24mh", None),
]

# What a sighted user reads beside a field, which a reader finds as its label.
SETTINGS_LABELS = [
    ("combo box", "Tray icon", "Tray icon"),
    ("combo box", "Control mode of DELL U2720Q", "Control mode"),
    ("text", "Latitude", "Latitude"),
    ("text", "Longitude", "Longitude"),
    ("spin button", "Brightness range of DELL U2720Q, from", "Brightness range"),
    ("spin button", "Brightness range of DELL U2720Q, to", "to"),
    ("text", "Nickname of DELL U2720Q, HDMI 1", "HDMI 1"),
]

# The value a combo box shows stays its value.
SETTINGS_VALUES = [
    ("Tray icon", "Automatic"),
    ("Control mode of DELL U2720Q", "Automatic"),
]


def show_popover():
    if reader.window(POPOVER) is None:
        session.bus_call(f"--dest={SERVICE}", ROOT, "io.github.glowmere.Glowmere1.ShowPopover")
    return ax.until(lambda: reader.window(POPOVER))


def loaded(window):
    """The window, once no card still reads its monitor: opening the popover
    reloads every display, and a card's controls come when it is done."""
    reading = "Reading the monitor over DDC…"
    done = ax.until(lambda: not any(node.name == reading for node in ax.walk(window)), 20)
    return window if done else None


def show_settings():
    window = reader.window(SETTINGS)
    if window is not None:
        return window
    button = reader.find(show_popover(), "push button", "Settings…")
    button.queryAction().doAction(0)
    return ax.until(lambda: reader.window(SETTINGS))


def display_path(name):
    answer = session.bus_call(f"--dest={SERVICE}", ROOT, "io.github.glowmere.Glowmere1.ListDisplays")
    for line in answer.stdout.splitlines():
        if name in line:
            return line.split()[1] if line.split()[0] == "struct" else line.split()[0]
    return None


class ReaderTest(unittest.TestCase):
    maxDiff = None

    def check_controls(self, window, table):
        # One reading of the window for the whole table, read again only
        # while a card still loads what it shows.
        wanted = {(role, name) for role, name, _ in table}
        shown = ax.until(lambda: (lambda nodes: nodes if wanted <= nodes.keys() else None)(
            reader.shown_controls(window)), 10) or reader.shown_controls(window)
        for role, name, expected_range in table:
            with self.subTest(control=name):
                found = shown.get((role, name))
                self.assertIsNotNone(found, f"no {role} {name!r} among "
                                            f"{sorted(n for r, n in shown if r == role)}")
                self.assertEqual(ax.value_range(found), expected_range)
        return shown

    def check_stops(self, window, stops):
        self.assertNotIn(None, stops, "Tab moved the focus nowhere")
        for stop in stops:
            with self.subTest(stop=repr(stop)):
                self.assertTrue(stop.name, f"an unnamed {stop.role} takes the focus")
                self.assertTrue(stop.shown, f"{stop!r} takes the focus unseen")
        reached = {stop.source for stop in stops}
        missed = [ax.describe(node) for node in reader.controls(window) if node not in reached]
        self.assertEqual(missed, [], "controls Tab does not reach")

    def test_1_the_popover_is_in_the_tree_while_shown(self):
        self.assertIsNotNone(ax.until(reader.application), "the program is not on the bus")
        self.assertIsNone(reader.window(POPOVER))
        window = show_popover()
        self.assertIsNotNone(window, f"no {POPOVER!r} among {reader.windows()}")
        self.assertEqual(window.getRoleName(), "frame")

    def test_2_popover_controls(self):
        window = show_popover()
        self.check_controls(window, POPOVER_CONTROLS)
        disclosure = reader.find(window, "check box", "More Monitor Settings")
        disclosure.queryAction().doAction(0)
        shown = self.check_controls(window, MORE_SETTINGS_CONTROLS)
        disclosure.queryAction().doAction(0)
        red_gain = shown.get(("slider", "Red gain"))
        ax.until(lambda: red_gain is None or not ax.showing(red_gain))

    def test_3_popover_tab_order(self):
        window = loaded(show_popover())
        self.check_stops(window, reader.focus_cycle())

    def test_4_a_value_set_by_a_reader_reaches_the_monitor(self):
        window = show_popover()
        slider = reader.find(window, "slider", "DELL U2720Q brightness")
        slider.queryValue().currentValue = 30
        self.assertTrue(ax.until(lambda: ctl_get("DELL", "brightness") == "30/100"),
                        ctl_get("DELL", "brightness"))
        # Read back from the monitor itself.
        reload = session.bus_call("--reply-timeout=60000", f"--dest={SERVICE}",
                                  display_path("DELL U2720Q"),
                                  "io.github.glowmere.Glowmere1.Display.Reload")
        self.assertEqual(reload.returncode, 0, reload.stderr)
        self.assertEqual(ctl_get("DELL", "brightness"), "30/100")

    def test_5_a_change_from_elsewhere_is_announced_in_percent(self):
        window = show_popover()
        reader.listen("object:property-change:accessible-value")
        # Another program sets it, then the brightness keys' step moves it.
        for words, percent_now in [(("set", "DELL", "brightness", "45"), 45),
                                   (("step", "up", "--all"), 50)]:
            with self.subTest(change=" ".join(words)):
                slider = reader.find(window, "slider", "DELL U2720Q brightness")
                reader.events.clear()
                changed = session.ctl(*words)
                self.assertEqual(changed.returncode, 0, changed.stderr)
                # A reader reads the value when it hears the change.
                ax.until(lambda: [e for e in reader.events if e.source == slider])
                ax.pump(0.3)
                heard = [slider.queryValue().currentValue for e in reader.events
                         if e.source == slider]
                self.assertEqual(heard, [percent_now], f"heard {reader.events}")

    def test_6_settings_controls(self):
        window = show_settings()
        self.assertIsNotNone(window, f"no {SETTINGS!r} among {reader.windows()}")
        self.assertEqual(window.getRoleName(), "frame")
        shown = self.check_controls(window, SETTINGS_CONTROLS)
        for role, name, label in SETTINGS_LABELS:
            with self.subTest(label=name):
                found = shown.get((role, name))
                self.assertIsNotNone(found)
                self.assertEqual(ax.labelled_by(found), [label])
        for name, value in SETTINGS_VALUES:
            with self.subTest(value=name):
                found = shown.get(("combo box", name))
                self.assertIsNotNone(found)
                self.assertEqual(combo_value(found), value)

    def test_7_settings_tab_order(self):
        window = show_settings()
        self.check_stops(window, reader.focus_cycle())


def ctl_get(display, feature):
    answer = session.ctl("get", display, feature)
    if answer.returncode != 0:
        return answer.stderr.strip()
    return answer.stdout.split()[-1]


def combo_value(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    for item in ax.walk(node, only_showing=False):
        if item.getRoleName() == "list item" and \
                item.getState().contains(ax.pyatspi.STATE_SELECTED):
            return item.name
    return None


def main():
    global session, reader, ax
    program = sys.argv.pop(1)
    try:
        session = Session(program).start()
    except Unavailable as reason:
        print(f"skipped: {reason}")
        return SKIPPED
    try:
        # The reader talks to the session's buses, not to those it runs in.
        os.environ.update(session.environment)
        import reader as ax
        reader = ax.Reader(PROGRAM_NAME)
        result = unittest.main(exit=False, verbosity=2).result
        if not result.wasSuccessful():
            print(session.program_log()[-4000:])
        return 0 if result.wasSuccessful() else 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
