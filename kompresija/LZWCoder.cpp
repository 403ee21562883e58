#include "LZWCoder.h"

#include "TraceLines.h"

void LZWCoder::PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace) {
    // An input file that cannot be read creates no outputs, so that those of
    // an earlier run stay as they are.
    if (m_strInFile.empty() || ReadFileInput(m_strInput)) {
        CreateOutputs(fileformat::kLZW, outputDirectory, m_strInFile, InputPath(), createCompressed, writeTrace);
    }
    BuildInitialTable();
    m_strPrefix.clear();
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
    if (m_bTxt) m_bTxt = m_txtFile.Write(fileformat::LZWTraceText(code));
    if (m_bZix) {
        unsigned char record[fileformat::kLZW.recordSize];
        fileformat::EncodeLZWRecord(code, record);
        m_bZix = m_zixFile.Write(record, sizeof record);
    }
}

void LZWCoder::ClearDictionary() {
    m_dictionary.Clear();
    m_journal.clear();
}

void LZWCoder::ClearCodedEntries() {
    m_dictionary.Truncate(kInitialTableSize);
    m_journal.clear();
}

LZWStep LZWCoder::CodeNextStep() {
    // Every code adds one entry and codes at least one character, but the last.
    if (m_nRecords == 0) m_dictionary.Reserve(static_cast<std::size_t>(m_dictionary.Size()) + m_strInput.size() + 1);
    m_journal.push_back({m_nPos, m_strPrefix, m_nCoded, false, MarkOutputs()});
    LZWStep step;
    char next = 0;
    step.code = NextCode(next);
    AddPrefix();
    // A code stands for its whole entry, the last one of a run too.
    if (step.code >= 0 && step.code < m_dictionary.Size()) {
        const std::string_view match = std::string_view(m_strInput).substr(m_nCoded, m_dictionary[step.code].size());
        m_coded.Add(match);
        m_nCoded += match.size();
    }
    ++m_nRecords;
    if (m_bTxt || m_bZix) WriteCode(step.code);
    // The new entry is the match plus the breaking character, which stays
    // pending: all but that last character has been coded.
    step.codedLength = m_strPrefix.empty() ? 0 : static_cast<int>(m_strPrefix.size()) - 1;
    m_strPrefix = std::string(1, next);
    return step;
}

void LZWCoder::EndRun() {
    m_journal.push_back({m_nPos, m_strPrefix, m_nCoded, true, MarkOutputs()});
    TextCoder::EndRun();
    m_bRunEnded = true;
}

bool LZWCoder::StepBack() {
    if (m_journal.empty()) return false;
    const Undo undo = m_journal.back();
    m_journal.pop_back();
    if (undo.endOfRun) {
        m_bRunEnded = false;
    } else {
        m_dictionary.RemoveLast();
        m_coded.Remove(std::string_view(m_strInput).substr(undo.coded, m_nCoded - undo.coded));
        m_nCoded = undo.coded;
        --m_nRecords;
    }
    // Only the last code reaches the end of the string, and the end of the
    // run comes right after it.
    m_bEnd = undo.endOfRun;
    m_nPos = undo.pos;
    m_strPrefix = undo.prefix;
    RestoreOutputs(undo.outputs);
    return true;
}

fileformat::CostFigures LZWCoder::Cost() const { return fileformat::CostOf(fileformat::kLZW, m_nRecords, 0, m_coded); }
