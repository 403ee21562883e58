/*
 * Ties the dialog's template and its edit control to m_tekst through data exchange.
 */
#include "UsporedbaNizDlg.h"

CUsporedbaNizDlg::CUsporedbaNizDlg() : Dialog(resource::IDD_USPOREDBA_NIZ) {}

void CUsporedbaNizDlg::DoDataExchange(toolkit::DataExchange& dx) { toolkit::DDX_Text(dx, IDC_TEKST, m_tekst); }
