#pragma once
// The LZ78 decompression dialog: every press of "Korak" lets the decoder it
// inherits read one record, and shows the pair read, the rebuilt dictionary
// (with the prefix entry selected) and the text generated so far.

#include "Dialog.h"
#include "Resource.h"
#include "LZ78Decoder.h"

class CLZ78DDlg : public toolkit::Dialog, public LZ78Decoder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ78D_KORAK,
        IDC_DICTIONARY = resource::IDC_LZ78D_DICTIONARY,
        IDC_GENERATED = resource::IDC_LZ78D_GENERATED,
        IDC_PAIR = resource::IDC_LZ78D_PAIR,
    };

    CLZ78DDlg();

protected:
    void OnCancel() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
};
