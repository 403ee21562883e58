#include "LZ77DdLG.h"

#include "DecodeView.h"
#include "Resource.h"

CLZ77DdLG::CLZ77DdLG() : Dialog(resource::IDD_LZ77D) { OnClicked(IDC_KORAK, &CLZ77DdLG::OnKorak); }

void CLZ77DdLG::DoDataExchange(toolkit::DataExchange& dx) {
    toolkit::DDX_Text(dx, IDC_TRIPLE, m_strTriple);
    toolkit::DDX_Text(dx, IDC_GENERATED, m_strGenerated);
}

void CLZ77DdLG::OnKorak() {
    const DecodeResult result = Step();
    ShowDecodeResult(*this, result, {IDC_GENERATED});
    if (result.ended) Finish();
}

void CLZ77DdLG::Finish() {
    CloseFile();
    EndDialog(toolkit::IDOK);
}
