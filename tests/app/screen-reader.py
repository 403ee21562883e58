#!/usr/bin/python3
"""What a screen reader finds in Razivuvudu, read over AT-SPI the way Orca
reads it: the roles and names of the main dialog's controls, the group
frames that hold its radio buttons, the toggle action keeping a radio group
exclusive, and the value static of the LZ78 step dialog naming and
announcing its value. Runs inside dbus-run-session
and xvfb-run (see tests/app/CMakeLists.txt); exits with 77 when there is no
accessibility bus to talk to.

    screen-reader.py PROGRAM
"""
import os
import sys
import tempfile

# The helpers beside this script are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
# pylint: disable=wrong-import-position
from atspi_support import (application, check, checked, control, dialog_titled, do, end_program,  # noqa: E402
                           failures, pump, pyatspi, require_bus, start_program, wait_for)
from resource_ids import ids  # noqa: E402

def main():
    program = os.path.abspath(sys.argv[1])
    require_bus()

    names = []
    pyatspi.Registry.registerEventListener(
        lambda event: names.append((event.source.description, event.source.name)),
        "object:property-change:accessible-name")

    process, errors = start_program(program, tempfile.mkdtemp())
    try:
        app = wait_for(application, "the program on the accessibility bus")
        main_dialog = wait_for(lambda: dialog_titled(app, "Razivuvudu"), "the main dialog")

        radios = {ids.IDC_KOMPRESIJA_LZ77: "LZ77", ids.IDC_KOMPRESIJA_LZ78: "LZ78", ids.IDC_KOMPRESIJA_LZW: "LZW",
                  ids.IDC_KOMPRESIJA_EDITBOX: "EditBox", ids.IDC_KOMPRESIJA_ULAZNA_DATOTEKA: "Ulazna datoteka"}
        for number, name in radios.items():
            node = control(main_dialog, number)
            check(node is not None and node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.name == name,
                  f"{number} is the radio button {name!r}")
        frames = {ids.IDC_KOMPRESIJA_LZ77: "Metoda Kompresije", ids.IDC_KOMPRESIJA_LZW: "Metoda Kompresije",
                  ids.IDC_KOMPRESIJA_EDITBOX: "Ulazna struja kompresije",
                  ids.IDC_KOMPRESIJA_ULAZNA_DATOTEKA: "Ulazna struja kompresije"}
        for number, title in frames.items():
            node = control(main_dialog, number)
            parent = node.parent if node is not None else None
            check(parent is not None and parent.name == title,
                  f"{node.name if node else number} is heard inside {title!r}; its parent is {parent.name if parent else None!r}")
        for number in (ids.IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, ids.IDC_KOMPRESIJA_ISPIS_U_TEKST):
            node = control(main_dialog, number)
            check(node is not None and node.getRole() == pyatspi.ROLE_CHECK_BOX, f"{number} is a check box")
        check(not any(checked(control(main_dialog, n)) for n in radios), "nothing is checked at the start")

        methods = [control(main_dialog, n) for n in (ids.IDC_KOMPRESIJA_LZ77, ids.IDC_KOMPRESIJA_LZ78, ids.IDC_KOMPRESIJA_LZW)]
        for chosen, again in ((1, False), (2, False), (2, True)):
            do(methods[chosen], "Toggle")
            states = [checked(node) for node in methods]
            check(states == [i == chosen for i in range(3)],
                  f"after toggling {methods[chosen].name}{' again' if again else ''}: checked {states}")

        # LZ78 on a typed text: the step dialog and its value static.
        do(methods[1], "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_EDITBOX), "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_RAZIVUVUDU), "Press")
        step = wait_for(lambda: dialog_titled(app, "LZ78 Razivuvudu"), "the LZ78 step dialog")
        text = control(step, ids.IDC_LZ78K_INPUT)
        check(text is not None and text.name == "Niz za Kompresiju", "the typed text's field is named by its label")
        text.queryEditableText().setTextContents("abrakadabra")
        for number in (ids.IDC_LZ78K_REMAINING, ids.IDC_LZ78K_DICTIONARY, ids.IDC_LZ78K_OUTPUT):
            node = control(step, number)
            check(node is not None and node.name, f"{number} of the step dialog has a name")
        output = control(step, ids.IDC_LZ78K_OUTPUT)
        do(control(step, ids.IDC_LZ78K_KORAK), "Press")
        wait_for(lambda: output if output.name.startswith("Output: ") else None, "a value in the output's name", 5)
        pump(0.3)
        check((f"id {ids.IDC_LZ78K_OUTPUT}", output.name) in names, f"the change to {output.name!r} was announced; heard {names}")
        print(f"the output reads {output.name!r}")

        do(control(step, ids.IDCANCEL), "Press")
        wait_for(lambda: None if dialog_titled(app, "LZ78 Razivuvudu") else True, "the step dialog closing", 5)
        do(control(main_dialog, ids.IDCANCEL), "Press")
        status = process.wait(timeout=10)
        check(status == 0, f"the program ended with status {status}")
    finally:
        end_program(process, errors)
    if failures:
        sys.exit(1)
    print("screen reader sees radio buttons, names and values")


if __name__ == "__main__":
    main()
