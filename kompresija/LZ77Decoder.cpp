#include "LZ77Decoder.h"

#include <algorithm>

#include "CoderFiles.h"
#include "Format.h"

namespace {

constexpr std::size_t kRecordSize = zix::kLZ77.recordSize;
constexpr const char* kCaption = "LZ77  Dekompresija";

}  // namespace

bool LZ77Decoder::LoadFile() {
    m_nTextLength = 0;
    m_strText.clear();
    m_strGenerated.clear();
    int cause = 0;
    switch (coderfiles::OpenCompressed(m_file, m_strFile, zix::kLZ77, &cause)) {
    case coderfiles::TagCheck::CannotOpen: coderfiles::TraceCannotOpen(cause); return false;
    case coderfiles::TagCheck::Foreign: return false;
    case coderfiles::TagCheck::Opened: break;
    }
    m_nBytesRead = static_cast<long long>(zix::kTagSize);
    m_nFileLength = m_file.GetLength();
    m_file.Seek(static_cast<long long>(zix::kTagSize));
    return true;
}

void LZ77Decoder::End(DecodeResult& result, const char* text) {
    coderfiles::EndDecoding(result, m_file, text, kCaption, toolkit::MessageIcon::Exclamation);
}

DecodeResult LZ77Decoder::Step() {
    DecodeResult result;
    if (!m_file.IsOpen()) {
        result.ended = true;
        return result;
    }
    unsigned char record[kRecordSize] = {};
    const std::size_t got = m_file.Read(record, kRecordSize);
    m_nBytesRead += static_cast<long long>(got);
    if (got < kRecordSize) {
        result.damaged = got > 0;
        End(result, "Ne cita dobro iz kompresirane datoteke ili je datoteka prazna!");
        return result;
    }
    m_triple = zix::DecodeLZ77Record(record);
    const std::size_t before = m_strText.size();
    if (!DecodeStep()) {
        result.damaged = true;
        End(result, zix::kDamagedFileMessage);
        return result;
    }
    m_strTriple = toolkit::Format("(%d,%d,%c)", m_triple.offset, m_triple.length, m_triple.next);
    result.decoded = true;
    result.refreshFields = true;
    result.appended = m_strText.substr(before);
    if (m_file.GetPosition() == m_nFileLength) End(result, "Zadana datoteka je dekompresirana");
    return result;
}

bool LZ77Decoder::RecordFitsText() const {
    return zix::LZ77RecordFault(m_triple.offset, m_triple.length, m_strText.size()) == zix::LZ77Fault::None;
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
    m_strGenerated.append(m_strText, m_strGenerated.size());
    return true;
}
