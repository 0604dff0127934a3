# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree from outside, over the accessibility bus, as a
screen reader does, and drives it through the same bus.

Usage: screen_reader.py tree | chase [--report FILE]
  tree   every control is there with its role and name, the speed boxes report their value and
         range and take a value set from outside, the keyboard's controls all have names
  chase  "Start the chase!" pressed through its action runs a chase; the outcome's box is announced
         as an alert with its text; its OK pressed through its action closes it and the field is
         reset
Exits 1 with one line per fault on standard error.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP = "corvane"
TIMEOUT_S = 20
# The default chase from the designed start ends with the dog tagging the rabbit.
DEFAULT_OUTCOME = "Dog tagged the rabbit.\n (No rabbits were harmed in this chase!)"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition):
    """Polls the condition until it gives something true; fails loudly after TIMEOUT_S. A node
    that leaves the bus while the condition reads the tree (a box closing) makes that poll give
    nothing, and the next one reads the tree as it is then."""
    deadline = time.monotonic() + TIMEOUT_S
    while True:
        try:
            value = condition()
        except GLib.GError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail("%s: not within %d s" % (what, TIMEOUT_S))
        time.sleep(0.05)


def application(name=APP, what="the program"):
    """The accessible application called NAME, once it is on the bus with its window."""

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None

    return wait_for("%s on the accessibility bus" % what, find)


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def role(node):
    return node.getRoleName()


def find_one(root, role_name, name, what):
    found = [n for n in nodes(root) if role(n) == role_name and n.name == name]
    if len(found) != 1:
        fail("%s: %d %s named %r, not one" % (what, len(found), role_name, name))
    return found[0]


