#include "LZWCoder.h"

#include <algorithm>
#include <cstdint>

#include "Format.h"
#include "MessageBox.h"
#include "Trace.h"

namespace {

const char kHeader[] = "LZW ";
const char kTypedCompressedName[] = "LZWOutput.zix";
const char kTraceName[] = "LZWOutput.txt";

void ReportCannotOpen(const std::string& path) { toolkit::MessageBox("Ne mogu otvoriti datoteku " + path, "PROBLEM"); }

}  // namespace

std::string LZWCompressedPath(const std::string& outputDirectory, const std::string& inFile) {
    if (inFile.empty()) return kTypedCompressedName;
    if (inFile.size() < 3) return outputDirectory + inFile + ".zix";
    std::string path = outputDirectory + inFile;
    path.replace(path.size() - 3, 3, "zix");
    return path;
}

void LZWCoder::PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace) {
    m_bZix = createCompressed;
    if (!m_strInFile.empty()) ReadInputFile();
    if (createCompressed) {
        m_strZixPath = LZWCompressedPath(outputDirectory, m_strInFile);
        CreateCompressedFile();
    }
    if (writeTrace) {
        m_bTxt = true;
        m_strTxtPath = outputDirectory + kTraceName;
        CreateTraceFile();
    }
    BuildInitialTable();
    m_strPrefix.clear();
}

void LZWCoder::ReadInputFile() {
    const std::string path = m_strInFolder + m_strInFile;
    if (!m_inFile.Open(path, toolkit::BinaryFile::Mode::Read)) {
        ReportCannotOpen(path);
        return;
    }
    char buffer[kMaxFileInput];
    const std::size_t count = m_inFile.Read(buffer, sizeof buffer);
    // The string ends at the first zero byte, as a text would.
    const char* const end = std::find(buffer, buffer + count, '\0');
    m_strInput.assign(buffer, static_cast<std::size_t>(end - buffer));
    m_inFile.Close();
}

bool LZWCoder::WouldReplaceInput(const std::string& outputPath) const {
    return !m_strInFile.empty() && toolkit::NamesSameFile(m_strInFolder + m_strInFile, outputPath);
}

void LZWCoder::CreateCompressedFile() {
    if (WouldReplaceInput(m_strZixPath)) {
        ReportCannotOpen(m_strZixPath);
        m_bZix = false;
        return;
    }
    int cause = 0;
    if (!m_zixFile.Open(m_strZixPath, toolkit::BinaryFile::Mode::CreateWrite, &cause)) {
        ReportCannotOpen(m_strZixPath);
        toolkit::DiagnosticTrace(toolkit::Format("File could not be opened %d\n", cause));
        m_bZix = false;
        return;
    }
    m_zixFile.Write(kHeader, 4);
}

void LZWCoder::CreateTraceFile() {
    if (WouldReplaceInput(m_strTxtPath) || !m_txtFile.Open(m_strTxtPath, toolkit::BinaryFile::Mode::CreateWrite)) {
        ReportCannotOpen(m_strTxtPath);
        m_bTxt = false;
    }
}

void LZWCoder::BuildInitialTable() {
    for (int byte = 0; byte < kInitialTableSize; ++byte) m_dictionary.Append(std::string(1, static_cast<char>(byte)));
}

int LZWCoder::FindPhrase(const std::string& phrase) const { return m_dictionary.Find(phrase); }

bool LZWCoder::HasMoreInput() const {
    // m_nLength is taken from the input by the dialog; the input's own size
    // bounds it as well, so that a step never reads past the string.
    return m_nPos < m_nLength && m_nPos < static_cast<int>(m_strInput.size());
}

char LZWCoder::ReadChar() { return m_strInput[static_cast<std::size_t>(m_nPos++)]; }

int LZWCoder::NextCode(char& next) {
    std::string phrase = m_strPrefix;
    const bool readFirst = HasMoreInput();
    char ch = phrase.empty() ? '\0' : phrase.back();
    if (readFirst) {
        ch = ReadChar();
        phrase += ch;
    }
    int code = -1;
    for (;;) {
        const int found = FindPhrase(phrase);
        if (found == -1) break;
        code = found;
        if (!HasMoreInput()) {
            m_bEnd = true;
            break;
        }
        ch = ReadChar();
        phrase += ch;
    }
    if (code == -1) {
        if (readFirst) {
            // The pending character and the one just read are no entry yet:
            // the pending character alone is the match.
            phrase.pop_back();
            code = FindPhrase(phrase);
            phrase += ch;
        } else {
            // Nothing left to read and nothing matched (an empty string, or a
            // dictionary without its initial table): the run is over.
            m_bEnd = true;
        }
    }
    next = ch;
    m_strPrefix = phrase;
    return code;
}

void LZWCoder::AddPrefix() { m_dictionary.Append(m_strPrefix); }

void LZWCoder::WriteCode(int code) {
    if (m_bTxt) m_txtFile.Write(toolkit::Format("%d \n", code));
    if (m_bZix) {
        const auto value = static_cast<std::uint32_t>(code);
        const unsigned char bytes[4] = {
            static_cast<unsigned char>(value & 0xFF),
            static_cast<unsigned char>((value >> 8) & 0xFF),
            static_cast<unsigned char>((value >> 16) & 0xFF),
            static_cast<unsigned char>((value >> 24) & 0xFF),
        };
        m_zixFile.Write(bytes, sizeof bytes);
    }
}

void LZWCoder::CloseFiles() {
    if (m_bTxt) m_txtFile.Close();
    if (m_bZix) m_zixFile.Close();
}

void LZWCoder::ClearDictionary() { m_dictionary.Clear(); }

void LZWCoder::ClearCodedEntries() { m_dictionary.Truncate(kInitialTableSize); }
