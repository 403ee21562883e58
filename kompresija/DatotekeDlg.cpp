#include "DatotekeDlg.h"

#include "FileNameExchange.h"
#include "FileOpen.h"
#include "MessageBox.h"
#include "Resource.h"

CDatotekeDlg::CDatotekeDlg() : Dialog(resource::IDD_DATOTEKE) {
    OnClicked(IDC_NADJI_DATOTEKU, &CDatotekeDlg::OnNadjiDatoteku);
    OnClicked(IDC_NADJI_DIREKTORIJ, &CDatotekeDlg::OnNadjiDirektorij);
}

std::string CDatotekeDlg::FolderOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

void CDatotekeDlg::DoDataExchange(toolkit::DataExchange& dx) {
    // Names in the file system's encoding, as the file-open dialog gives them.
    toolkit::DDX_FileName(dx, IDC_IZLAZNI_DIREKTORIJ, m_izlazniDirektorij);
    toolkit::DDX_FileName(dx, IDC_ULAZNA_DATOTEKA, m_ulaznaDatoteka);
    DDX_Text(dx, IDC_VELICINA_PRETHODNOG, m_velicinaPrethodnog);
    DDX_Text(dx, IDC_VELICINA_BUFFERA, m_velicinaBuffera);
}

void CDatotekeDlg::OnNadjiDatoteku() {
    const dialogbase::FileOpenResult picked = dialogbase::FileOpenDialog();
    m_ulaznaDatoteka = picked.fileName;
    m_ulazniDirektorij = FolderOf(picked.pathName);
    UpdateData(false);
}

void CDatotekeDlg::OnNadjiDirektorij() {
    const dialogbase::FileOpenResult picked = dialogbase::FileOpenDialog();
    m_izlazniDirektorij = FolderOf(picked.pathName);
    m_odabraniDirektorij = m_izlazniDirektorij;
    UpdateData(false);
}

// The name counts only when it came from "Nadji datoteku": the member is
// tested before the controls are read.
void CDatotekeDlg::OnOK() {
    if (m_ulaznaDatoteka.empty()) {
        dialogbase::MessageBox("Nije izabrana ulazna datoteke!", "Paznja");
        return;
    }
    Dialog::OnOK();
}
