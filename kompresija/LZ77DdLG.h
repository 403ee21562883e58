#pragma once
// The LZ77 decompression dialog: each press of "Korak" reads one record of
// the compressed file and shows it with the text rebuilt so far. Reading and
// decoding live in LZ77Decoder; this class shows what each step produced and
// closes when the decoding ends.

#include "Dialog.h"
#include "Resource.h"
#include "LZ77Decoder.h"

class CLZ77DdLG : public toolkit::Dialog, public LZ77Decoder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ77D_KORAK,
        IDC_TRIPLE = resource::IDC_LZ77D_TRIPLE,
        IDC_GENERATED = resource::IDC_LZ77D_GENERATED,
    };

    CLZ77DdLG();

    // Closes the compressed file and ends the dialog with OK.
    void Finish();

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
};
