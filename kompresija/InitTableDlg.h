#pragma once
// The initial table of the LZW coder, listed on request: every press of
// "Pregledaj" appends the 256 one-byte entries to the list.

#include "Dialog.h"
#include "Resource.h"

class CInitTableDlg : public toolkit::Dialog {
public:
    enum ControlId { IDC_PREGLEDAJ = resource::IDC_INIT_TABLE_PREGLEDAJ, IDC_TABLE = resource::IDC_INIT_TABLE_TABLE };

    CInitTableDlg();

private:
    // Bound to id 2, which Escape and the close box send as well: they fill
    // the list too and leave the dialog open; only "OK" closes it.
    void OnPregledaj();
};
