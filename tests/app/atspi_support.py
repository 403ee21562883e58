"""Helpers for the tests that read the real program over AT-SPI as a screen
reader does: waiting for events and windows, finding controls by the id in
their accessible description, pressing or toggling them, and starting
and ending the program itself."""
import os
import re
import subprocess
import sys
import tempfile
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


SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")


def start_program(program, work):
    """Starts `program` in the folder `work` with accessibility on, as a
    screen reader finds it; returns the process and its standard error."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Leaks of system libraries are not the program's (see lsan-system.supp).
    suppressions = os.path.join(os.path.dirname(os.path.realpath(__file__)), "lsan-system.supp")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [f"suppressions={suppressions}", os.environ.get("LSAN_OPTIONS")]))
    env.pop("QT_QPA_PLATFORM", None)
    errors = tempfile.TemporaryFile(mode="w+")
    return subprocess.Popen([program], cwd=work, env=env, stderr=errors), errors


def end_program(process, errors):
    """Kills the program if it still runs; checks that its standard error
    holds no sanitizer report, and returns it."""
    if process.poll() is None:
        process.kill()
        process.wait()
    errors.seek(0)
    report = errors.read()
    if SANITIZER.search(report):
        check(False, "sanitizer report in the program's standard error:\n" + report)
    return report
