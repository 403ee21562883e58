// Every dialog template of Razivuvudu, and the string table. Rectangles are
// in dialog units (x, y, width, height); controls stand in tab order.
// Edit fields are 14 units high and push buttons 14 units, labels 8 units,
// with a 7-unit margin, so that the dialogs share one rhythm.

#include "Dialog.h"
#include "DialogTemplate.h"
#include "Resource.h"

#include <map>

namespace toolkit {
namespace {

using Kind = ControlKind;

// These small makers fill a ControlTemplate by position: id, kind, text, rectangle, styles and,
// for a label, the control it names. A change to the order of those members has to be followed
// here, in each maker.
ControlTemplate Button(int id, const char* text, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::PushButton, text, rect, styles};
}
// GroupStart on the first radio button of a set parts it from the set before. In the main dialog
// it stands on "LZ77" and on "EditBox", so the choice of a method and the choice of a source stay
// independent.
ControlTemplate Radio(int id, const char* text, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::RadioButton, text, rect, styles};
}
ControlTemplate Check(int id, const char* text, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::CheckBox, text, rect, styles};
}
// A group box is only a frame: the controls drawn inside it are its neighbours in the list, not
// its children. Their rectangles are therefore measured from the dialog, and moving a frame means
// moving each of them too.
ControlTemplate Group(int id, const char* text, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::GroupBox, text, rect, styles};
}
// A label that names the control `labelFor`.
ControlTemplate Label(const char* text, DialogRect rect, int labelFor, unsigned styles = 0, int id = IDC_STATIC) {
    // The link goes by id and not by position, so a label may stand before or after its control in
    // the list. The id comes last because many labels need none; one that does must spell out its
    // styles as well, as "Input" in the LZ78 decompression does with 0.
    return {id, Kind::Label, text, rect, styles, labelFor};
}
// A static text that shows a value.
ControlTemplate Value(int id, const char* text, DialogRect rect, unsigned styles = 0) {
    // The same kind as a label, but labelFor keeps its default, so that it names no control.
    return {id, Kind::Label, text, rect, styles};
}
// An edit field has no caption of its own and starts empty; its name comes from the Label that
// points to its id.
ControlTemplate Edit(int id, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::Edit, "", rect, styles};
}
ControlTemplate List(int id, DialogRect rect, unsigned styles = 0) {
    return {id, Kind::ListBox, "", rect, styles};
}
ControlTemplate Tree(int id, DialogRect rect) { return {id, Kind::CodeTree, "", rect}; }
ControlTemplate Icon(int id, int iconId, DialogRect rect) {
    ControlTemplate icon{id, Kind::Icon, "", rect};
    // Set by name, as the icon's number is not among the members filled by position above.
    icon.iconId = iconId;
    return icon;
}

// Shared by the dictionary and table lists of LZ78 and LZW, in both directions, and by the initial
// table. The Shannon-Fano and Huffman tables leave MultiColumn out and give their styles
// themselves.
constexpr unsigned kDictionaryList = style::MultiColumn | style::HScroll | style::VScroll;

// The controls of the exercise ("Vjezba") in a step dialog; 0 for none.
struct ExerciseIds {
    // The templates fill these by position, and all are plain ints: two ids swapped in a braced
    // list still compile, and the wrong control then answers to each.
    int vjezba, odgovor, provjeri, pokazi, rezultat, bodovi;
    // Left at 0 by the dialogs that offer no new task. Only noviZadatak is tested, so the two are
    // given together or not at all.
    int noviZadatak = 0, zadatak = 0;
};

