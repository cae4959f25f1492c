#!/usr/bin/env python3
"""Reads the game's window over AT-SPI as a screen reader would and checks
the names, roles, states and values of the table; presses COINS through its
action and reads the credit change; marks three numbers, then shows the
table full screen with F11 and finds the numbers and PLAY buttons grown by
the table's scale, and the prize ladder and the credit reading as before."""
import subprocess
import sys
import time

import pyatspi


def walk(acc, depth=0):
    if acc is None or depth > 12:
        return
    yield acc
    for i in range(acc.childCount):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_table(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for acc in walk(app):
                if acc.name == "PLAY 10":
                    return app
        time.sleep(0.3)
    return None


def main():
    app = find_table(time.time() + 20)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        print("FAIL: no application on the bus shows PLAY 10; applications:",
              [a.name for a in desktop if a is not None])
        return 1
    nodes = {}
    for acc in walk(app):
        nodes.setdefault((acc.getRoleName(), acc.name), acc)
    errors = []

    def expect(role, name):
        acc = nodes.get((role, name))
        if acc is None:
            errors.append("missing %s %r" % (role, name))
        return acc

    for name in ("COINS", "ERASE", "AUTO SELECT", "BET 1", "BET 2", "BET 5", "BET 10",
                 "PLAY 1", "PLAY 3", "PLAY 5", "PLAY 10"):
        expect("push button", name)
    for n in (1, 37, 80):
        cell = expect("check box", str(n))
        if cell is not None and cell.getState().contains(pyatspi.STATE_CHECKED):
            errors.append("cell %d checked before any mark" % n)
    credit = None
    for role in ("label", "static"):
        credit = credit or nodes.get((role, "Credit"))
    if credit is None:
        errors.append("missing the Credit label; labels: %r" % sorted(n for r, n in nodes if r in ("label", "static")))
    else:
        value = credit.queryValue().currentValue
        if value != 35:
            errors.append("Credit reads %r, not 35" % value)
        coins = nodes.get(("push button", "COINS"))
        if coins is not None:
            action = coins.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            action.doAction(names.index("press") if "press" in names else 0)
            deadline = time.time() + 5
            while credit.queryValue().currentValue != 40 and time.time() < deadline:
                time.sleep(0.1)
            if credit.queryValue().currentValue != 40:
                errors.append("COINS pressed through its action left the credit at %r"
                              % credit.queryValue().currentValue)
    if not errors:
        errors += full_screen(app, nodes)
    for error in errors:
        print("FAIL:", error)
    if not errors:
        print("read %d objects: every control and figure is named, and grows with the table full screen" % len(nodes))
    return 1 if errors else 0


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def figure(acc):
    return acc.queryValue().currentValue


def full_screen(app, nodes):
    errors = []
    for n in (1, 2, 3):
        cell = nodes[("check box", str(n))]
        action = cell.queryAction()
        action.doAction(0)
    ladder = {}
    for role, name in nodes:
        if name.endswith("hits pays"):
            ladder[name] = nodes[(role, name)]
    deadline = time.time() + 5
    while not all(figure(p) for name, p in ladder.items() if name.startswith(("2 ", "3 "))) and time.time() < deadline:
        time.sleep(0.1)
    before_ladder = {name: figure(p) for name, p in ladder.items()}
    credit = nodes.get(("label", "Credit")) or nodes.get(("static", "Credit"))
    before_credit = figure(credit)
    watched = [nodes[("check box", str(n))] for n in (1, 37, 80)] + [nodes[("push button", "PLAY %d" % n)] for n in (1, 10)]
    before = [extents(a) for a in watched]
    frame = next((a for a in walk(app) if a.getRoleName() == "frame"), None)
    bar = next((a for a in walk(app) if a.getRoleName() == "menu bar"), None)
    if frame is None or bar is None:
        return ["no frame or menu bar on the bus"]

    # The table reaches the bus before its window is mapped.
    deadline = time.time() + 10
    window = []
    while not window and time.time() < deadline:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Zandor"],
                                capture_output=True, text=True).stdout.split()
        time.sleep(0.2)
    if not window:
        return ["the game's window was not found to press F11 in"]
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], capture_output=True)
    subprocess.run(["xdotool", "key", "--window", window[0], "F11"], capture_output=True)
    deadline = time.time() + 10
    while extents(frame)[2:] != (1280, 1024) and time.time() < deadline:
        time.sleep(0.2)
    if extents(frame)[2:] != (1280, 1024):
        return ["F11 left the window at %r, not the whole 1280 x 1024 screen" % (extents(frame),)]
    # The room under the menu bar decides the scale, the smaller of its
    # width's and height's ratio to the table with its strip, 818 x 566.
    room = (1280, 1024 - extents(bar)[3])
    scale = min(room[0] / 818, room[1] / 566)
    deadline = time.time() + 5
    while extents(watched[0]) == before[0] and time.time() < deadline:
        time.sleep(0.1)
    for acc, old in zip(watched, before):
        new = extents(acc)
        for what, o, n in (("width", old[2], new[2]), ("height", old[3], new[3])):
            if abs(n - o * scale) > 1.5:
                errors.append("%s's %s is %d full screen, not %d x %.3f" % (acc.name, what, n, o, scale))
    if figure(credit) != before_credit:
        errors.append("full screen the credit reads %r, not %r" % (figure(credit), before_credit))
    after_ladder = {name: figure(p) for name, p in ladder.items()}
    if after_ladder != before_ladder or not any(before_ladder.values()):
        errors.append("full screen the prize ladder reads %r, before %r" % (after_ladder, before_ladder))
    if not errors:
        print("full screen at %.3f: cells and PLAY buttons grew from %r to %r" % (scale, before[0], extents(watched[0])))
    return errors


if __name__ == "__main__":
    sys.exit(main())
