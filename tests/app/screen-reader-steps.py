#!/usr/bin/python3
"""What a blind student hears while stepping through Razivuvudu, read over
AT-SPI as a screen reader reads it. In the real window, the text is typed
into the LZ78 and LZW step dialogs letter by letter (each letter echoed), a
file is coded with LZ77, and the three compressed files are decompressed;
in each of the six dialogs a few presses of "Korak", with the keyboard focus
on "Korak", must each announce the changed fields' texts, the new dictionary
line and a changed selection, and move the focus nowhere else. The LZW
output is heard as "Output: 97", and control bytes are read in words. Each
dialog's "Korak natrag" and "Do kraja" are heard by their names; a press of
"Korak natrag" announces the fields it changes, a line it takes away and the
cost line of the step before; "Do kraja" reaches the end with its message,
and the dialogs that stay open at the end can be stepped back from it.
"Do kraja" on the largest texts (a typed text of 100 KB in the LZ78 and
LZW step dialogs, files at the limit of the restored text in the
decompression dialogs) tells of its thousands of new lines as one change:
the newest line is announced, and the dialog answers a screen reader and
closes within a second after the end message. In the exercise ("Vjezba")
of the LZ78 step dialog the answer field says what to type, and a wrong
and a right answer are heard as their verdicts, with the score. The program
logs no accessibility warning.
Runs inside dbus-run-session and xvfb-run (see tests/app/CMakeLists.txt);
exits with 77 when there is no accessibility bus to talk to.

    screen-reader-steps.py PROGRAM
"""
import os
import struct
import sys
import tempfile
import time

# The helpers beside this script are imported from the source tree, which
# stays free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
# pylint: disable=wrong-import-position
from atspi_support import (application, check, control, descendants, dialog_titled, do, end_program,  # noqa: E402
                           failures, pump, pyatspi, require_bus, start_program, wait_for)
from resource_ids import ids  # noqa: E402

TYPED = "ababababab"
FILE_TEXT = "ab\nab\nxyz uvw\nqrst\n"
# The coders take more steps than the decoders, so that no decoder meets
# the end of its file (and the message box that reports it).
CODER_PRESSES = 5
DECODER_PRESSES = 3

# A text for the step dialogs as large as a student is expected to type.
LARGEST_TYPED = 100_000
# Codes or records at the limit of the restored text (256 KiB, one
# character each): the most list lines a decompression dialog can show.
LIMIT_RECORDS = 256 << 10
LZ77_LIMIT = 4 << 20
ANSWER_SECONDS = 1.0

heard = []


def hear(event):
    source = event.source
    try:
        who = source.description or source.name
        if source.getRole() == pyatspi.ROLE_LIST_ITEM and source.parent is not None:
            who = f"line of {source.parent.description}"
    except Exception:  # pylint: disable=broad-except
        who = "?"
    heard.append((event.type, who, event.detail1, event.detail2, event.any_data))


def listen():
    for kind in ("object:text-changed", "object:children-changed", "object:selection-changed",
                 "object:text-selection-changed", "object:state-changed:focused", "object:state-changed:selected",
                 "object:property-change:accessible-name", "focus:"):
        pyatspi.Registry.registerEventListener(hear, kind)


def of(kind, who):
    return [event for event in heard if event[0].startswith(kind) and event[1] == who]


def selected_line(node):
    try:
        selection = node.querySelection()
        return selection.getSelectedChild(0).getIndexInParent() if selection.nSelectedChildren else -1
    except Exception:  # pylint: disable=broad-except
        return -1


def settle(expectations, seconds=3.0):
    """Lets events arrive until every expectation is heard, or `seconds`
    have passed; a moment more for stray events."""
    end = time.monotonic() + seconds
    while time.monotonic() < end and not all(heard_it() for heard_it, _ in expectations):
        pump(0.1)
    pump(0.2)
    for heard_it, message in expectations:
        check(heard_it(), f"{message}; heard {heard}")


