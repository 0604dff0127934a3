# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running Lab's accessibility tree from outside, over the accessibility bus, as a
screen reader does, and plays a scenario by the keyboard alone while it listens.

Usage: lab_screen_reader.py tree | chase
  tree   every node is named (separators aside), the Lab's own widgets have their roles, the
         spin boxes report their value, range and real step, the readout is a read-only text the
         keyboard reaches, with its words, and the step counter has its text
  chase  a scenario picked and played by keys alone: while it plays the readout's words are told
         at its steps and are those of the step shown; the outcome is announced as an alert as
         the chase ends, and saying what the readout says; a step back takes it away; Tab goes
         on from the timeline to the readout
Exits 1 with one line per fault on standard error.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The helpers the window's own screen-reader test reads its tree with.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from screen_reader import (  # noqa: E402
    application as program_application,
    fail,
    find_one,
    has_state,
    nodes,
    role,
    wait_for,
)

APP = "corvane-lab"
FRAME = "Corvane Lab"
TIMEOUT_S = 30

# The Lab's nodes as a screen reader lists them: role and name.
CONTROLS = [
    ("frame", FRAME),
    ("canvas", "Field"),
    ("slider", "Timeline"),
    ("label", "Step"),
    ("text", "Readout"),
    ("alert", "Outcome"),
    ("status bar", "Status"),
    ("tool bar", "Main toolbar"),
    ("check box", "Play"),
    ("push button", "Step forward"),
    ("check box", "Hungry dog"),
    ("check box", "More tools"),
]
# Every spin box with the step its arrows take.
SPIN_STEPS = {
    "Mice": 1,
    "Speed ratio": 0.05,
    "Navigation constant": 0.5,
    "Lead angle": 1,
    "Rabbit heading": 5,
    "Circle radius": 10,
    "Dog speed": 1,
    "Rabbit speed": 1,
}
STEP_WORDS = re.compile(r"^Step (\d+) of (\d+) \u00b7 ")
COUNTER = re.compile(r"^(\d+)/(\d+)$")


