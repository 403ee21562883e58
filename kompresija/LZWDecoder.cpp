#include "LZWDecoder.h"

#include "CoderFiles.h"
#include "Format.h"

namespace {

const char kCaption[] = "LZW Dekompresija";
const char kEndText[] = "Kraj kompresirane datoteke";
constexpr std::size_t kCodeSize = zix::kLZW.recordSize;

}  // namespace

bool LZWDecoder::LoadFile() {
    const coderfiles::TagCheck check = coderfiles::OpenCompressed(m_file, m_strFile, zix::kLZW);
    if (check == coderfiles::TagCheck::CannotOpen) coderfiles::ReportCannotOpen(m_strFile);
    const bool loaded = check == coderfiles::TagCheck::Opened;
    for (int byte = 0; byte < kInitialTableSize; ++byte) m_dictionary.emplace_back(1, static_cast<char>(byte));
    return loaded;
}

DecodeResult LZWDecoder::Step() {
    DecodeResult step;
    if (m_bEnd) {
        step.ended = true;
        return step;
    }
    step.refreshFields = true;
    if (!m_file.IsOpen()) {
        // Nothing was loaded: there is nothing to decode.
        m_bEnd = true;
        step.ended = true;
        return step;
    }
    // Only a file that holds the header alone is at its end before a code.
    if (AtEndOfFile()) {
        End(step, kEndText);
        return step;
    }
    int code = 0;
    if (ReadCode(code) != Read::Code) {
        step.damaged = true;
        End(step, zix::kDamagedFileMessage);
        return step;
    }
    m_strCode = toolkit::Format("%d", code);
    if (!IsValidCode(code)) {
        step.damaged = true;
        End(step, zix::kDamagedFileMessage);
        return step;
    }
    DecodeCode(code, step);
    if (AtEndOfFile()) End(step, kEndText);
    return step;
}

LZWDecoder::Read LZWDecoder::ReadCode(int& code) {
    unsigned char bytes[kCodeSize];
    if (m_file.Read(bytes, kCodeSize) != kCodeSize) return Read::Damaged;
    code = zix::DecodeLZWRecord(bytes);
    return Read::Code;
}

bool LZWDecoder::IsValidCode(int code) const {
    // Every code after the first has made one entry beyond the initial table.
    const std::uint64_t codesRead = m_bFirst ? 0 : m_dictionary.size() - (kInitialTableSize - 1);
    return zix::LZWCodeValid(code, codesRead);
}

void LZWDecoder::DecodeCode(int code, DecodeResult& step) {
    const int size = static_cast<int>(m_dictionary.size());
    const auto index = static_cast<std::size_t>(code);
    step.decoded = true;
    if (m_bFirst) {
        m_bFirst = false;
        m_strPrevious = m_dictionary[index];
        m_strGenerated = m_dictionary[index];
        step.appended = m_strGenerated;
        return;
    }
    step.changeSelection = true;
    if (code < size) {
        if (code >= kInitialTableSize) step.selectLine = code - kInitialTableSize;
        step.appended = m_dictionary[index];
        m_strEntry = m_strPrevious + m_dictionary[index].front();
    } else {
        // m_strPrevious is never empty here: every entry holds at least one byte.
        m_strEntry = m_strPrevious + m_strPrevious.front();
        step.appended = m_strEntry;
    }
    m_strGenerated += step.appended;
    m_dictionary.push_back(m_strEntry);
    // The list holds one line per created entry, so the new entry's code is
    // also the list's line count + 256.
    step.listLine = toolkit::Format("%d        %s", size, m_strEntry.c_str());
    m_strPrevious = m_dictionary[index];
}

void LZWDecoder::End(DecodeResult& step, const char* text) {
    m_bEnd = true;
    coderfiles::EndDecoding(step, m_file, text, kCaption, toolkit::MessageIcon::None);
    ClearDictionary();
}

bool LZWDecoder::AtEndOfFile() const { return m_file.GetPosition() == m_file.GetLength(); }

void LZWDecoder::ClearDictionary() {
    m_dictionary.clear();
    m_dictionary.shrink_to_fit();
}
