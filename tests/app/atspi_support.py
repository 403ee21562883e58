"""Helpers for the tests that read the real program over AT-SPI as a screen
reader does: waiting for events and windows, finding controls by the id in
their accessible description, and pressing or toggling them."""
import sys
import time

SKIP = 77
try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"skipped: {error} (python3-pyatspi)")
    sys.exit(SKIP)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def pump(seconds):
    """Lets AT-SPI events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, what, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    raise SystemExit(f"FAIL: {what} did not appear within {seconds:.0f} seconds")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def require_bus():
    try:
        pyatspi.Registry.getDesktop(0).childCount  # starts the accessibility bus
    except Exception as error:  # pylint: disable=broad-except
        print(f"skipped: no accessibility bus ({error})")
        sys.exit(SKIP)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Razivuvudu":
            return app
    return None


def dialog_titled(app, title):
    for child in app:
        if child is not None and child.getRole() == pyatspi.ROLE_DIALOG and child.name == title:
            return child
    return None


def control(dialog, number):
    for node in descendants(dialog):
        if node.description == f"id {number}":
            return node
    return None


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def do(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, f"{node.name!r} offers {action!r}; it offers {names}")
    if action in names:
        actions.doAction(names.index(action))
    pump(0.3)
