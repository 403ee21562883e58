#include "LZ78Coder.h"

#include "TraceLines.h"

void LZ78Coder::PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace) {
    if (!m_strInFile.empty()) ReadFileInput(m_strInput);
    CreateOutputs(zix::kLZ78, outputDirectory, m_strInFile, InputPath(), createCompressed, writeTrace);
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

int LZ78Coder::FindPhrase(const std::string& phrase) const { return m_dictionary.Find(phrase); }

void LZ78Coder::AddPhrase(const LZ78Pair& pair) { m_dictionary.Append(pair.phrase); }

void LZ78Coder::WritePair(const LZ78Pair& pair) {
    if (m_bTxt) m_bTxt = m_txtFile.Write(zix::LZ78TraceText(pair.index, static_cast<unsigned char>(pair.character)));
    if (m_bZix) {
        unsigned char record[zix::kLZ78.recordSize];
        zix::EncodeRecord(pair, record);
        m_bZix = m_zixFile.Write(record, sizeof record);
    }
}

void LZ78Coder::ClearDictionary() { m_dictionary.Clear(); }

LZ78Pair LZ78Coder::CodeNextPhrase() {
    LZ78Pair pair;
    NextPhrase(pair);
    AddPhrase(pair);
    if (m_bTxt || m_bZix) WritePair(pair);
    return pair;
}
