#include "LZ77DdLG.h"

#include "DecodeView.h"
#include "Resource.h"

CLZ77DdLG::CLZ77DdLG() : Dialog(resource::IDD_LZ77D) {
    OnClicked(IDC_KORAK, &CLZ77DdLG::OnKorak);
    OnClicked(IDC_KORAK_NATRAG, &CLZ77DdLG::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZ77DdLG::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZ77DdLG::OnTrosak);
    OnClicked(IDC_OBJASNI, &CLZ77DdLG::OnTrosak);
}

bool CLZ77DdLG::OnInitDialog() {
    const bool focusDefault = Dialog::OnInitDialog();
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
    return focusDefault;
}

void CLZ77DdLG::DoDataExchange(toolkit::DataExchange& dx) {
    // A triple's format has no blanks: a blank in it is its character.
    toolkit::DDX_RecordText(dx, IDC_TRIPLE, m_strTriple, 0);
    toolkit::DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    toolkit::DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZ77DdLG::Show(const DecodeResult& result) {
    ShowDecodeResult(*this, result, {IDC_GENERATED});
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
    if (result.ended) Finish();
}

void CLZ77DdLG::OnKorak() { Show(Step()); }

void CLZ77DdLG::OnKorakNatrag() { Show(Back()); }

void CLZ77DdLG::OnDoKraja() { Show(ToEnd()); }

void CLZ77DdLG::OnTrosak() {
    ExplainDecodeCost(fileformat::kLZ77);
}

void CLZ77DdLG::Finish() {
    CloseFile();
    EndDialog(toolkit::IDOK);
}
