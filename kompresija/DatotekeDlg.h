#pragma once
// The input dialog (template 104): the file to compress or decompress and
// the folder for the outputs, both picked with the file-open dialog, and the
// two LZ77 sizes in read-only fields.

#include "Dialog.h"
#include "Resource.h"
#include "ZixFormat.h"

#include <string>

class CDatotekeDlg : public toolkit::Dialog {
public:
    enum : int {
        IDC_NADJI_DATOTEKU = resource::IDC_DATOTEKE_NADJI_DATOTEKU,
        IDC_NADJI_DIREKTORIJ = resource::IDC_DATOTEKE_NADJI_DIREKTORIJ,
        IDC_ULAZNA_DATOTEKA = resource::IDC_DATOTEKE_ULAZNA_DATOTEKA,
        IDC_IZLAZNI_DIREKTORIJ = resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ,
        IDC_VELICINA_BUFFERA = resource::IDC_DATOTEKE_VELICINA_BUFFERA,
        IDC_VELICINA_PRETHODNOG = resource::IDC_DATOTEKE_VELICINA_PRETHODNOG,
    };

    CDatotekeDlg();

    std::string m_izlazniDirektorij;
    std::string m_ulaznaDatoteka;
    int m_velicinaPrethodnog = fileformat::kLZ77DefaultWindowSize;
    int m_velicinaBuffera = fileformat::kLZ77DefaultBufferSize;
    // Changed only by the two buttons, never by a transfer from the controls.
    std::string m_ulazniDirektorij;
    std::string m_odabraniDirektorij;

    // The path without its last component, the separator before it kept.
    static std::string FolderOf(const std::string& path);

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnNadjiDatoteku();
    void OnNadjiDirektorij();
};
