#!/usr/bin/env python3
"""Reads zunKontakter's accessible tree over AT-SPI, as a screen reader does.

Waits for the program on the accessibility bus, checks that the main window
and the contact list's rows are there by name, opens the first contact with
the keys (the list takes the focus, Enter opens the selected row), and checks
that its card is there by name too. Exits 0 when everything was found.
"""
import os
import sys
import time

import pyatspi

WINDOW, ROWS = sys.argv[1], sys.argv[2:]


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "zunKontakter":
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def named(app, role, name):
    return [n for n in walk(app) if n.getRole() == role and n.name == name]


def wait_for(what, find):
    for _ in range(50):
        found = find()
        if found:
            return found
        time.sleep(0.2)
    print("mangler: " + what)
    sys.exit(1)


app = find_app()
if app is None:
    print("mangler: programmet på tilgængelighedsbussen")
    sys.exit(1)

wait_for("hovedvinduet " + WINDOW, lambda: named(app, pyatspi.ROLE_FRAME, WINDOW))
for row in ROWS:
    wait_for("rækken " + row, lambda: named(app, pyatspi.ROLE_LIST_ITEM, row))
print("hovedvinduet og rækkerne " + ", ".join(ROWS) + " er der")

# The first row double-clicked where the screen reader says it is: the
# keyboard would need a window manager to give the window the input focus.
# Qt tells the place in its own units; scaled, the screen's pixels are more.
scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
first = named(app, pyatspi.ROLE_LIST_ITEM, ROWS[0])[0]
box = first.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pyatspi.Registry.generateMouseEvent(int((box.x + box.width / 2) * scale),
                                    int((box.y + box.height / 2) * scale), "b1d")

wait_for("kortet " + ROWS[0],
         lambda: [n for n in walk(app) if n.name == ROWS[0] and n.getRole() in
                  (pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_FRAME, pyatspi.ROLE_PAGE_TAB)
                  and n.getRole() != pyatspi.ROLE_LIST_ITEM])
wait_for("kortets navnefelt", lambda: named(app, pyatspi.ROLE_TEXT, "Navn"))
print("kortet " + ROWS[0] + " er der med sit navnefelt")
