#include "LZ78Coder.h"

#include "TraceLines.h"

void LZ78Coder::PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace) {
    // An input file that cannot be read creates no outputs, so that those of
    // an earlier run stay as they are.
    if (m_strInFile.empty() || ReadFileInput(m_strInput)) {
        CreateOutputs(fileformat::kLZ78, outputDirectory, m_strInFile, InputPath(), createCompressed, writeTrace);
    }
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
    if (m_bTxt) m_bTxt = m_txtFile.Write(fileformat::LZ78TraceText(pair.index, static_cast<unsigned char>(pair.character)));
    if (m_bZix) {
        unsigned char record[fileformat::kLZ78.recordSize];
        fileformat::EncodeRecord(pair, record);
        m_bZix = m_zixFile.Write(record, sizeof record);
    }
}

void LZ78Coder::ClearDictionary() {
    m_dictionary.Clear();
    m_journal.clear();
}

LZ78Pair LZ78Coder::CodeNextPhrase() {
    // Every pair takes at least one character: the text bounds the entries.
    if (m_nRecords == 0) m_dictionary.Reserve(static_cast<std::size_t>(m_dictionary.Size()) + m_strInput.size());
    m_journal.push_back({m_nPos, false, MarkOutputs()});
    LZ78Pair pair;
    NextPhrase(pair);
    m_coded.Add(pair.phrase);
    ++m_nRecords;
    AddPhrase(pair);
    if (m_bTxt || m_bZix) WritePair(pair);
    return pair;
}

void LZ78Coder::EndRun() {
    m_journal.push_back({m_nPos, true, MarkOutputs()});
    TextCoder::EndRun();
    m_bRunEnded = true;
}

bool LZ78Coder::StepBack() {
    if (m_journal.empty()) return false;
    const Undo undo = m_journal.back();
    m_journal.pop_back();
    if (undo.endOfRun) {
        m_bRunEnded = false;
    } else {
        m_dictionary.RemoveLast();
        m_coded.Remove(std::string_view(m_strInput).substr(static_cast<std::size_t>(undo.pos),
                                                           static_cast<std::size_t>(m_nPos - undo.pos)));
        --m_nRecords;
    }
    // Only the last phrase reaches the end of the text, and the end of the
    // run comes right after it.
    m_bEnd = undo.endOfRun;
    m_nPos = undo.pos;
    RestoreOutputs(undo.outputs);
    return true;
}

fileformat::CostFigures LZ78Coder::Cost() const { return fileformat::CostOf(fileformat::kLZ78, m_nRecords, 0, m_coded); }