def press(node, action_name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail("%s %r offers %s, not %r" % (role(node), node.name, names, action_name))
    action.doAction(names.index(action_name))


def has_state(node, state):
    return node.getState().contains(state)


# The window as a screen reader lists it: role, name, and for a few what it also says.
CONTROLS = [
    ("frame", "Corvane"),
    ("text", "Introduction"),
    ("label", "Rabbit Speed"),
    ("spin button", "Rabbit Speed"),
    ("label", "Dog Speed"),
    ("spin button", "Dog Speed"),
    ("text", "Dragging hint"),
    ("panel", "Is Rover  hungry?"),
    ("radio button", "No"),
    ("radio button", "Yes"),
    ("push button", "Start the chase!"),
    ("push button", "Reset"),
    ("filler", "Field"),
    ("filler", "Trails"),
    ("image", "Dog"),
    ("image", "Rabbit"),
    ("image", "Hole"),
    ("label", "Dog"),
    ("label", "Rabbit"),
    ("label", "Hole"),
]
# The designed speeds and their range.
SPEEDS = {"Rabbit Speed": 2, "Dog Speed": 5}
SPEED_RANGE = (0, 10)


def describe(node):
    parts = [role(node), repr(node.name)]
    try:
        value = node.queryValue()
        parts.append("value %g in %g..%g" % (value.currentValue, value.minimumValue,
                                               value.maximumValue))
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            parts.append("actions " + ", ".join(names))
    except NotImplementedError:
        pass
    if has_state(node, pyatspi.STATE_CHECKED):
        parts.append("checked")
    return " ".join(parts)


def check_tree(app, report):
    everything = list(nodes(app))
    for role_name, name in CONTROLS:
        node = find_one(app, role_name, name, "the window")
        report.append(describe(node))

    credit = [n for n in everything if role(n) == "link"]
    if len(credit) != 1 or not credit[0].name.startswith("Corvane \u00a9"):
        fail("the credit line is not one link named by its text: %s" %
             [n.name for n in credit])
    press_names = credit[0].queryAction()
    if "Press" not in [press_names.getName(i) for i in range(press_names.nActions)]:
        fail("the credit line's link cannot be pressed")
    report.append(describe(credit[0]))

    for node in everything:
        if has_state(node, pyatspi.STATE_FOCUSABLE) and not node.name:
            fail("a control the keyboard reaches has no name: %s" % describe(node))

    intro = find_one(app, "text", "Introduction", "the window").queryText()
    if not intro.getText(0, -1).startswith("Chase problems"):
        fail("the introduction reads %r" % intro.getText(0, 40))

    if not has_state(find_one(app, "radio button", "No", "hunger"), pyatspi.STATE_CHECKED):
        fail("the designed choice, not hungry, is not checked")
    if has_state(find_one(app, "radio button", "Yes", "hunger"), pyatspi.STATE_CHECKED):
        fail("hungry is checked as well")

    for name, designed in SPEEDS.items():
        box = find_one(app, "spin button", name, "the speeds")
        value = box.queryValue()
        got = (value.currentValue, value.minimumValue, value.maximumValue)
        if got != (designed, *SPEED_RANGE):
            fail("%s reports value %g in %g..%g, not %d in %d..%d" %
                 (name, *got, designed, *SPEED_RANGE))
        labels = [t for r in box.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for t in (r.getTarget(i) for i in range(r.getNTargets()))]
        if [(role(t), t.name) for t in labels] != [("label", name)]:
            fail("%s is labelled by %s, not its label" % (name, [t.name for t in labels]))
        # A value set from outside is taken, and one past the range brought into it.
        for asked, taken in ((designed + 1, designed + 1), (99, SPEED_RANGE[1]),
                             (designed, designed)):
            value.currentValue = asked
            wait_for("%s set to %d reads %d" % (name, asked, taken),
                     lambda: value.currentValue == taken)
        editor = find_one(box, "text", name, name + "'s editor")
        if editor.queryText().getText(0, -1) != str(designed):
            fail("%s's text is %r after its value was set back" %
                 (name, editor.queryText().getText(0, -1)))


def alerts(app):
    return [n for n in nodes(app) if role(n) == "alert" and has_state(n, pyatspi.STATE_SHOWING)]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (box.x, box.y, box.width, box.height)


def check_chase(app, report):
    dog = find_one(app, "image", "Dog", "the field")
    dog_at_start = extents(dog)
    start = find_one(app, "push button", "Start the chase!", "the window")

    announced = []

    def on_showing(event):
        try:
            if event.detail1 == 1 and role(event.source) == "alert":
                announced.append((event.source.name, event.source.description))
                pyatspi.Registry.stop()
        except Exception as error:  # a box gone before it is read is a fault of its own
            announced.append(("?", "unreadable: %s" % error))
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.idle_add(lambda: press(start, "Press") and False)
    GLib.timeout_add_seconds(TIMEOUT_S, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    if not announced:
        fail("no alert was announced within %d s of pressing Start the chase!" % TIMEOUT_S)
    title, text = announced[0]
    report.append("announced: alert %r, text %r" % (title, text))
    if title != APP:
        fail("the alert is titled %r, not %r" % (title, APP))
    if text != DEFAULT_OUTCOME:
        fail("the alert says %r, not %r" % (text, DEFAULT_OUTCOME))

    box = wait_for("the alert in the tree", lambda: alerts(app))[0]
    find_one(box, "label", DEFAULT_OUTCOME, "the alert's text")
    press(find_one(box, "push button", "OK", "the alert"), "Press")
    wait_for("the alert closed by its OK", lambda: not alerts(app))
    wait_for("the dog back at its start", lambda: extents(dog) == dog_at_start)


def main():
    args = sys.argv[1:]
    report_file = None
    if "--report" in args:
        at = args.index("--report")
        report_file = args[at + 1]
        del args[at:at + 2]
    if args not in (["tree"], ["chase"]):
        fail(__doc__.strip().splitlines()[2])
    app = application()
    report = []
    (check_tree if args[0] == "tree" else check_chase)(app, report)
    if report_file:
        with open(report_file, "a", encoding="utf-8") as out:
            out.write("\n".join(report) + "\n")
    print("\n".join(report))


if __name__ == "__main__":
    main()
