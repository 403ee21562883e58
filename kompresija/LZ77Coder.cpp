#include "LZ77Coder.h"

#include <algorithm>
#include <bit>

#include "MatchLength.h"
#include "MessageBox.h"
#include "TraceLines.h"

bool LZ77Coder::PrepareFiles(bool writeTrace, bool createCompressed, const std::string& outputDirectory) {
    m_nRunBufferSize = m_nBufferSize;
    // The input first: an input that cannot be read must leave the outputs
    // of an earlier run as they are, not cut them to nothing.
    int cause = 0;
    if (!m_inFile.Open(InputPath(), dialogbase::BinaryFile::Mode::Read, &cause)) {
        coderfiles::ReportCannotOpen(InputPath());
        coderfiles::TraceCannotOpen(cause);
        return false;
    }
    CreateOutputs(fileformat::kLZ77, outputDirectory, m_strInFile, InputPath(), createCompressed, writeTrace);
    LoadFirstBuffer();
    m_zixLength = m_zixFile.Length();
    m_txtLength = m_txtFile.Length();
    return true;
}

void LZ77Coder::LoadFirstBuffer() {
    const auto wanted = static_cast<std::size_t>(m_nBufferSize > 0 ? m_nBufferSize : 0);
    std::string bytes(wanted, '\0');
    m_inFile.Seek(0);
    const std::size_t got = m_inFile.Read(bytes.data(), wanted);
    bytes.resize(got);
    m_strBuffer = std::move(bytes);
    m_nBytesRead = static_cast<long long>(got);
    m_nPos = 0;
    if (got < wanted) {
        m_bInputEnd = true;
        m_nBufferSize = static_cast<int>(got);
    }
    if (m_strBuffer.empty()) {
        dialogbase::MessageBox("Ulazna datoteka je prazna!", "LZ77 Razivuvudu", dialogbase::MessageIcon::Exclamation);
    }
}

void LZ77Coder::FindMatch(int& offset, int& length) {
    length = 0;
    offset = 0;
    if (m_nPos == 0 || m_nPos >= m_nBufferSize) return;
    // The match must leave the next character inside the buffer.
    const int longestAllowed = m_nBufferSize - 1 - m_nPos;
    if (longestAllowed == 0) return;
    const auto* const buffer = reinterpret_cast<const unsigned char*>(m_strBuffer.data());
    const unsigned char* const here = buffer + m_nPos;
    if (longestAllowed >= 2) {
        // A start that matches two characters beats every one that matches
        // one. They are visited nearest first, eight starts at a time, so
        // that of equal matches the nearest is kept and a match of the
        // longest length allowed ends the search.
        const auto limit = static_cast<unsigned>(longestAllowed);
        for (int top = m_nPos; top > 0;) {
            const int block = std::max(top - 8, 0);
            std::uint64_t starts = 0;  // bit 8i+7: block + i matches two characters
            if (block + 9 <= m_nBufferSize) {
                starts = fileformat::PairStarts(buffer + block, here[0], here[1]);
                if (top - block < 8) starts &= (std::uint64_t{1} << (8 * (top - block))) - 1;
            } else {
                for (int i = 0; block + i < top; ++i) {
                    if (buffer[block + i] == here[0] && buffer[block + i + 1] == here[1]) {
                        starts |= std::uint64_t{0x80} << (8 * i);
                    }
                }
            }
            while (starts != 0) {
                const int i = (63 - std::countl_zero(starts)) / 8;
                starts &= ~(std::uint64_t{0xFF} << (8 * i));
                const int start = block + i;
                const auto candidate = static_cast<int>(2 + fileformat::EqualPrefix(buffer + start + 2, here + 2, limit - 2));
                if (candidate > length) {
                    length = candidate;
                    offset = m_nPos - start;
                    if (candidate == longestAllowed) return;
                }
            }
            top = block;
        }
        if (length > 0) return;
    }
    // No two characters match (or only one may): the nearest equal one.
    for (int start = m_nPos - 1; start >= 0; --start) {
        if (buffer[start] == here[0]) {
            length = 1;
            offset = m_nPos - start;
            return;
        }
    }
}

void LZ77Coder::CodeStep() {
    if (!HasInputToCode()) return;
    int offset = 0;
    int length = 0;
    FindMatch(offset, length);
    m_triple.offset = static_cast<std::int16_t>(offset);
    m_triple.length = static_cast<std::int16_t>(length);
    m_triple.next = CharAt(m_nPos + length);
    m_strOutput = fileformat::LZ77TripleText(offset, length, static_cast<unsigned char>(m_triple.next));
    m_nPos += length + 1;
}

bool LZ77Coder::AdvanceWindow() {
    if (!m_bInputEnd && m_nPos > m_nWindowSize) {
        SlideBuffer(m_nPos - m_nWindowSize);
        m_nPos = m_nWindowSize;
    }
    return m_bInputEnd && m_nPos == m_nBufferSize;
}

void LZ77Coder::SlideBuffer(int count) {
    m_strBuffer.erase(0, static_cast<std::size_t>(count));
    const std::size_t wanted = static_cast<std::size_t>(count);
    const std::size_t got = ReadAhead(m_nBytesRead, wanted);
    m_strBuffer.append(m_ahead, static_cast<std::size_t>(m_nBytesRead - m_aheadStart), got);
    m_nBytesRead += static_cast<long long>(got);
    if (got < wanted) {
        m_bInputEnd = true;
        m_nBufferSize -= count - static_cast<int>(got);
    }
}