// The exercise's rows below the described controls of a step dialog, from
// `top` on across `width` units; they come after them on Tab's road. The
// answer field's label names the field; the result and score lines are
// static texts that assistive tools hear as they change. Answers the
// dialog's new height.
int AddExerciseRows(std::vector<ControlTemplate>& controls, const ExerciseIds& ids, int top, int width) {
    // The right edge of the usable area, after the left margin of 7. For LZ78 compression the
    // width is 229, so the edge is 236 in a dialog 243 wide, which leaves 7 on the right as well.
    const int right = 7 + width;
    // The box is 12 high and starts one unit lower, which centres it on the 14-unit button beside
    // it.
    controls.push_back(Check(ids.vjezba, "&Vjezba", {7, top + 1, 50, 12}));
    // Without a new task the check box stands alone in its row; the rows below keep their places
    // either way.
    if (ids.noviZadatak != 0) {
        controls.push_back(Button(ids.noviZadatak, "Novi &zadatak", {63, top, 64, 14}));
        // The task's number fills what is left of the row: 236 - 133 = 103 units in LZ78
        // compression, 256 - 133 = 123 in LZW compression.
        controls.push_back(Value(ids.zadatak, "", {133, top + 3, right - 133, 8}));
    }
    // Three units below the field's top, which centres the 8-unit text on the 14-unit field. The
    // letters marked in these rows (V, Z, G, P, A) must stay clear of those the step dialogs use
    // above them (N, D, O).
    controls.push_back(Label("Od&govor", {7, top + 23, 34, 8}, ids.odgovor));
    // The answer controls rest until the exercise is on.
    controls.push_back(Edit(ids.odgovor, {44, top + 20, right - 122 - 6 - 44, 14}, style::HScroll | style::Disabled));
    // The two buttons are set from the right edge: 58 + 6 + 58 = 122 units. The answer field takes
    // what remains between its start at 44 and a gap of 6 before this button, so it alone changes
    // with the dialog's width: 236 - 122 - 6 - 44 = 64 units in LZ78 compression, 140 in LZ77
    // compression. A dialog much narrower than these would leave it no room.
    controls.push_back(Button(ids.provjeri, "&Provjeri", {right - 122, top + 20, 58, 14}, style::Disabled));
    controls.push_back(Button(ids.pokazi, "Pok&azi", {right - 58, top + 20, 58, 14}, style::Disabled));
    // The result may wrap and has 26 units for it, room for three lines of 8; the score line
    // starts 2 units below.
    controls.push_back(Value(ids.rezultat, "", {7, top + 40, width, 26}, style::WordWrap));
    controls.push_back(Value(ids.bodovi, "", {7, top + 68, width, 8}));
    // The score line ends at top + 76, and the bottom margin of 7 makes it 83. A row added here or
    // made higher must raise this number too, or the dialog cuts off its last line.
    return top + 83;
}

// A step dialog's template with the exercise's rows added below its
// described controls, which keep their places.
DialogTemplate WithExercise(DialogTemplate dialog, const ExerciseIds& ids) {
    // The old height already includes the bottom margin, so the exercise starts right at it. LZ78
    // compression ends its cost line at 268 and is 275 high; its check box therefore lands at 276
    // and the new height is 275 + 83 = 358. The 14 taken from the width are the two side margins.
    // The dialog came in by value, so only this copy grows.
    dialog.cy = AddExerciseRows(dialog.controls, ids, dialog.cy, dialog.cx - 14);
    return dialog;
}

