"""What a screen reader does with the program, through pyatspi: finds its
windows and controls, reads their role, name and value, sets values, presses
keys and follows the focus."""

import time

import pyatspi
from gi.repository import GLib

# The controls a reader stops at, by their AT-SPI role names.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "slider",
                 "combo box", "text", "spin button", "password text", "menu item"}

TAB = 0xFF09  # XK_Tab


def pump(seconds=0.0):
    """Lets the events that came in be delivered."""
    context = GLib.MainContext.default()
    give_up = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= give_up:
            return
        time.sleep(0.01)


def until(condition, seconds=20):
    give_up = time.monotonic() + seconds
    while time.monotonic() < give_up:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    return None


def states(node):
    return node.getState()


def showing(node):
    state = states(node)
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def walk(node, only_showing=True):
    """The node and everything under it (what shows, unless told otherwise)."""
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None:
            continue
        if only_showing and current is not node and not showing(current):
            continue
        yield current
        children = [current.getChildAtIndex(i) for i in range(current.childCount)]
        stack.extend(reversed(children))


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def value_range(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return (value.minimumValue, value.maximumValue)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


class Heard:
    def __init__(self, kind, source, role, name, detail, shown, data):
        self.kind, self.source, self.role, self.name = kind, source, role, name
        self.detail, self.shown, self.data = detail, shown, data

    def __repr__(self):
        return f"{self.kind} {self.role} {self.name!r}"


class Reader:
    def __init__(self, application_name):
        self.application_name = application_name
        self.events = []
        self._listening = set()

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == self.application_name:
                return application
        return None

    def windows(self):
        application = self.application()
        if application is None:
            return []
        return [application.getChildAtIndex(i) for i in range(application.childCount)]

    def window(self, name):
        for window in self.windows():
            if window is not None and window.name == name and showing(window):
                return window
        return None

    def find(self, root, role, name):
        for node in walk(root):
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def shown_controls(self, root):
        """Every control that shows under the root, by (role, name); the first
        of controls that share both."""
        found = {}
        for node in walk(root):
            role = node.getRoleName()
            if role in CONTROL_ROLES:
                found.setdefault((role, node.name), node)
        return found

    def controls(self, root):
        return [node for node in walk(root) if node.getRoleName() in CONTROL_ROLES and
                states(node).contains(pyatspi.STATE_FOCUSABLE) and
                states(node).contains(pyatspi.STATE_ENABLED)]

    def listen(self, *kinds):
        for kind in kinds:
            if kind not in self._listening:
                pyatspi.Registry.registerEventListener(self._heard, kind)
                self._listening.add(kind)
        pump(0.3)

    def _heard(self, event):
        try:
            self.events.append(Heard(event.type, event.source, event.source.getRoleName(),
                                     event.source.name, event.detail1, showing(event.source),
                                     event.any_data))
        except Exception:  # the source went away before it was read
            pass

    def press(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    def focus_cycle(self, limit=200):
        """Presses Tab until the focus comes back where the cycle began: what
        was heard at every stop on the way (None where Tab moved nowhere)."""
        self.listen("object:state-changed:focused")
        stops = []
        for _ in range(limit):
            self.events.clear()
            self.press(TAB)
            focused = until(lambda: [heard for heard in self.events
                                     if heard.kind == "object:state-changed:focused" and
                                     heard.detail == 1], 5)
            if not focused:
                stops.append(None)
                break
            stop = focused[-1]
            if stops and stop.source == stops[0].source:
                break
            stops.append(stop)
        return stops