def words(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def step_of(readout_words, what):
    match = STEP_WORDS.match(readout_words)
    if not match:
        fail("%s: the readout says %r, not its step first" % (what, readout_words[:60]))
    return int(match.group(1)), int(match.group(2))


def check_tree(app, report):
    everything = list(nodes(app))
    for role_name, name in CONTROLS:
        find_one(app, role_name, name, "the Lab")
    unnamed = ["%s under %s %r" % (role(n), role(n.parent), n.parent.name)
               for n in everything if not n.name and role(n) != "separator"]
    if unnamed:
        fail("nodes without a name: %s" % "; ".join(unnamed))
    for name, step in SPIN_STEPS.items():
        value = find_one(app, "spin button", name, "the choices").queryValue()
        if abs(value.minimumIncrement - step) > 1e-9:
            fail("%s reports a step of %g, not %g" % (name, value.minimumIncrement, step))
        report.append("spin button %r: %g in %g..%g, step %g" %
                      (name, value.currentValue, value.minimumValue, value.maximumValue,
                       value.minimumIncrement))
    readout = find_one(app, "text", "Readout", "the status bar")
    if not has_state(readout, pyatspi.STATE_FOCUSABLE):
        fail("the readout is not in the keyboard's reach")
    if has_state(readout, pyatspi.STATE_EDITABLE) or not has_state(readout,
                                                                   pyatspi.STATE_READ_ONLY):
        fail("the readout is not read-only")
    k, last = step_of(words(readout), "at the start")
    counter = words(find_one(app, "label", "Step", "the timeline"))
    if (k, counter) != (0, "0/%d" % last):
        fail("at the start the readout is at step %d and the counter says %r" % (k, counter))
    if has_state(find_one(app, "alert", "Outcome", "the Lab"), pyatspi.STATE_SHOWING):
        fail("the outcome is shown before the chase has ended")
    report.append("readout: %r" % words(readout)[:60])


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def check_chase(app, report):
    readout = find_one(app, "text", "Readout", "the status bar")
    counter = find_one(app, "label", "Step", "the timeline")
    timeline = find_one(app, "slider", "Timeline", "the Lab").queryValue()

    # The boat in fog, by its key: a chase of its own, short at the designed pace.
    keys("alt+shift+3")
    wait_for("the fog picked", lambda: find_one(app, "combo box", "Boat in fog", "the Lab"))
    _, last = step_of(words(readout), "once the fog is picked")
    if last < 10:
        fail("the fog's chase has only %d steps: too few to watch it play" % last)

    told = []      # the steps the readout's words were told at, in order
    reads = []     # (timeline before, step read, timeline after) while playing
    alerts = []    # (name, words) of each alert shown

    def on_text(event):
        try:
            if event.source.name == "Readout" and role(event.source) == "text" and event.any_data:
                told.append(step_of(event.any_data, "as told")[0])
                if 0 < timeline.currentValue < last and len(reads) < 50:
                    before = timeline.currentValue
                    k = step_of(words(readout), "as read")[0]
                    reads.append((before, k, timeline.currentValue))
        except GLib.GError:
            pass

    def on_showing(event):
        try:
            if event.detail1 == 1 and role(event.source) == "alert":
                alerts.append((event.source.name, words(event.source)))
                pyatspi.Registry.stop()
        except GLib.GError as error:
            alerts.append(("?", "unreadable: %s" % error))
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.idle_add(lambda: keys("space") and False)
    GLib.timeout_add_seconds(TIMEOUT_S, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed:insert")

    if not alerts:
        fail("no alert within %d s of Space; the readout was told at %d of %d steps" %
             (TIMEOUT_S, len(set(told)), last))
    name, said = alerts[0]
    at_end = words(readout)
    report.append("announced: alert %r, %r" % (name, said))
    if name != "Outcome":
        fail("the alert is named %r, not Outcome" % name)
    if step_of(at_end, "at the end") != (last, last) or words(counter) != "%d/%d" % (last, last):
        fail("at the end the readout says %r and the counter %r" % (at_end[:40], words(counter)))
    if not said or said != at_end.split(" \u00b7 ")[1]:
        fail("the alert says %r, the readout %r" % (said, at_end))

    # Told while it played, step after step, not only at its end.
    if told != sorted(told) or len(set(told)) < last // 2 or told[-1] != last:
        fail("the readout was told at steps %s of 1..%d" % (told[:20], last))
    report.append("the readout was told at %d steps of %d" % (len(set(told)), last))
    # Read while it played, its words were those of the step shown then.
    if not reads:
        fail("the readout could not be read while the chase played")
    for before, k, after in reads:
        if not before <= k <= after:
            fail("the readout said step %d while the timeline went from %g to %g" %
                 (k, before, after))
    report.append("read %d times while playing, each at the step shown" % len(reads))

    # A step back by its key leaves the end: the outcome goes, the readout follows.
    keys("ctrl+Left")
    wait_for("the readout one step back",
             lambda: step_of(words(readout), "a step back")[0] == last - 1)
    wait_for("the outcome taken away", lambda: not has_state(
        find_one(app, "alert", "Outcome", "the Lab"), pyatspi.STATE_SHOWING))
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    # Tab goes on from the timeline through the step box and the pace to the readout, whose words
    # are then the step shown.
    find_one(app, "slider", "Timeline", "the Lab").queryComponent().grabFocus()
    wait_for("the timeline focused", lambda: has_state(
        find_one(app, "slider", "Timeline", "the Lab"), pyatspi.STATE_FOCUSED))
    keys("Tab")
    wait_for("Tab from the timeline to the step box", lambda: has_state(
        find_one(app, "spin button", "Go to step", "the Lab"), pyatspi.STATE_FOCUSED))
    keys("Tab")
    wait_for("Tab from the step box to the pace", lambda: has_state(
        find_one(app, "slider", "Pace", "the Lab"), pyatspi.STATE_FOCUSED))
    keys("Tab")
    wait_for("Tab from the pace to the readout",
             lambda: has_state(readout, pyatspi.STATE_FOCUSED))
    if step_of(words(readout), "focused")[0] != last - 1:
        fail("the focused readout says %r, not step %d" % (words(readout)[:40], last - 1))
    report.append("Tab from the timeline reaches the step box, the pace and the readout")


def main():
    args = sys.argv[1:]
    if args not in (["tree"], ["chase"]):
        fail(__doc__.strip().splitlines()[2])
    app = program_application(APP, "the Lab")
    report = []
    (check_tree if args[0] == "tree" else check_chase)(app, report)
    print("\n".join(report))


if __name__ == "__main__":
    main()
