#pragma once
// The LZ78 decompression dialog: every press of "Korak" lets the decoder it
// inherits read one record, and shows the pair read, the rebuilt dictionary
// (with the prefix entry selected) and the text generated so far. "Korak
// natrag" takes the newest step back, also from the end; "Do kraja" takes
// every remaining step at once; the cost line shows what the records read
// so far cost; a click on it or "Objasni" explains it.

#include "Dialog.h"
#include "ExercisePanel.h"
#include "Resource.h"
#include "LZ78Decoder.h"

class CLZ78DDlg : public toolkit::Dialog, public LZ78Decoder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ78D_KORAK,
        IDC_DICTIONARY = resource::IDC_LZ78D_DICTIONARY,
        IDC_GENERATED = resource::IDC_LZ78D_GENERATED,
        IDC_PAIR = resource::IDC_LZ78D_PAIR,
        IDC_KORAK_NATRAG = resource::IDC_LZ78D_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZ78D_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZ78D_TROSAK,
        IDC_OBJASNI = resource::IDC_LZ78D_OBJASNI,
        IDC_VJEZBA = resource::IDC_LZ78D_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZ78D_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZ78D_PROVJERI,
        IDC_POKAZI = resource::IDC_LZ78D_POKAZI,
        IDC_REZULTAT = resource::IDC_LZ78D_REZULTAT,
        IDC_BODOVI = resource::IDC_LZ78D_BODOVI,
    };

    CLZ78DDlg();

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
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
                              kMethodLZ78, exercise::Direction::Decompression}};
};
