#pragma once
// The LZ78 decompression dialog: every press of "Korak" lets the decoder it
// inherits read one record, and shows the pair read, the rebuilt dictionary
// (with the prefix entry selected) and the text generated so far.

#include "Dialog.h"
#include "LZ78Decoder.h"

class CLZ78DDlg : public toolkit::Dialog, public LZ78Decoder {
public:
    enum ControlId {
        IDC_KORAK = 1034,
        IDC_DICTIONARY = 1031,
        IDC_GENERATED = 1035,
        IDC_PAIR = 1033,
    };

    CLZ78DDlg();

protected:
    void OnCancel() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
};
