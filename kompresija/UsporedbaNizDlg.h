#pragma once
// The small dialog (template 112) in which a text is typed for the
// comparison of the methods, when the main dialog's source is "EditBox".

#include <string>

#include "Dialog.h"
#include "Resource.h"

class CUsporedbaNizDlg : public toolkit::Dialog {
public:
    enum : int { IDC_TEKST = resource::IDC_USPOREDBA_NIZ_TEKST };

    CUsporedbaNizDlg();

    std::string m_tekst;

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
};
