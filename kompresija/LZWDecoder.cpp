#include "LZWDecoder.h"

#include <cstdint>
#include <cstring>

#include "Format.h"

namespace {

const char kHeader[] = "LZW ";
const char kCaption[] = "LZW Dekompresija";
const char kEndText[] = "Kraj kompresirane datoteke";
const char kDamagedText[] = "Kompresirana datoteka je ostecena!";
constexpr std::size_t kCodeSize = 4;

}  // namespace

bool LZWDecoder::LoadFile() {
    bool loaded = false;
    if (!m_file.Open(m_strFile, toolkit::BinaryFile::Mode::Read)) {
        toolkit::MessageBox("Ne mogu otvoriti datoteku " + m_strFile, "PROBLEM");
    } else {
        char header[5] = {};
        m_file.Read(header, 4);
        // Compared as a string: a zero byte ends it, like a short file does.
        if (std::strcmp(header, kHeader) != 0) {
            toolkit::MessageBox("Izabrana datoteka nije kompresirana LZW metodom", "LZW Format");
            m_file.Close();
        } else {
            loaded = true;
        }
    }
    for (int byte = 0; byte < kInitialTableSize; ++byte) m_dictionary.emplace_back(1, static_cast<char>(byte));
    return loaded;
}

LZWDecodeStep LZWDecoder::DecodeNext() {
    LZWDecodeStep step;
    if (m_bEnd) return step;
    if (!m_file.IsOpen()) {
        // Nothing was loaded: there is nothing to decode.
        m_bEnd = true;
        step.finished = true;
        return step;
    }
    // Only a file that holds the header alone is at its end before a code.
    if (AtEndOfFile()) {
        Finish(kEndText, step);
        return step;
    }
    int code = 0;
    if (ReadCode(code) != Read::Code) {
        Finish(kDamagedText, step);
        return step;
    }
    m_strCode = toolkit::Format("%d", code);
    if (!IsValidCode(code)) {
        Finish(kDamagedText, step);
        return step;
    }
    DecodeCode(code, step);
    if (AtEndOfFile()) Finish(kEndText, step);
    return step;
}

LZWDecoder::Read LZWDecoder::ReadCode(int& code) {
    unsigned char bytes[kCodeSize];
    if (m_file.Read(bytes, kCodeSize) != kCodeSize) return Read::Damaged;
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    code = static_cast<std::int32_t>(value);
    return Read::Code;
}

bool LZWDecoder::IsValidCode(int code) const {
    const int size = static_cast<int>(m_dictionary.size());
    if (code < 0) return false;
    // The first code has no previous string to build an entry from, so it
    // can only name a byte of the initial table.
    if (m_bFirst) return code < kInitialTableSize && code < size;
    // A code equal to the size names the entry this code itself creates.
    return code <= size;
}

void LZWDecoder::DecodeCode(int code, LZWDecodeStep& step) {
    const int size = static_cast<int>(m_dictionary.size());
    const auto index = static_cast<std::size_t>(code);
    if (m_bFirst) {
        m_bFirst = false;
        m_strPrevious = m_dictionary[index];
        m_strGenerated = m_dictionary[index];
        return;
    }
    step.clearSelection = true;
    if (code < size) {
        if (code >= kInitialTableSize) step.selectLine = code - kInitialTableSize;
        m_strGenerated += m_dictionary[index];
        m_strEntry = m_strPrevious + m_dictionary[index].front();
    } else {
        // m_strPrevious is never empty here: every entry holds at least one byte.
        m_strEntry = m_strPrevious + m_strPrevious.front();
        m_strGenerated += m_strEntry;
    }
    m_dictionary.push_back(m_strEntry);
    // The list holds one line per created entry, so the new entry's code is
    // also the list's line count + 256.
    step.listLine = toolkit::Format("%d        %s", size, m_strEntry.c_str());
    m_strPrevious = m_dictionary[index];
}

void LZWDecoder::Finish(const char* text, LZWDecodeStep& step) {
    m_bEnd = true;
    step.finished = true;
    step.message = toolkit::MessageBoxCall{text, kCaption, toolkit::MessageIcon::None};
    m_file.Close();
    ClearDictionary();
}

bool LZWDecoder::AtEndOfFile() const { return m_file.GetPosition() == m_file.GetLength(); }

void LZWDecoder::ClearDictionary() {
    m_dictionary.clear();
    m_dictionary.shrink_to_fit();
}