def step(dialog, title, korak, presses, fields, list_id=None, value_id=None, selected_text_id=None, first_value=None,
         cost_id=None):
    """Presses Korak `presses` times with the focus on it and checks what
    each press announced, and the value heard after the first press.
    Returns the cost line heard after each press."""
    korak_node = control(dialog, korak)
    korak_node.queryComponent().grabFocus()
    pump(0.3)
    lines = control(dialog, list_id) if list_id else None
    texts = {field: control(dialog, field).queryText() for field in fields}
    changes = 0
    costs = []
    for press in range(1, presses + 1):
        before = selected_line(lines) if lines else -1
        line_count = lines.childCount if lines else 0
        shown = {field: text.getText(0, -1) for field, text in texts.items()}
        heard.clear()
        do(korak_node, "Press")
        where = f"{title}, press {press}"
        expectations = []
        for field, text in texts.items():
            if text.getText(0, -1) != shown[field]:
                expectations.append((lambda f=field: of("object:text-changed", f"id {f}"),
                                     f"{where}: the text of {field} was announced"))
        if lines is not None and lines.childCount > line_count:
            expectations.append((lambda: of("object:children-changed:add", f"id {list_id}"),
                                 f"{where}: the new line was announced"))
        if lines is not None and selected_line(lines) not in (before, -1):
            expectations.append((lambda: of("object:state-changed:selected", f"line of id {list_id}")
                                 or of("object:selection-changed", f"id {list_id}"),
                                 f"{where}: the selection of line {selected_line(lines)} was announced"))
        if value_id is not None:
            expectations.append((lambda: of("object:property-change:accessible-name", f"id {value_id}"),
                                 f"{where}: the value of {value_id} was announced"))
        if cost_id is not None:
            expectations.append((lambda: of("object:property-change:accessible-name", f"id {cost_id}"),
                                 f"{where}: the cost line was announced"))
        if selected_text_id is not None and control(dialog, selected_text_id).queryText().getNSelections():
            expectations.append((lambda: of("object:text-selection-changed", f"id {selected_text_id}"),
                                 f"{where}: the match selected in {selected_text_id} was announced"))
        changes += len(expectations) - (value_id is not None) - (cost_id is not None)
        settle(expectations)
        if cost_id is not None:
            costs.append(control(dialog, cost_id).name)
            check(costs[-1].startswith(f"Trosak: Zapisa: {press};"), f"{where}: the cost line is heard as {costs[-1]!r}")
        if press == 1 and first_value is not None:
            name = control(dialog, value_id).name
            check(name == first_value, f"{where}: the value is heard as {name!r}, not {first_value!r}")
        focused = [event for event in heard if (event[0].startswith("focus") or
                   (event[0] == "object:state-changed:focused" and event[2] == 1)) and event[1] != f"id {korak}"]
        check(not focused, f"{where}: nothing but Korak took the focus; heard {focused}")
    check(changes >= presses, f"{title}: every press changed what is shown")
    return costs


def answer_message(app, text):
    """Presses OK in the message box that shows `text`."""
    def box():
        for child in app:
            if child is not None and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) \
                    and any(text in (node.name or "") for node in descendants(child)
                            if node.getRole() == pyatspi.ROLE_LABEL):
                return child
        return None
    message = wait_for(box, f"the message {text!r}", 10)
    button = next(node for node in descendants(message) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and node.name.replace("&", "") == "OK")
    do(button, "Press")
    wait_for(lambda: None if box() else True, f"the message {text!r} closing", 5)


