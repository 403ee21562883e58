#include "KompresijaDlg.h"

#include "CodeTreeText.h"
#include "CoderRuns.h"
#include "DatotekeDlg.h"
#include "DialogTemplate.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "MessageBox.h"
#include "MethodDetector.h"
#include "Resource.h"
#include "ShannonFanoDlg.h"
#include "UsporedbaNizDlg.h"
#include "CoderFiles.h"
#include "Comparison.h"
#include "InputFile.h"
#include "Survey.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>

CAboutDlg::CAboutDlg() : Dialog(resource::IDD_ABOUTBOX) {}

CKompresijaDlg::CKompresijaDlg() : Dialog(resource::IDD_KOMPRESIJA_DIALOG), m_hIcon(resource::IDR_MAINFRAME) {
    OnClicked(IDC_RAZIVUVUDU, &CKompresijaDlg::OnKompresija);
    OnClicked(IDC_DEKOMPRESIJA, &CKompresijaDlg::OnDekompresija);
    OnClicked(IDC_USPOREDI, &CKompresijaDlg::OnUsporedi);
    OnClicked(IDC_SHANNON_FANO, &CKompresijaDlg::OnShannonFano);
}

void CKompresijaDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Check(dx, IDC_STVARANJE_KOMPRESIRANE, m_stvaranjeKompresirane);
    DDX_Check(dx, IDC_ISPIS_U_TEKST, m_ispisUTekst);
}

bool CKompresijaDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const std::string aboutEntry = toolkit::LoadString(resource::IDS_ABOUTBOX);
    if (!aboutEntry.empty()) {
        GetSystemMenu().AppendSeparator();
        GetSystemMenu().AppendItem(resource::IDM_ABOUTBOX, aboutEntry);
    }
    SetIcon(m_hIcon);
    return true;
}

void CKompresijaDlg::OnSysCommand(unsigned command, long parameter) {
    if ((command & 0xFFF0u) == resource::IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        Dialog::OnSysCommand(command, parameter);
    }
}

int CKompresijaDlg::ChosenMethod() const {
    if (IsDlgButtonChecked(IDC_LZ77)) return kMethodLZ77;
    if (IsDlgButtonChecked(IDC_LZ78)) return kMethodLZ78;
    if (IsDlgButtonChecked(IDC_LZW)) return kMethodLZW;
    return kNoMethod;
}

namespace {

// The folder a picked file is opened in. A later "Nadji direktorij" moves
// the current directory, so the bare name alone could lead to a file of the
// same name in the output folder. An empty name (cleared after the pick) or
// an absolute one typed over it is used as it stands.
std::string FolderOfPickedName(const CDatotekeDlg& input) {
    const std::string& name = input.m_ulaznaDatoteka;
    if (name.empty() || name.front() == '/') return {};
    return input.m_ulazniDirektorij;
}

// What the input dialog chose, with the main dialog's two check boxes.
CodingRequest RequestFromInputDialog(const CDatotekeDlg& input, bool createCompressed, bool writeTrace) {
    CodingRequest request;
    request.inputFolder = FolderOfPickedName(input);
    request.inputName = input.m_ulaznaDatoteka;
    request.outputDirectory = input.m_odabraniDirektorij;
    request.createCompressed = createCompressed;
    request.writeTrace = writeTrace;
    request.bufferSize = input.m_velicinaBuffera;
    request.windowSize = input.m_velicinaPrethodnog;
    return request;
}

// The road of LZ78 and LZW: for a file source the input dialog names the
// file and the output folder; a typed text has neither, so its outputs land
// in the current directory and the text is typed into the step dialog. The
// step dialog runs in every case.
template <typename StepDialog>
void CompressStepByStep(StepDialog& step, CDatotekeDlg& input, bool fromFile, bool createCompressed,
                        bool writeTrace) {
    CodingRequest request;
    request.createCompressed = createCompressed;
    request.writeTrace = writeTrace;
    if (fromFile) {
        if (input.DoModal() != toolkit::IDOK) return;
        request = RequestFromInputDialog(input, createCompressed, writeTrace);
    }
    PrepareCoder(step, request);
    step.DoModal();
}

void CompressWithLZ77(CLZ77KDlg& step, CDatotekeDlg& input, bool createCompressed, bool writeTrace) {
    if (input.DoModal() != toolkit::IDOK) return;
    if (PrepareCoder(step, RequestFromInputDialog(input, createCompressed, writeTrace))) step.DoModal();
}

template <typename DecompressionDialog>
void Decompress(DecompressionDialog& dialog, const std::string& file) {
    dialog.m_strFile = file;
    if (dialog.LoadFile()) dialog.DoModal();
}

}  // namespace

