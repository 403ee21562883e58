#include "LZ78Coder.h"

#include <cerrno>

#include "Format.h"
#include "MessageBox.h"
#include "Trace.h"

namespace {

const char kTag[4] = {'L', 'Z', '7', '8'};
const char* const kCannotOpen = "Ne mogu otvoriti datoteku ";
const char* const kProblemCaption = "PROBLEM";
const char* const kTypedTextCompressedName = "LZ78Output.zix";
const char* const kTraceName = "LZ78Output.txt";

}  // namespace

void LZ78Coder::PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace) {
    if (!m_strInFile.empty()) ReadInputText();

    if (createCompressed) {
        m_strZixPath = outputDirectory +
                       (m_strInFile.empty() ? std::string(kTypedTextCompressedName) : CompressedFileName(m_strInFile));
        m_bZix = CreateOutput(m_zixFile, m_strZixPath, true);
        if (m_bZix) m_zixFile.Write(kTag, sizeof kTag);
    }

    if (writeTrace) {
        m_strTxtPath = outputDirectory + kTraceName;
        m_bTxt = CreateOutput(m_txtFile, m_strTxtPath, false);
    }
}

void LZ78Coder::ReadInputText() {
    const std::string path = m_strInFolder + m_strInFile;
    if (!m_inFile.Open(path, toolkit::BinaryFile::Mode::Read)) {
        toolkit::MessageBox(kCannotOpen + path, kProblemCaption);
        return;
    }
    char buffer[kMaxInputBytes + 1] = {};
    const std::size_t count = m_inFile.Read(buffer, kMaxInputBytes);
    buffer[count] = '\0';
    m_strInput = buffer;  // the text ends before the file's first zero byte
    m_inFile.Close();
}

bool LZ78Coder::CreateOutput(toolkit::BinaryFile& file, const std::string& path, bool traceFailure) {
    int cause = 0;
    bool created = false;
    if (!m_strInFile.empty() && toolkit::NamesSameFile(m_strInFolder + m_strInFile, path)) {
        cause = EEXIST;  // creating it would wipe out the text it is made from
    } else {
        created = file.Open(path, toolkit::BinaryFile::Mode::CreateWrite, &cause);
    }
    if (!created) {
        toolkit::MessageBox(kCannotOpen + path, kProblemCaption);
        if (traceFailure) toolkit::DiagnosticTrace(toolkit::Format("File could not be opened %d\n", cause));
    }
    return created;
}

std::string LZ78Coder::CompressedFileName(const std::string& inputName) {
    if (inputName.size() < 3) return inputName + ".zix";
    return inputName.substr(0, inputName.size() - 3) + "zix";
}

void LZ78Coder::NextPhrase(LZ78Pair& out) {
    std::string phrase(1, m_strInput[static_cast<std::size_t>(m_nPos)]);
    out.index = 0;
    out.character = phrase.back();
    ++m_nPos;
    if (m_nPos >= m_nLength) {
        m_bEnd = true;
    } else {
        // The whole phrase, its last character included, is looked up before
        // it grows, so every pair carries a real character, the last one too.
        for (;;) {
            const int found = FindPhrase(phrase);
            if (found < 0) break;
            const char next = m_strInput[static_cast<std::size_t>(m_nPos)];
            phrase += next;
            out.index = found + 1;
            out.character = next;
            ++m_nPos;
            if (m_nPos >= m_nLength) {
                m_bEnd = true;
                break;
            }
        }
    }
    out.phrase = phrase;
}

int LZ78Coder::FindPhrase(const std::string& phrase) const {
    int found = -1;
    for (std::size_t i = 0; i < m_dictionary.size(); ++i) {
        if (*m_dictionary[i] == phrase) found = static_cast<int>(i);
    }
    return found;
}

void LZ78Coder::AddPhrase(const LZ78Pair& pair) { m_dictionary.push_back(std::make_unique<std::string>(pair.phrase)); }

void LZ78Coder::WritePair(const LZ78Pair& pair) {
    if (m_bTxt) m_txtFile.Write(toolkit::Format("%d  %c \n", pair.index, pair.character));
    if (m_bZix) {
        const auto index = static_cast<std::uint32_t>(pair.index);
        const unsigned char record[kRecordSize] = {
            static_cast<unsigned char>(index & 0xFF),
            static_cast<unsigned char>((index >> 8) & 0xFF),
            static_cast<unsigned char>((index >> 16) & 0xFF),
            static_cast<unsigned char>((index >> 24) & 0xFF),
            static_cast<unsigned char>(pair.character),
            0xCC,
            0xCC,
            0xCC,
        };
        m_zixFile.Write(record, sizeof record);
    }
}

void LZ78Coder::ClearDictionary() { m_dictionary.clear(); }