def back_and_to_end(app, dialog, title, prefix, fields, costs, end_text, list_id=None, closes_at_end=False):
    """After the presses of Korak (their cost lines in `costs`): the two
    buttons' names, one press of "Korak natrag" with the focus on it, then
    "Do kraja" with its end message; where the dialog stays open, one more
    "Korak natrag" leaves the end."""
    natrag = control(dialog, getattr(ids, f"IDC_{prefix}_KORAK_NATRAG"))
    kraja = control(dialog, getattr(ids, f"IDC_{prefix}_DO_KRAJA"))
    cost_id = getattr(ids, f"IDC_{prefix}_TROSAK")
    for button, name in ((natrag, "Korak natrag"), (kraja, "Do kraja")):
        check(button.getRole() == pyatspi.ROLE_PUSH_BUTTON and button.name.replace("&", "") == name,
              f"{title}: the button {name!r} is heard as {button.name!r}")
        check(button.getState().contains(pyatspi.STATE_FOCUSABLE), f"{title}: {name!r} can take the focus")

    def press_back(where, expected_cost, from_the_end=False):
        natrag.queryComponent().grabFocus()
        pump(0.3)
        lines = control(dialog, list_id) if list_id else None
        line_count = lines.childCount if lines else 0
        shown = {field: control(dialog, field).queryText().getText(0, -1) for field in fields}
        cost_before = control(dialog, cost_id).name
        heard.clear()
        do(natrag, "Press")
        pump(0.3)
        expectations = [(lambda: True, "")]
        # A step back from the end of a typed text takes back only the end:
        # its records, and so the cost line, stay.
        if control(dialog, cost_id).name != cost_before:
            expectations.append((lambda: of("object:property-change:accessible-name", f"id {cost_id}"),
                                 f"{where}: the cost line was announced"))
        for field in fields:
            if control(dialog, field).queryText().getText(0, -1) != shown[field]:
                expectations.append((lambda f=field: of("object:text-changed", f"id {f}"),
                                     f"{where}: the text of {field} was announced"))
        if lines is not None and lines.childCount < line_count:
            expectations.append((lambda: of("object:children-changed:remove", f"id {list_id}"),
                                 f"{where}: the line taken away was announced"))
        if from_the_end:
            korak = control(dialog, getattr(ids, f"IDC_{prefix}_KORAK"))
            check(korak.getState().contains(pyatspi.STATE_ENABLED), f"{where}: Korak can be pressed again")
        else:
            check(len(expectations) > 1, f"{where}: the step back changed what is shown")
        settle(expectations)
        if expected_cost is not None:
            name = control(dialog, cost_id).name
            check(name == expected_cost, f"{where}: the cost line is heard as {name!r}, not {expected_cost!r}")
        focused = [event for event in heard if (event[0].startswith("focus") or
                   (event[0] == "object:state-changed:focused" and event[2] == 1))
                   and event[1] != f"id {getattr(ids, f'IDC_{prefix}_KORAK_NATRAG')}"]
        check(not focused, f"{where}: nothing but Korak natrag took the focus; heard {focused}")

    press_back(f"{title}, Korak natrag", costs[-2] if len(costs) >= 2 else None)
    heard.clear()
    do(kraja, "Press")
    answer_message(app, end_text)
    if closes_at_end:
        wait_for(lambda: None if dialog_titled(app, title) else True, f"{title} closing at its end", 5)
        return
    check(of("object:property-change:accessible-name", f"id {cost_id}"), f"{title}: Do kraja announced the cost line")
    press_back(f"{title}, Korak natrag from the end", None, from_the_end=True)


def pick_file(app, path):
    """Answers the file-open dialog with `path`, as a student types it."""
    known = {"Razivuvudu", "Izaberi ulaznu datoteku"}

    def chooser():
        for child in app:
            if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER) \
                    and child.name not in known:
                return child
        return None
    dialog = wait_for(chooser, "the file-open dialog")
    name_field = wait_for(lambda: next((node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_TEXT
                                        and node.getState().contains(pyatspi.STATE_EDITABLE)
                                        and node.getState().contains(pyatspi.STATE_FOCUSED)), None),
                          "the file name field", 5)
    name_field.queryEditableText().setTextContents(path)
    pump(0.3)
    button = next(node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and node.name.replace("&", "") in ("Open", "Choose", "OK"))
    do(button, "Press")
    wait_for(lambda: None if chooser() else True, "the file-open dialog closing", 5)


def input_dialog(app, path):
    dialog = wait_for(lambda: dialog_titled(app, "Izaberi ulaznu datoteku"), "the input dialog")
    do(control(dialog, ids.IDC_DATOTEKE_NADJI_DATOTEKU), "Press")
    pick_file(app, path)
    do(control(dialog, ids.IDOK), "Press")


def close(app, dialog, title, button=None):
    do(control(dialog, ids.IDCANCEL if button is None else button), "Press")
    wait_for(lambda: None if dialog_titled(app, title) else True, f"{title} closing", 5)


