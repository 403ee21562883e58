#pragma once
// The LZW decompression dialog: each press of "Korak" decodes one code of
// the compressed file, shows it, extends the rebuilt text and lists the
// dictionary entry the decoder creates. It only shows what LZWDecoder
// produces; no file is written. "Korak natrag" takes the newest step back,
// also from the end; "Do kraja" takes every remaining step at once; the
// cost line shows what the codes read so far cost; a click on it or
// "Objasni" explains it.

#include "Dialog.h"
#include "ExercisePanel.h"
#include "Resource.h"
#include "LZWDecoder.h"

class CLZWDDlg : public toolkit::Dialog, public LZWDecoder {
public:
    enum ControlId {
        IDC_CANCEL_BUTTON = resource::IDC_LZWD_CANCEL_BUTTON,
        IDC_CODE = resource::IDC_LZWD_CODE,
        IDC_TABLE = resource::IDC_LZWD_TABLE,
        IDC_GENERATED = resource::IDC_LZWD_GENERATED,
        IDC_KORAK = resource::IDC_LZWD_KORAK,
        IDC_KORAK_NATRAG = resource::IDC_LZWD_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZWD_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZWD_TROSAK,
        IDC_OBJASNI = resource::IDC_LZWD_OBJASNI,
        IDC_VJEZBA = resource::IDC_LZWD_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZWD_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZWD_PROVJERI,
        IDC_POKAZI = resource::IDC_LZWD_POKAZI,
        IDC_REZULTAT = resource::IDC_LZWD_REZULTAT,
        IDC_BODOVI = resource::IDC_LZWD_BODOVI,
    };

    CLZWDDlg();

protected:
    bool OnInitDialog() override;
    // The controls are only ever refreshed from the members: whatever the
    // user types into the text field is overwritten by the next press.
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnKorakNatrag();
    void OnDoKraja();
    void OnTrosak();
    void OnCancelButton();
    void Show(const DecodeResult& result);

    // The exercise ("Vjezba"): its controls' handlers, and Korak, Korak
    // natrag and Do kraja bound again so that the exercise follows them.
    void BindExercise();
    void RefreshExercise();

    ExercisePanel m_exercise{{IDC_VJEZBA, IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI, IDC_REZULTAT, IDC_BODOVI, IDC_KORAK,
                              kMethodLZW, exercise::Direction::Decompression}};
};