void CKompresijaDlg::OnKompresija() {
    // Every dialog of the command starts from its defaults and ends with it.
    CDatotekeDlg input;
    CLZ77KDlg lz77;
    CLZ78KDlg lz78;
    CLZWDlg lzw;

    const bool typedText = IsDlgButtonChecked(IDC_EDITBOX);
    UpdateData(true);
    // Neither source button checked counts as a file.
    m_ulazIzDatoteke = !typedText;
    const bool createCompressed = m_stvaranjeKompresirane != 0;
    const bool writeTrace = m_ispisUTekst != 0;

    switch (ChosenMethod()) {
    case kMethodLZ77:
        if (m_ulazIzDatoteke) {
            CompressWithLZ77(lz77, input, createCompressed, writeTrace);
        } else {
            dialogbase::MessageBox("LZ77 radi samo s ulaznom datotekom!", "Algoritmi rijecnika");
        }
        break;
    case kMethodLZ78: CompressStepByStep(lz78, input, m_ulazIzDatoteke, createCompressed, writeTrace); break;
    case kMethodLZW: CompressStepByStep(lzw, input, m_ulazIzDatoteke, createCompressed, writeTrace); break;
    default: dialogbase::MessageBox("Odaberi metodu kompresije!", "Algoritmi rijecnika"); break;
    }
}

void CKompresijaDlg::OnDekompresija() {
    CDatotekeDlg input;
    CLZ77DdLG lz77;
    CLZ78DDlg lz78;
    CLZWDDlg lzw;

    if (input.DoModal() != toolkit::IDOK) return;
    // Recognised and loaded by folder and name, so that the file read is the
    // one that was picked wherever the current directory went since.
    const std::string file = FolderOfPickedName(input) + input.m_ulaznaDatoteka;
    switch (DetectMethod(file)) {
    case kMethodLZ77: Decompress(lz77, file); break;
    case kMethodLZ78: Decompress(lz78, file); break;
    case kMethodLZW: Decompress(lzw, file); break;
    case kFileNotOpened: break;  // reported once, as a file that cannot be opened
    default: dialogbase::MessageBox("Izabrana datoteka nije kompresirana!", "DEKOMPRESIJA"); break;
    }
}

int CKompresijaDlg::DetectMethod(const std::string& name) { return DetectMethodOfFile(m_datoteka, name); }

void CKompresijaDlg::OnUsporedi() {
    survey::SourceOpener open;
    std::string name;
    std::string typed;
    std::uint64_t expectedBytes = 0;
    if (IsDlgButtonChecked(IDC_EDITBOX)) {
        CUsporedbaNizDlg text;
        if (text.DoModal() != toolkit::IDOK) return;
        typed = text.m_tekst;
        name = "upisani niz";
        expectedBytes = typed.size();
        open = [&typed] { return std::make_unique<wholefile::MemorySource>(typed); };
    } else {
        CDatotekeDlg input;
        if (input.DoModal() != toolkit::IDOK) return;
        name = FolderOfPickedName(input) + input.m_ulaznaDatoteka;
        std::error_code unknown;
        expectedBytes = std::filesystem::file_size(name, unknown);
        if (unknown) expectedBytes = 0;
        open = [&name] { return std::make_unique<wholefile::InputFile>(name); };
    }
    std::optional<survey::Survey> survey;
    try {
        // Nothing to show when the user cancelled it.
        survey = usporedba::RunSurvey(open, name, expectedBytes);
        if (!survey) return;
    } catch (const wholefile::FileError&) {
        coderfiles::ReportCannotOpen(name);
        return;
    } catch (const std::bad_alloc&) {
        dialogbase::MessageBox("Nema dovoljno memorije za usporedbu " + name, "PROBLEM");
        return;
    }
    usporedba::ShowComparison(*survey, name);
}

void CKompresijaDlg::OnShannonFano() {
    CShannonFanoDlg codes;
    if (!IsDlgButtonChecked(IDC_EDITBOX)) {
        CDatotekeDlg input;
        if (input.DoModal() != toolkit::IDOK) return;
        const std::string name = FolderOfPickedName(input) + input.m_ulaznaDatoteka;
        const std::optional<std::vector<std::uint8_t>> head = codetree::ReadUlventHead(name);
        if (!head) {
            coderfiles::ReportCannotOpen(name);
            return;
        }
        shannonfano::CodeStepsText text = shannonfano::CodeStepsInput(*head);
        if (!text.refusal.empty()) {
            dialogbase::MessageBox(name + ": " + text.refusal, "Shannon-Fano i Huffman");
            return;
        }
        codes.SetSourceFromFile(std::move(text.text));
    }
    codes.DoModal();
}
