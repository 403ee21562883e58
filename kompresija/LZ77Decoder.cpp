#include "LZ77Decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Format.h"
#include "Trace.h"

namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kRecordSize = 6;
constexpr const char* kCaption = "LZ77  Dekompresija";

toolkit::MessageBoxCall Message(const char* text) {
    return {text, kCaption, toolkit::MessageIcon::Exclamation};
}

std::int16_t LittleEndian16(const unsigned char* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

}  // namespace

bool LZ77Decoder::LoadFile() {
    m_nTextLength = 0;
    m_strText.clear();
    int cause = 0;
    if (!m_file.Open(m_strFile, toolkit::BinaryFile::Mode::Read, &cause)) {
        toolkit::DiagnosticTrace(toolkit::Format("File could not be opened %d\n", cause));
        return false;
    }
    char tag[kTagSize] = {};
    const std::size_t got = m_file.Read(tag, kTagSize);
    // The tag is taken up to its first zero byte, as a string would be.
    if (std::string(tag, strnlen(tag, got)) != "LZ77") {
        toolkit::MessageBox("Izabrana datoteka nije kompresirana LZ77 metodom", "LZ77 Format");
        m_file.Close();
        return false;
    }
    m_nBytesRead = static_cast<long long>(got);
    m_nFileLength = m_file.GetLength();
    m_file.Seek(static_cast<long long>(kTagSize));
    return true;
}

LZ77DecodeResult LZ77Decoder::Step() {
    LZ77DecodeResult result;
    unsigned char record[kRecordSize] = {};
    const std::size_t got = m_file.Read(record, kRecordSize);
    m_nBytesRead += static_cast<long long>(got);
    if (got < kRecordSize) {
        result.outcome = LZ77DecodeResult::Outcome::Unreadable;
        result.message = Message("Ne cita dobro iz kompresirane datoteke ili je datoteka prazna!");
        return result;
    }
    m_triple.offset = LittleEndian16(record);
    m_triple.length = LittleEndian16(record + 2);
    m_triple.next = static_cast<char>(record[4]);
    if (!DecodeStep()) {
        result.outcome = LZ77DecodeResult::Outcome::Damaged;
        result.message = Message("Kompresirana datoteka je ostecena!");
        return result;
    }
    m_strTriple = toolkit::Format("(%d,%d,%c)", m_triple.offset, m_triple.length, m_triple.next);
    result.fieldsChanged = true;
    if (m_file.GetPosition() == m_nFileLength) {
        result.outcome = LZ77DecodeResult::Outcome::Completed;
        result.message = Message("Zadana datoteka je dekompresirana");
    } else {
        result.outcome = LZ77DecodeResult::Outcome::Decoded;
    }
    return result;
}

bool LZ77Decoder::RecordFitsText() const {
    const int offset = m_triple.offset;
    const int length = m_triple.length;
    if (offset < 0 || length < 0) return false;
    if (offset > static_cast<long long>(m_strText.size())) return false;
    return length == 0 || offset > 0;
}

bool LZ77Decoder::DecodeStep() {
    if (!RecordFitsText()) return false;
    // When length exceeds offset the copy reads characters it has itself
    // just appended, so the copied characters repeat the `offset` ones before
    // them. Everything from `from` on keeps that period, which lets each
    // chunk double: a record of 32767 characters takes 16 appends, not 32767.
    const std::size_t from = m_strText.size() - static_cast<std::size_t>(m_triple.offset);
    std::size_t remaining = static_cast<std::size_t>(m_triple.length);
    while (remaining > 0) {
        const std::size_t chunk = std::min(remaining, m_strText.size() - from);
        m_strText.append(m_strText, from, chunk);
        remaining -= chunk;
    }
    m_strText.push_back(m_triple.next);
    m_nTextLength += m_triple.length + 1;
    m_strGenerated = m_strText;
    return true;
}