def hear_initial_table(app, step_dialog):
    """The initial table's control bytes are read in words."""
    do(control(step_dialog, ids.IDC_LZW_INICIJALNA_TABLICA), "Press")
    title = "Pocetna inicijalna LZW tablica"
    table = wait_for(lambda: dialog_titled(app, title), title)
    do(control(table, ids.IDC_INIT_TABLE_PREGLEDAJ), "Press")
    lines = wait_for(lambda: control(table, ids.IDC_INIT_TABLE_TABLE) if
                     control(table, ids.IDC_INIT_TABLE_TABLE).childCount >= 256 else None, "the table's lines", 5)
    for line, words in ((9, "tabulator"), (10, "novi red"), (13, "povratak"), (1, "kontrolni znak 1"),
                        (32, "razmak"), (129, "nedefinirani znak 129")):
        name = lines.getChildAtIndex(line).name
        check(name.split() == [str(line)] + words.split(), f"line {line} of the initial table is heard as {name!r}")
    close(app, table, title, ids.IDOK)


def type_letters(dialog, field_id, text):
    field = control(dialog, field_id)
    editable = field.queryEditableText()
    for position, letter in enumerate(text):
        heard.clear()
        editable.insertText(position, letter, 1)
        settle([(lambda c=letter: [event for event in of("object:text-changed:insert", f"id {field_id}")
                                   if event[4] == c], f"typing {letter!r} was echoed")], 2.0)


def largest_text():
    words = ("abracadabra", "tobeornot", "mississippi", "banana", "ab", "xyz")
    text = []
    size = 0
    index = 0
    while size < LARGEST_TYPED:
        word = words[index % len(words)] + str(index % 97) + " "
        text.append(word)
        size += len(word)
        index += 1
    return "".join(text)[:LARGEST_TYPED]


def limit_files(work):
    """A decompression file of each dictionary method at the limit of the
    restored text, one character a record."""
    lz78 = bytearray(b"LZ78")
    lzw = bytearray(b"LZW ")
    for k in range(LIMIT_RECORDS):
        character = ord("a") + k % 26
        lz78 += struct.pack("<I", 0) + bytes([character]) + b"\xcc\xcc\xcc"
        lzw += struct.pack("<I", character)
    # LZ77: a literal, then copies of the longest length from one back.
    lz77 = bytearray(b"LZ77") + struct.pack("<HH", 0, 0) + b"a\xcc"
    made = 1
    while made < LZ77_LIMIT:
        copy = min(32767, LZ77_LIMIT - made - 1)
        lz77 += struct.pack("<HH", 1 if copy else 0, copy) + b"a\xcc"
        made += copy + 1
    paths = {}
    for name, data in (("limit.lz78", lz78), ("limit.lzw", lzw), ("limit.lz77", lz77)):
        paths[name] = os.path.join(work, name)
        with open(paths[name], "wb") as out:
            out.write(data)
    return paths


LISTS = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)


