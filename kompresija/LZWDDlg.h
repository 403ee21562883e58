#pragma once
// The LZW decompression dialog: each press of "Korak" decodes one code of
// the compressed file, shows it, extends the rebuilt text and lists the
// dictionary entry the decoder creates. It only shows what LZWDecoder
// produces; no file is written.

#include "Dialog.h"
#include "LZWDecoder.h"

class CLZWDDlg : public toolkit::Dialog, public LZWDecoder {
public:
    enum ControlId {
        IDC_CANCEL_BUTTON = 3,
        IDC_CODE = 1038,
        IDC_TABLE = 1039,
        IDC_GENERATED = 1040,
        IDC_KORAK = 1036,
    };

    CLZWDDlg();

protected:
    // The controls are only ever refreshed from the members: whatever the
    // user types into the text field is overwritten by the next press.
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnCancelButton();
};