std::size_t LZ77Coder::ReadAhead(long long position, std::size_t count) {
    const long long aheadEnd = m_aheadStart + static_cast<long long>(m_ahead.size());
    if (position < m_aheadStart || position + static_cast<long long>(count) > aheadEnd) {
        // A slide reads a few bytes at a time; one read of a block serves
        // many of them.
        constexpr std::size_t kBlock = std::size_t{64} * 1024;
        m_ahead.assign(std::max(count, kBlock), '\0');
        m_inFile.Seek(position);
        m_ahead.resize(m_inFile.Read(m_ahead.data(), m_ahead.size()));
        m_aheadStart = position;
    }
    const auto available = static_cast<std::size_t>(m_aheadStart + static_cast<long long>(m_ahead.size()) - position);
    return std::min(count, available);
}

void LZ77Coder::WriteTriple() {
    if (m_bZix) {
        unsigned char record[fileformat::kLZ77.recordSize];
        fileformat::EncodeRecord(m_triple, record);
        m_bZix = m_zixFile.Write(record, sizeof record);
    }
    if (m_bTxt) m_bTxt = m_txtFile.Write(m_strOutput + "\n");
}

LZ77Step LZ77Coder::CodeNextStep() {
    LZ77Step step;
    Undo undo;
    undo.posBefore = m_nPos;
    undo.flags = static_cast<std::uint8_t>((m_bInputEnd ? kInputEndBefore : 0) | (m_bZix ? kZixBefore : 0) |
                                           (m_bTxt ? kTxtBefore : 0));
    if (!HasInputToCode()) {
        CloseFiles();
        step.ended = true;
        if (!m_bEnd) m_journal.push_back(undo);
        m_bEnd = true;
        return step;
    }
    const int matchFrom = m_nPos;
    CodeStep();
    const int posAfterStep = m_nPos;
    m_coded.Add(std::string_view(m_strBuffer).substr(static_cast<std::size_t>(matchFrom),
                                                     static_cast<std::size_t>(posAfterStep - matchFrom)));
    ++m_nRecords;
    undo.flags |= kCoded;
    undo.triple = m_triple;
    if (!m_bInputEnd && m_nPos > m_nWindowSize) {
        // What the slide in AdvanceWindow is about to drop.
        undo.dropped = static_cast<std::uint32_t>(m_nPos - m_nWindowSize);
        m_dropped.append(m_strBuffer, 0, undo.dropped);
    }
    const long long readBefore = m_nBytesRead;
    step.ended = AdvanceWindow();
    undo.appended = static_cast<std::uint32_t>(m_nBytesRead - readBefore);
    m_bEnd = step.ended;
    step.coded = true;
    // A match that runs into the look-ahead is not wholly on display.
    step.showsMatch = m_triple.length >= 1 && m_triple.length <= m_triple.offset;
    step.matchStart = matchFrom - m_triple.offset - (posAfterStep - m_nPos);
    WriteTriple();
    // A record and a trace line are a few bytes each; a failed write adds none.
    undo.zixWritten = static_cast<std::uint8_t>(m_zixFile.Length() - m_zixLength);
    undo.txtWritten = static_cast<std::uint8_t>(m_txtFile.Length() - m_txtLength);
    m_zixLength = m_zixFile.Length();
    m_txtLength = m_txtFile.Length();
    m_journal.push_back(undo);
    if (step.ended) CloseFiles();
    return step;
}

LZ77Step LZ77Coder::LastStep() const {
    LZ77Step step;
    if (m_journal.empty() || (m_journal.back().flags & kCoded) == 0) return step;
    const Undo& last = m_journal.back();
    step.coded = true;
    step.ended = m_bEnd;
    step.showsMatch = last.triple.length >= 1 && last.triple.length <= last.triple.offset;
    step.matchStart = last.posBefore - last.triple.offset - static_cast<int>(last.dropped);
    return step;
}

bool LZ77Coder::StepBack() {
    if (m_journal.empty()) return false;
    const Undo undo = m_journal.back();
    m_journal.pop_back();
    if ((undo.flags & kCoded) != 0) {
        // The buffer as it was: the characters read in by the slide go, the
        // ones it dropped come back.
        m_strBuffer.erase(m_strBuffer.size() - std::min<std::size_t>(undo.appended, m_strBuffer.size()));
        const std::size_t dropped = std::min<std::size_t>(undo.dropped, m_dropped.size());
        m_strBuffer.insert(0, m_dropped, m_dropped.size() - dropped, dropped);
        m_dropped.resize(m_dropped.size() - dropped);
        const auto codedLength = static_cast<std::size_t>(undo.triple.length) + 1;
        m_coded.Remove(std::string_view(m_strBuffer).substr(static_cast<std::size_t>(undo.posBefore), codedLength));
        --m_nRecords;
        m_nBytesRead -= undo.appended;
        // A slide that met the input's end shrank N to the buffer it left.
        m_nBufferSize = static_cast<int>(m_strBuffer.size());
    }
    m_nPos = undo.posBefore;
    m_bInputEnd = (undo.flags & kInputEndBefore) != 0;
    // The triple before is the previous press's (none before the first).
    m_triple = m_journal.empty() ? LZ77Triple{} : m_journal.back().triple;
    // The output shows the triple before, or nothing before the first.
    m_strOutput = m_nRecords == 0 ? std::string()
                                  : fileformat::LZ77TripleText(m_triple.offset, m_triple.length,
                                                        static_cast<unsigned char>(m_triple.next));
    m_bEnd = false;
    m_zixLength -= undo.zixWritten;
    m_txtLength -= undo.txtWritten;
    RestoreOutputs({(undo.flags & kZixBefore) != 0, (undo.flags & kTxtBefore) != 0, m_zixLength, m_txtLength});
    return true;
}

fileformat::CostFigures LZ77Coder::Cost() const { return fileformat::CostOf(fileformat::kLZ77, m_nRecords, m_nRunBufferSize, m_coded); }
