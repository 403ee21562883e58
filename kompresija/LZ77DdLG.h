#pragma once
// The LZ77 decompression dialog: each press of "Korak" reads one record of
// the compressed file and shows it with the text rebuilt so far. Reading and
// decoding live in LZ77Decoder; this class shows what each step produced and
// closes when the decoding ends. "Korak natrag" takes the newest step back,
// "Do kraja" takes every remaining step at once (and so closes the dialog),
// and the cost line shows what the records read so far cost; a click on it
// or "Objasni" explains it.

#include "Dialog.h"
#include "ExercisePanel.h"
#include "Resource.h"
#include "LZ77Decoder.h"

class CLZ77DdLG : public toolkit::Dialog, public LZ77Decoder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ77D_KORAK,
        IDC_TRIPLE = resource::IDC_LZ77D_TRIPLE,
        IDC_GENERATED = resource::IDC_LZ77D_GENERATED,
        IDC_KORAK_NATRAG = resource::IDC_LZ77D_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZ77D_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZ77D_TROSAK,
        IDC_OBJASNI = resource::IDC_LZ77D_OBJASNI,
        IDC_VJEZBA = resource::IDC_LZ77D_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZ77D_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZ77D_PROVJERI,
        IDC_POKAZI = resource::IDC_LZ77D_POKAZI,
        IDC_REZULTAT = resource::IDC_LZ77D_REZULTAT,
        IDC_BODOVI = resource::IDC_LZ77D_BODOVI,
    };

    CLZ77DdLG();

    // Closes the compressed file and ends the dialog with OK.
    void Finish();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnKorakNatrag();
    void OnDoKraja();
    void OnTrosak();
    void Show(const DecodeResult& result);

    // The exercise ("Vjezba"): its controls' handlers, and Korak, Korak
    // natrag and Do kraja bound again so that the exercise follows them.
    void BindExercise();
    void RefreshExercise();

    ExercisePanel m_exercise{{IDC_VJEZBA, IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI, IDC_REZULTAT, IDC_BODOVI, IDC_KORAK,
                              kMethodLZ77, exercise::Direction::Decompression}};
};