// Builds the whole list once, for FindDialogTemplate. The templates are found by their id, so
// their order here has no meaning, while the order of the controls inside each one does. Control
// ids need to be unique only within a template: 3 is a button in several of them, and 1300 is both
// LZ77's exercise box and the Shannon-Fano text.
std::vector<DialogTemplate> MakeTemplates() {
    using namespace resource;
    std::vector<DialogTemplate> all;

    // The icon and the text share IDC_STATIC, so neither can be told apart by its id; only the OK
    // button can.
    all.push_back({IDD_ABOUTBOX, "About Razivuvudu", 170, 48, "MS Sans Serif", 8, {
        Icon(IDC_STATIC, IDR_MAINFRAME, {11, 12, 21, 20}),
        Value(IDC_STATIC, "", {42, 14, 60, 8}),
        Button(IDOK, "OK", {112, 15, 50, 14}, style::Default | style::GroupStart),
    }});

    // "Usporedi" sits in a row of its own below the described ones, and
    // comes on Tab's road after "Cancel"; "Shannon-Fano" (Alt+S) beside it,
    // last.
    all.push_back({IDD_KOMPRESIJA_DIALOG, "Razivuvudu", 257, 226, "MS Sans Serif", 8, {
        Group(IDC_KOMPRESIJA_METODA, "Metoda Kompresije", {7, 7, 118, 82}),
        Radio(IDC_KOMPRESIJA_LZ77, "LZ77", {19, 24, 96, 12}, style::GroupStart),
        Radio(IDC_KOMPRESIJA_LZ78, "LZ78", {19, 44, 96, 12}),
        Radio(IDC_KOMPRESIJA_LZW, "LZW", {19, 64, 96, 12}),
        Group(IDC_KOMPRESIJA_ULAZNA_STRUJA, "Ulazna struja kompresije", {132, 7, 118, 82}),
        Radio(IDC_KOMPRESIJA_EDITBOX, "EditBox", {144, 24, 96, 12}, style::GroupStart),
        Radio(IDC_KOMPRESIJA_ULAZNA_DATOTEKA, "Ulazna datoteka", {144, 44, 96, 12}),
        Group(IDC_STATIC, "Razivuvudu", {7, 97, 243, 66}, style::GroupStart),
        Check(IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, "Stvaranje kompresirane datoteke", {19, 115, 222, 12}),
        Check(IDC_KOMPRESIJA_ISPIS_U_TEKST, "Ispis outputa razumljivo u text datoteku", {19, 137, 222, 12}),
        Button(IDC_KOMPRESIJA_RAZIVUVUDU, "Razivuvudu", {7, 182, 66, 16}, style::Default | style::GroupStart),
        Button(IDC_KOMPRESIJA_DEKOMPRESIJA, "Dekompresija", {79, 182, 66, 16}),
        Button(IDCANCEL, "Cancel", {184, 182, 66, 16}),
        Button(IDC_KOMPRESIJA_USPOREDI, "Usporedi", {7, 204, 66, 16}),
        Button(IDC_KOMPRESIJA_SHANNON_FANO, "&Shannon-Fano", {79, 204, 66, 16}),
    }});

    // The label and the field span 229 units, the width of 243 less both margins. OK is the
    // default button, so Enter in the field confirms the text.
    all.push_back({IDD_USPOREDBA_NIZ, "Usporedba metoda", 243, 62, "MS Sans Serif", 8, {
        Label("Niz za usporedbu", {7, 7, 229, 8}, IDC_USPOREDBA_NIZ_TEKST),
        Edit(IDC_USPOREDBA_NIZ_TEKST, {7, 17, 229, 14}, style::HScroll),
        Button(IDOK, "OK", {7, 41, 56, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {180, 41, 56, 14}),
    }});

    // In the step dialogs "Objasni" (Alt+O), at the end of the row of
    // "Korak natrag" and "Do kraja", opens the cost explanation that a click
    // on the cost line opens; it comes last on Tab's road.
    all.push_back(WithExercise({IDD_LZ78K, "LZ78 Razivuvudu", 243, 275, "MS Sans Serif", 8, {
        Button(IDC_LZ78K_KORAK, "Korak", {7, 204, 56, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {180, 204, 56, 14}),
        Label("Niz za Kompresiju", {7, 7, 229, 8}, IDC_LZ78K_INPUT),
        Label("Nekompresirani dio niza", {7, 37, 229, 8}, IDC_LZ78K_REMAINING),
        Edit(IDC_LZ78K_INPUT, {7, 17, 229, 14}, style::HScroll),
        Edit(IDC_LZ78K_REMAINING, {7, 47, 229, 14}, style::ReadOnly),
        List(IDC_LZ78K_DICTIONARY, {7, 78, 229, 98}, kDictionaryList | style::Notify),
        Label("Rijecnik", {7, 67, 100, 8}, IDC_LZ78K_DICTIONARY, style::Notify, IDC_LZ78K_RIJECNIK),
        Label("Output", {7, 184, 30, 8}, IDC_LZ78K_OUTPUT),
        Value(IDC_LZ78K_OUTPUT, "Static", {40, 184, 196, 8}, style::Notify),
        Button(IDC_LZ78K_OBRISI_TABLICU, "Obrisi Tablicu", {69, 204, 64, 14}),
        Button(IDC_LZ78K_KORAK_NATRAG, "Korak &natrag", {7, 222, 56, 14}),
        Button(IDC_LZ78K_DO_KRAJA, "&Do kraja", {69, 222, 64, 14}),
        Label("Trosak", {7, 242, 30, 8}, IDC_LZ78K_TROSAK, style::Notify, IDC_LZ78K_TROSAK_LABEL),
        Value(IDC_LZ78K_TROSAK, "", {40, 242, 196, 26}, style::Notify | style::WordWrap),
        Button(IDC_LZ78K_OBJASNI, "&Objasni", {180, 222, 56, 14}),
    }}, {IDC_LZ78K_VJEZBA, IDC_LZ78K_ODGOVOR, IDC_LZ78K_PROVJERI, IDC_LZ78K_POKAZI, IDC_LZ78K_REZULTAT, IDC_LZ78K_BODOVI, IDC_LZ78K_NOVI_ZADATAK, IDC_LZ78K_ZADATAK}));

    // The first two fields each have a button beside them for finding the file or the folder, and
    // can also be typed in. The two sizes below are read-only and only shown. The right column
    // ends at 201 + 65 = 266, the margin's edge in a width of 273.
    all.push_back({IDD_DATOTEKE, "Izaberi ulaznu datoteku", 273, 167, "MS Sans Serif", 8, {
        Label("Ulazna datoteka", {7, 7, 180, 8}, IDC_DATOTEKE_ULAZNA_DATOTEKA),
        Edit(IDC_DATOTEKE_ULAZNA_DATOTEKA, {7, 18, 187, 14}, style::HScroll),
        Button(IDC_DATOTEKE_NADJI_DATOTEKU, "Nadji datoteku", {201, 18, 65, 14}),
        Label("Izlazni direktorij", {7, 41, 180, 8}, IDC_DATOTEKE_IZLAZNI_DIREKTORIJ),
        Edit(IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, {7, 52, 187, 14}, style::HScroll),
        Button(IDC_DATOTEKE_NADJI_DIREKTORIJ, "Nadji direktorij", {201, 52, 65, 14}),
        Label("Velicina buffera", {7, 86, 140, 8}, IDC_DATOTEKE_VELICINA_BUFFERA),
        Edit(IDC_DATOTEKE_VELICINA_BUFFERA, {154, 84, 40, 14}, style::ReadOnly),
        Label("Velicina prethodno kodiranog dijela", {7, 106, 140, 8}, IDC_DATOTEKE_VELICINA_PRETHODNOG),
        Edit(IDC_DATOTEKE_VELICINA_PRETHODNOG, {154, 104, 40, 14}, style::ReadOnly),
        Button(IDOK, "OK", {155, 146, 54, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {212, 146, 54, 14}),
    }});

    // Unlike in LZ78 compression, Tab passes all four buttons of the upper row before it reaches
    // the input field, and the labels stand after the fields they name. The lower row leaves the
    // place under "Inicijalna tablica" empty, so that "Objasni" lines up with "Cancel" at 206.
    // With the exercise the dialog grows from 275 to 358 units, and its answer field is 84 wide.
    all.push_back(WithExercise({IDD_LZW, "LZW Razivuvudu", 263, 275, "MS Sans Serif", 8, {
        Button(IDC_LZW_KORAK, "Korak", {7, 204, 50, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {206, 204, 50, 14}),
        Button(IDC_LZW_OBRISI_TABLICU, "Obrisi tablicu", {63, 204, 60, 14}),
        Button(IDC_LZW_INICIJALNA_TABLICA, "Inicijalna tablica", {129, 204, 70, 14}),
        Edit(IDC_LZW_INPUT, {7, 17, 249, 14}, style::HScroll),
        Edit(IDC_LZW_REMAINING, {7, 47, 249, 14}, style::ReadOnly),
        Value(IDC_LZW_OUTPUT, "Static", {40, 184, 216, 8}, style::Notify),
        List(IDC_LZW_DICTIONARY, {7, 78, 249, 98}, kDictionaryList),
        Label("Niz za Kompresiju", {7, 7, 249, 8}, IDC_LZW_INPUT),
        Label("Nekompresirani dio niza", {7, 37, 249, 8}, IDC_LZW_REMAINING),
        Label("Output", {7, 184, 30, 8}, IDC_LZW_OUTPUT),
        Label("Rijecnik", {7, 67, 100, 8}, IDC_LZW_DICTIONARY),
        Button(IDC_LZW_KORAK_NATRAG, "Korak &natrag", {7, 222, 56, 14}),
        Button(IDC_LZW_DO_KRAJA, "&Do kraja", {69, 222, 54, 14}),
        Label("Trosak", {7, 242, 30, 8}, IDC_LZW_TROSAK, style::Notify, IDC_LZW_TROSAK_LABEL),
        Value(IDC_LZW_TROSAK, "", {40, 242, 216, 26}, style::Notify | style::WordWrap),
        Button(IDC_LZW_OBJASNI, "&Objasni", {206, 222, 50, 14}),
    }}, {IDC_LZW_VJEZBA, IDC_LZW_ODGOVOR, IDC_LZW_PROVJERI, IDC_LZW_POKAZI, IDC_LZW_REZULTAT, IDC_LZW_BODOVI, IDC_LZW_NOVI_ZADATAK, IDC_LZW_ZADATAK}));

    // "Pregledaj" carries the number of IDCANCEL, so this template needs no separate "Cancel";
    // another number would part the button from Escape and the close box. The list ends at 162, 7
    // units above the buttons.
    all.push_back({IDD_INIT_TABLE, "Pocetna inicijalna LZW tablica", 264, 190, "MS Sans Serif", 8, {
        Button(IDOK, "OK", {7, 169, 56, 14}, style::Default | style::GroupStart),
        Button(IDC_INIT_TABLE_PREGLEDAJ, "Pregledaj", {201, 169, 56, 14}, style::Default),
        List(IDC_INIT_TABLE_TABLE, {7, 7, 250, 155}, kDictionaryList),
    }});

    // Four buttons fill the row at 230 from margin to margin with gaps of only 4, so "Objasni"
    // gets a row of its own below the cost line, at 279. The text comes from a file here, so no
    // new task is offered: the last two exercise ids are left out and stay 0. The height becomes
    // 300 + 83 = 383.
    all.push_back(WithExercise({IDD_LZ78D, "LZ78 Dekompresija", 238, 300, "MS Sans Serif", 8, {
        Button(IDC_LZ78D_KORAK, "Korak", {7, 230, 56, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {175, 230, 56, 14}),
        List(IDC_LZ78D_DICTIONARY, {7, 38, 224, 150}, kDictionaryList | style::Notify),
        Edit(IDC_LZ78D_GENERATED, {7, 207, 224, 14}, style::HScroll),
        Label("Generirani niz", {7, 196, 224, 8}, IDC_LZ78D_GENERATED),
        Label("Generirana tablica", {7, 27, 224, 8}, IDC_LZ78D_DICTIONARY),
        Label("Input", {7, 9, 30, 8}, IDC_LZ78D_PAIR, 0, IDC_LZ78D_INPUT_LABEL),
        Value(IDC_LZ78D_PAIR, "Static", {40, 9, 191, 8}),
        Button(IDC_LZ78D_KORAK_NATRAG, "Korak &natrag", {67, 230, 52, 14}),
        Button(IDC_LZ78D_DO_KRAJA, "&Do kraja", {123, 230, 48, 14}),
        Label("Trosak", {7, 251, 30, 8}, IDC_LZ78D_TROSAK, 0, IDC_LZ78D_TROSAK_LABEL),
        Value(IDC_LZ78D_TROSAK, "", {40, 251, 191, 24}, style::Notify | style::WordWrap),
        Button(IDC_LZ78D_OBJASNI, "&Objasni", {7, 279, 56, 14}),
    }}, {IDC_LZ78D_VJEZBA, IDC_LZ78D_ODGOVOR, IDC_LZ78D_PROVJERI, IDC_LZ78D_POKAZI, IDC_LZ78D_REZULTAT, IDC_LZ78D_BODOVI}));

    // The rectangles are those of the LZ78 decompression, so a change to one layout belongs in the
    // other too. "Cancel" differs: it has a number of its own, 3, instead of IDCANCEL, so a press
    // arrives as a separate command that the dialog has to handle itself.
    all.push_back(WithExercise({IDD_LZWD, "LZW Dekompresija", 238, 300, "MS Sans Serif", 8, {
        Button(IDC_LZWD_KORAK, "Korak", {7, 230, 56, 14}, style::Default | style::GroupStart),
        Button(IDC_LZWD_CANCEL_BUTTON, "Cancel", {175, 230, 56, 14}),
        List(IDC_LZWD_TABLE, {7, 38, 224, 150}, kDictionaryList),
        Edit(IDC_LZWD_GENERATED, {7, 207, 224, 14}, style::HScroll),
        Label("Input", {7, 9, 30, 8}, IDC_LZWD_CODE, 0, IDC_LZWD_INPUT_LABEL),
        Value(IDC_LZWD_CODE, "Static", {40, 9, 191, 8}),
        Label("Generirana tablica", {7, 27, 224, 8}, IDC_LZWD_TABLE),
        Label("Generirani niz", {7, 196, 224, 8}, IDC_LZWD_GENERATED),
        Button(IDC_LZWD_KORAK_NATRAG, "Korak &natrag", {67, 230, 52, 14}),
        Button(IDC_LZWD_DO_KRAJA, "&Do kraja", {123, 230, 48, 14}),
        Label("Trosak", {7, 251, 30, 8}, IDC_LZWD_TROSAK, 0, IDC_LZWD_TROSAK_LABEL),
        Value(IDC_LZWD_TROSAK, "", {40, 251, 191, 24}, style::Notify | style::WordWrap),
        Button(IDC_LZWD_OBJASNI, "&Objasni", {7, 279, 56, 14}),
    }}, {IDC_LZWD_VJEZBA, IDC_LZWD_ODGOVOR, IDC_LZWD_PROVJERI, IDC_LZWD_POKAZI, IDC_LZWD_REZULTAT, IDC_LZWD_BODOVI}));

    // The coded part and the look-ahead buffer sit side by side, one unit apart: the left field
    // ends at 159 and the right one begins at 160. The left one is aligned to its right end, so
    // that its newest characters meet the next ones to be coded and the two read as one line. The
    // input is read-only, as this method takes no typed text, and so there is no new task either.
    // The exercise brings the height from 203 to 286.
    all.push_back(WithExercise({IDD_LZ77K, "LZ77 Razivuvudu", 319, 203, "MS Sans Serif", 8, {
        Button(IDC_LZ77K_KORAK, "Korak", {7, 149, 56, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {256, 149, 56, 14}),
        Label("Ulazni niz", {7, 22, 305, 8}, IDC_LZ77K_INPUT),
        Edit(IDC_LZ77K_INPUT, {7, 33, 305, 15}, style::ReadOnly | style::HScroll),
        Label("Kodirani dio niza", {7, 72, 152, 8}, IDC_LZ77K_CODED),
        Edit(IDC_LZ77K_CODED, {7, 83, 152, 15}, style::Right | style::NoHideSel | style::HScroll),
        Label("Lookahead buffer", {160, 72, 152, 8}, IDC_LZ77K_LOOKAHEAD),
        Edit(IDC_LZ77K_LOOKAHEAD, {160, 83, 152, 15}, style::ReadOnly | style::HScroll),
        Label("Output", {7, 110, 305, 8}, IDC_LZ77K_OUTPUT, style::Centre),
        Value(IDC_LZ77K_OUTPUT, "Static", {7, 122, 305, 10}, style::Centre | style::Notify),
        Button(IDC_LZ77K_KORAK_NATRAG, "Korak &natrag", {69, 149, 56, 14}),
        Button(IDC_LZ77K_DO_KRAJA, "&Do kraja", {131, 149, 56, 14}),
        Label("Trosak", {7, 170, 30, 8}, IDC_LZ77K_TROSAK, style::Notify, IDC_LZ77K_TROSAK_LABEL),
        Value(IDC_LZ77K_TROSAK, "", {40, 170, 272, 26}, style::Notify | style::WordWrap),
        Button(IDC_LZ77K_OBJASNI, "&Objasni", {193, 149, 56, 14}),
    }}, {IDC_LZ77K_VJEZBA, IDC_LZ77K_ODGOVOR, IDC_LZ77K_PROVJERI, IDC_LZ77K_POKAZI, IDC_LZ77K_REZULTAT, IDC_LZ77K_BODOVI}));

    // There is no table, since LZ77 copies its matches from the text already generated, so this is
    // the lowest of the step dialogs: 162 units, and 245 with the exercise. Between "Do kraja",
    // which ends at 183, and "Cancel" at 209 there is no room for "Objasni", which therefore goes
    // below the cost line.
    all.push_back(WithExercise({IDD_LZ77D, "LZ77 Dekompresija", 272, 162, "MS Sans Serif", 8, {
        Button(IDC_LZ77D_KORAK, "Korak", {7, 92, 56, 14}, style::Default | style::GroupStart),
        Button(IDCANCEL, "Cancel", {209, 92, 56, 14}),
        Label("Ulaz iz datoteke", {7, 16, 70, 8}, IDC_LZ77D_TRIPLE),
        Value(IDC_LZ77D_TRIPLE, "Static", {80, 16, 185, 8}),
        Label("Generirani niz", {7, 40, 258, 8}, IDC_LZ77D_GENERATED),
        Edit(IDC_LZ77D_GENERATED, {7, 51, 258, 14}, style::ReadOnly | style::HScroll),
        Button(IDC_LZ77D_KORAK_NATRAG, "Korak &natrag", {67, 92, 56, 14}),
        Button(IDC_LZ77D_DO_KRAJA, "&Do kraja", {127, 92, 56, 14}),
        Label("Trosak", {7, 113, 30, 8}, IDC_LZ77D_TROSAK, 0, IDC_LZ77D_TROSAK_LABEL),
        Value(IDC_LZ77D_TROSAK, "", {40, 113, 225, 24}, style::Notify | style::WordWrap),
        Button(IDC_LZ77D_OBJASNI, "&Objasni", {7, 141, 56, 14}),
    }}, {IDC_LZ77D_VJEZBA, IDC_LZ77D_ODGOVOR, IDC_LZ77D_PROVJERI, IDC_LZ77D_POKAZI, IDC_LZ77D_REZULTAT, IDC_LZ77D_BODOVI}));

    // Two sides of one shape, Shannon-Fano on the left and Huffman on the
    // right, each with its table, tree, step, buttons and cost; the
    // mnemonics of the two sides differ (Alt+K, N, D, S on the left; Alt+O,
    // T, R, B on the right). The exercise's rows below them are those of
    // the step dialogs (Alt+V, G, P, A).
    all.push_back({IDD_SHANNON_FANO, "Shannon-Fano i Huffman", 600, 352, "MS Sans Serif", 8, {
        Label("N&iz", {7, 7, 100, 8}, IDC_SF_NIZ),
        Edit(IDC_SF_NIZ, {7, 17, 586, 14}, style::HScroll),
        Group(IDC_STATIC, "Shannon-Fano", {7, 36, 290, 240}, style::GroupStart),
        Label("Kod, broj, p, znak", {14, 47, 104, 8}, IDC_SF_SF_TABLICA),
        List(IDC_SF_SF_TABLICA, {14, 57, 104, 150}, style::HScroll | style::VScroll),
        Label("&Stablo", {124, 47, 100, 8}, IDC_SF_SF_STABLO),
        Tree(IDC_SF_SF_STABLO, {124, 57, 166, 150}),
        Label("Opis", {14, 211, 30, 8}, IDC_SF_SF_OPIS),
        Value(IDC_SF_SF_OPIS, "", {46, 211, 244, 18}, style::WordWrap),
        Button(IDC_SF_SF_KORAK, "&Korak", {14, 233, 56, 14}, style::Default),
        Button(IDC_SF_SF_KORAK_NATRAG, "Korak &natrag", {76, 233, 60, 14}),
        Button(IDC_SF_SF_DO_KRAJA, "&Do kraja", {142, 233, 56, 14}),
        Label("Trosak", {14, 252, 30, 8}, IDC_SF_SF_TROSAK),
        Value(IDC_SF_SF_TROSAK, "", {46, 252, 244, 18}, style::WordWrap),
        Group(IDC_STATIC, "Huffman", {303, 36, 290, 240}, style::GroupStart),
        Label("Kod, broj, p, znak", {310, 47, 104, 8}, IDC_SF_HUFFMAN_TABLICA),
        List(IDC_SF_HUFFMAN_TABLICA, {310, 57, 104, 150}, style::HScroll | style::VScroll),
        Label("Sta&blo", {420, 47, 100, 8}, IDC_SF_HUFFMAN_STABLO),
        Tree(IDC_SF_HUFFMAN_STABLO, {420, 57, 166, 150}),
        Label("Opis", {310, 211, 30, 8}, IDC_SF_HUFFMAN_OPIS),
        Value(IDC_SF_HUFFMAN_OPIS, "", {342, 211, 244, 18}, style::WordWrap),
        Button(IDC_SF_HUFFMAN_KORAK, "K&orak", {310, 233, 56, 14}),
        Button(IDC_SF_HUFFMAN_KORAK_NATRAG, "Korak na&trag", {372, 233, 60, 14}),
        Button(IDC_SF_HUFFMAN_DO_KRAJA, "Do k&raja", {438, 233, 56, 14}),
        Label("Trosak", {310, 252, 30, 8}, IDC_SF_HUFFMAN_TROSAK),
        Value(IDC_SF_HUFFMAN_TROSAK, "", {342, 252, 244, 18}, style::WordWrap),
        Value(IDC_SF_RAZLIKA, "", {7, 282, 586, 8}),
        Check(IDC_SF_VJEZBA, "&Vjezba", {7, 297, 50, 12}),
        Label("Od&govor", {63, 299, 34, 8}, IDC_SF_ODGOVOR),
        Edit(IDC_SF_ODGOVOR, {100, 296, 365, 14}, style::HScroll),
        Button(IDC_SF_PROVJERI, "&Provjeri", {471, 296, 58, 14}),
        Button(IDC_SF_POKAZI, "Pok&azi", {535, 296, 58, 14}),
        Value(IDC_SF_REZULTAT, "", {7, 314, 586, 18}, style::WordWrap),
        Value(IDC_SF_BODOVI, "", {7, 336, 470, 8}),
        Button(IDCANCEL, "Cancel", {537, 333, 56, 14}),
    }});

    return all;
}

}  // namespace

// Answers nullptr for a number that no template has, such as 105 or the string table's 101, so a
// caller must check before using the result.
const DialogTemplate* FindDialogTemplate(int templateId) {
    // Built at the first call and never changed afterwards, so the pointers handed out stay valid
    // until the program ends. A plain walk through a dozen entries is enough here.
    static const std::vector<DialogTemplate> templates = MakeTemplates();
    for (const DialogTemplate& dialog : templates) {
        if (dialog.id == templateId) return &dialog;
    }
    return nullptr;
}

// An unknown number gives an empty string and no error. The result is a copy, which the caller may
// keep or change.
std::string LoadString(int id) {
    static const std::map<int, std::string> strings = {
        {resource::IDS_ABOUTBOX, "&About Razivuvudu..."},
    };
    // Searched with find, as the map is const and operator[] would have to insert a missing entry.
    const auto found = strings.find(id);
    return found == strings.end() ? std::string() : found->second;
}

}  // namespace toolkit
