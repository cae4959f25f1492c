#!/usr/bin/env python3
"""Reads the game's window over AT-SPI as a screen reader would and checks
the names, roles, states and values of the table; presses COINS through its
action and reads the credit change."""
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
    for error in errors:
        print("FAIL:", error)
    if not errors:
        print("read %d objects: every control and figure is named" % len(nodes))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