def outside_lists(node):
    """The descendants of `node`, without the lines of its lists: the step
    dialogs' lists hold thousands."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in LISTS:
            yield from outside_lists(child)


def end_message_box(app, text):
    """The message box that shows `text`."""
    for child in app:
        if child is None or child.getRole() not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            continue
        if any(text in (node.name or "") for node in outside_lists(child) if node.getRole() == pyatspi.ROLE_LABEL):
            return child
    return None


def to_end_at_the_largest(app, dialog, title, prefix, list_id, end_text, cancel=None):
    """"Do kraja" with thousands of new lines: one announcement of the newest
    line, and after the end message the dialog answers and closes within
    ANSWER_SECONDS. The controls are found before the press: walking the
    dialog afterwards would visit every line."""
    lines = control(dialog, list_id)
    cost = control(dialog, getattr(ids, f"IDC_{prefix}_TROSAK"))
    kraja = control(dialog, getattr(ids, f"IDC_{prefix}_DO_KRAJA"))
    cancel_node = control(dialog, ids.IDCANCEL if cancel is None else cancel)
    before = lines.childCount
    heard.clear()
    started = time.monotonic()
    do(kraja, "Press")
    message = wait_for(lambda: end_message_box(app, end_text), f"{title}: the message {end_text!r}", 30)
    to_message = time.monotonic() - started
    button = next(node for node in descendants(message) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and node.name.replace("&", "") == "OK")
    do(button, "Press")
    wait_for(lambda: None if end_message_box(app, end_text) else True, f"{title}: the message closing", 10)

    asked = time.monotonic()
    count = lines.childCount
    newest = lines.getChildAtIndex(count - 1).name if count else ""
    cost_line = cost.name
    answered = time.monotonic() - asked
    where = f"{title}, Do kraja on the largest text"
    check(answered < ANSWER_SECONDS, f"{where}: the dialog answered after {answered:.1f} s")
    check(count > before + 1000, f"{where}: the list grew from {before} to {count} lines")
    check(newest[:1].isdigit(), f"{where}: the newest line is heard as {newest[:40]!r}")
    check(cost_line.startswith("Trosak: "), f"{where}: the cost line is heard as {cost_line!r}")
    pump(0.5)
    added = of("object:children-changed:add", f"id {list_id}")
    check(added and len(added) <= 3, f"{where}: the new lines were told as one change, not {len(added)} events")

    closing = time.monotonic()
    do(cancel_node, "Press")
    wait_for(lambda: None if dialog_titled(app, title) else True, f"{title} closing", 10)
    closed = time.monotonic() - closing - 0.3  # do() waits 0.3 s for events
    check(closed < ANSWER_SECONDS, f"{where}: Cancel closed the dialog after {closed:.1f} s")
    print(f"{where}: {count} lines, end message after {to_message:.2f} s, answered after {answered:.2f} s, "
          f"closed after {max(closed, 0):.2f} s")


def largest_texts(app, main_dialog, work):
    text = largest_text()
    for method, title, prefix, input_id, list_id in (
            (ids.IDC_KOMPRESIJA_LZ78, "LZ78 Razivuvudu", "LZ78K", ids.IDC_LZ78K_INPUT, ids.IDC_LZ78K_DICTIONARY),
            (ids.IDC_KOMPRESIJA_LZW, "LZW Razivuvudu", "LZW", ids.IDC_LZW_INPUT, ids.IDC_LZW_DICTIONARY)):
        do(control(main_dialog, method), "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_EDITBOX), "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_RAZIVUVUDU), "Press")
        dialog = wait_for(lambda t=title: dialog_titled(app, t), title)
        field = control(dialog, input_id)
        field.queryEditableText().setTextContents(text)
        wait_for(lambda f=field: True if f.queryText().characterCount == len(text) else None,
                 f"{title}: the typed text of {len(text)} characters", 10)
        to_end_at_the_largest(app, dialog, title, prefix, list_id, "Kraj kompresije upisanog niza")

    files = limit_files(work)
    for name, title, prefix, list_id, cancel in (
            ("limit.lz78", "LZ78 Dekompresija", "LZ78D", ids.IDC_LZ78D_DICTIONARY, None),
            ("limit.lzw", "LZW Dekompresija", "LZWD", ids.IDC_LZWD_TABLE, ids.IDC_LZWD_CANCEL_BUTTON)):
        do(control(main_dialog, ids.IDC_KOMPRESIJA_DEKOMPRESIJA), "Press")
        input_dialog(app, files[name])
        dialog = wait_for(lambda t=title: dialog_titled(app, t), title, 30)
        to_end_at_the_largest(app, dialog, title, prefix, list_id, "Kraj kompresirane datoteke", cancel)

    # LZ77 restores 4 MiB into one field, and closes at its end: then the
    # main dialog answers at once.
    title = "LZ77 Dekompresija"
    do(control(main_dialog, ids.IDC_KOMPRESIJA_DEKOMPRESIJA), "Press")
    input_dialog(app, files["limit.lz77"])
    dialog = wait_for(lambda: dialog_titled(app, title), title, 30)
    kraja = control(dialog, ids.IDC_LZ77D_DO_KRAJA)
    do(kraja, "Press")
    message = wait_for(lambda: end_message_box(app, "Zadana datoteka je dekompresirana"), f"{title}: its end message",
                       30)
    do(next(node for node in descendants(message) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and node.name.replace("&", "") == "OK"), "Press")
    wait_for(lambda: None if dialog_titled(app, title) else True, f"{title} closing at its end", 10)
    asked = time.monotonic()
    name = control(main_dialog, ids.IDC_KOMPRESIJA_DEKOMPRESIJA).name
    answered = time.monotonic() - asked
    check(answered < ANSWER_SECONDS and name, f"{title}: the main dialog answered after {answered:.1f} s")
    print(f"{title}, Do kraja on the largest text: the main dialog answered after {answered:.2f} s")


def hear_exercise(app, main_dialog):
    """The exercise of the LZ78 step dialog: the answer field's name, then
    a wrong and a right answer, each heard as its verdict and the score."""
    title = "LZ78 Razivuvudu"
    do(control(main_dialog, ids.IDC_KOMPRESIJA_LZ78), "Toggle")
    do(control(main_dialog, ids.IDC_KOMPRESIJA_EDITBOX), "Toggle")
    do(control(main_dialog, ids.IDC_KOMPRESIJA_RAZIVUVUDU), "Press")
    dialog = wait_for(lambda: dialog_titled(app, title), title)
    control(dialog, ids.IDC_LZ78K_INPUT).queryEditableText().setTextContents(TYPED)
    pump(0.3)
    do(control(dialog, ids.IDC_LZ78K_VJEZBA), "Toggle")
    answer = control(dialog, ids.IDC_LZ78K_ODGOVOR)
    wait_for(lambda: True if answer.getState().contains(pyatspi.STATE_ENABLED) else None, "the answer field enabled", 5)
    check(answer.name == "Odgovor: par (broj,znak)", f"the answer field is heard as {answer.name!r}")
    result = f"id {ids.IDC_LZ78K_REZULTAT}"
    score = f"id {ids.IDC_LZ78K_BODOVI}"
    for typed, verdict, tally in (("(0,b)", "Netocno: pogresan je znak.", "Tocno: 0 od 0; pokazano: 0; pokusaja: 1"),
                                  ("(0,a)", "Tocno", "Tocno: 0 od 1; pokazano: 0; pokusaja: 2")):
        answer.queryEditableText().setTextContents(typed)
        pump(0.3)
        heard.clear()
        do(control(dialog, ids.IDC_LZ78K_PROVJERI), "Press")
        settle([(lambda v=verdict: [event for event in of("object:property-change:accessible-name", result)]
                 and control(dialog, ids.IDC_LZ78K_REZULTAT).name.startswith(v), f"the verdict {verdict!r} was heard"),
                (lambda: of("object:property-change:accessible-name", score), "the score was heard")])
        name = control(dialog, ids.IDC_LZ78K_BODOVI).name
        check(name == tally, f"the score is heard as {name!r}, not {tally!r}")
    close(app, dialog, title)


def main():
    program = os.path.abspath(sys.argv[1])
    require_bus()
    listen()

    work = tempfile.mkdtemp()
    with open(os.path.join(work, "ulaz.txt"), "w", encoding="ascii") as text_file:
        text_file.write(FILE_TEXT)
    process, errors = start_program(program, work)
    try:
        app = wait_for(application, "the program on the accessibility bus")
        main_dialog = wait_for(lambda: dialog_titled(app, "Razivuvudu"), "the main dialog")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE), "Toggle")

        # LZ78 and LZW on a typed text.
        # The LZW output's own tab is layout: heard as "Output: 97".
        typed = ((ids.IDC_KOMPRESIJA_LZ78, "LZ78 Razivuvudu", "LZ78K", ids.IDC_LZ78K_INPUT, ids.IDC_LZ78K_KORAK,
                  [ids.IDC_LZ78K_REMAINING], ids.IDC_LZ78K_DICTIONARY, ids.IDC_LZ78K_OUTPUT, "Output: 0  a"),
                 (ids.IDC_KOMPRESIJA_LZW, "LZW Razivuvudu", "LZW", ids.IDC_LZW_INPUT, ids.IDC_LZW_KORAK,
                  [ids.IDC_LZW_REMAINING], ids.IDC_LZW_DICTIONARY, ids.IDC_LZW_OUTPUT, "Output: 97"))
        for method, title, prefix, input_id, korak, fields, list_id, value_id, first_value in typed:
            do(control(main_dialog, method), "Toggle")
            do(control(main_dialog, ids.IDC_KOMPRESIJA_EDITBOX), "Toggle")
            do(control(main_dialog, ids.IDC_KOMPRESIJA_RAZIVUVUDU), "Press")
            dialog = wait_for(lambda t=title: dialog_titled(app, t), title)
            type_letters(dialog, input_id, TYPED)
            costs = step(dialog, title, korak, CODER_PRESSES, fields, list_id, value_id, first_value=first_value,
                         cost_id=getattr(ids, f"IDC_{prefix}_TROSAK"))
            back_and_to_end(app, dialog, title, prefix, fields, costs, "Kraj kompresije upisanog niza", list_id)
            if method == ids.IDC_KOMPRESIJA_LZW:
                hear_initial_table(app, dialog)
            close(app, dialog, title)

        # LZ77 on a file.
        do(control(main_dialog, ids.IDC_KOMPRESIJA_LZ77), "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_ULAZNA_DATOTEKA), "Toggle")
        do(control(main_dialog, ids.IDC_KOMPRESIJA_RAZIVUVUDU), "Press")
        input_dialog(app, os.path.join(work, "ulaz.txt"))
        dialog = wait_for(lambda: dialog_titled(app, "LZ77 Razivuvudu"), "LZ77 Razivuvudu")
        lz77_fields = [ids.IDC_LZ77K_CODED, ids.IDC_LZ77K_LOOKAHEAD, ids.IDC_LZ77K_INPUT]
        costs = step(dialog, "LZ77 Razivuvudu", ids.IDC_LZ77K_KORAK, CODER_PRESSES, lz77_fields,
                     value_id=ids.IDC_LZ77K_OUTPUT, selected_text_id=ids.IDC_LZ77K_CODED, cost_id=ids.IDC_LZ77K_TROSAK)
        coded = control(dialog, ids.IDC_LZ77K_CODED).queryText().getText(0, -1)
        check(coded.startswith("ab novi red"), f"the line feed in the coded text is read in words: {coded!r}")
        back_and_to_end(app, dialog, "LZ77 Razivuvudu", "LZ77K", lz77_fields, costs, "Kraj datoteke",
                        closes_at_end=True)

        # The three compressed files.
        end_of_file = "Kraj kompresirane datoteke"
        decoded = (("LZ78Output.zix", "LZ78 Dekompresija", "LZ78D", ids.IDC_LZ78D_KORAK, ids.IDC_LZ78D_GENERATED,
                    ids.IDC_LZ78D_DICTIONARY, ids.IDC_LZ78D_PAIR, None, end_of_file),
                   ("LZWOutput.zix", "LZW Dekompresija", "LZWD", ids.IDC_LZWD_KORAK, ids.IDC_LZWD_GENERATED,
                    ids.IDC_LZWD_TABLE, ids.IDC_LZWD_CODE, ids.IDC_LZWD_CANCEL_BUTTON, end_of_file),
                   ("ulaz.zix", "LZ77 Dekompresija", "LZ77D", ids.IDC_LZ77D_KORAK, ids.IDC_LZ77D_GENERATED,
                    None, ids.IDC_LZ77D_TRIPLE, None, "Zadana datoteka je dekompresirana"))
        for name, title, prefix, korak, generated, list_id, value_id, cancel, end_text in decoded:
            do(control(main_dialog, ids.IDC_KOMPRESIJA_DEKOMPRESIJA), "Press")
            input_dialog(app, os.path.join(work, name))
            dialog = wait_for(lambda t=title: dialog_titled(app, t), title)
            costs = step(dialog, title, korak, DECODER_PRESSES, [generated], list_id, value_id,
                         cost_id=getattr(ids, f"IDC_{prefix}_TROSAK"))
            closes = prefix == "LZ77D"
            back_and_to_end(app, dialog, title, prefix, [generated], costs, end_text, list_id, closes_at_end=closes)
            if not closes:
                close(app, dialog, title, cancel)

        # After the decompressions: the exercise writes LZ78Output.zix anew.
        hear_exercise(app, main_dialog)
        largest_texts(app, main_dialog, work)

        do(control(main_dialog, ids.IDCANCEL), "Press")
        status = process.wait(timeout=10)
        check(status == 0, f"the program ended with status {status}")
    finally:
        report = end_program(process, errors)
    check("qt.accessibility" not in report, "no accessibility warning on standard error:\n" + report)
    if failures:
        sys.exit(1)
    print("every press of Korak, Korak natrag and Do kraja is heard in all six dialogs, and the exercise's verdicts")


if __name__ == "__main__":
    main()
