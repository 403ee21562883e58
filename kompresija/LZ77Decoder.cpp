/*
 * Decodes from memory: LoadFile takes in all records and works out how long their text can get,
 * then StepOnce applies them one by one and Back cuts the newest one off again. m_nDecoded is the
 * index of the next record, and the text, its shown copy, the byte counts and m_nBytesRead have to
 * move together with it. m_nSteps runs ahead of it by one only when the last step ended the
 * decoding without applying a record, which is how Back tells the two cases apart.
 */
#include "LZ77Decoder.h"

#include <algorithm>
#include <new>

#include "CoderFiles.h"
#include "DecodeInput.h"
#include "Format.h"

namespace {

constexpr std::uint64_t kLimit = MaxDecodedText(kMethodLZ77);

constexpr std::size_t kRecordSize = fileformat::kLZ77.recordSize;
constexpr const char* kCaption = "LZ77  Dekompresija";
constexpr const char* kCompleted = "Zadana datoteka je dekompresirana";
constexpr const char* kUnreadable = "Ne cita dobro iz kompresirane datoteke ili je datoteka prazna!";

dialogbase::MessageBoxCall Message(const std::string& text) {
    return dialogbase::MessageBoxCall{text, kCaption, dialogbase::MessageIcon::Exclamation};
}

std::string TripleText(const LZ77Triple& triple) {
    return dialogbase::Format("(%d,%d,%c)", triple.offset, triple.length, triple.next);
}

void Show(const dialogbase::MessageBoxCall& call) { dialogbase::MessageBox(call.text, call.caption, call.icon); }

}  // namespace

// Expects a fresh decoder: the text is cleared here, but the step counts, the byte counts and the
// end flag are not. m_bLoaded is set only at the very end, so after a failed load Step answers
// "ended" without touching the records.
bool LZ77Decoder::LoadFile() {
    m_nTextLength = 0;
    m_strText.clear();
    m_strGenerated.clear();
    int cause = 0;
    switch (coderfiles::OpenCompressed(m_file, m_strFile, fileformat::kLZ77, &cause)) {
    case coderfiles::TagCheck::CannotOpen: coderfiles::TraceCannotOpen(cause); return false;
    case coderfiles::TagCheck::Foreign: return false;
    case coderfiles::TagCheck::Opened: break;
    }
    m_nBytesRead = static_cast<long long>(fileformat::kTagSize);
    m_nFileLength = m_file.GetLength();
    try {
        m_records = decodeinput::ReadAfterTag(m_file, decodeinput::MostRecordBytes(fileformat::kLZ77));
        const std::size_t bound = TextBound();
        // TextBound stops counting just past the limit, so a larger value means "too long", not
        // the true length.
        if (bound > kLimit) {
            m_bTooLong = true;
            m_file.Close();
            Show(Message(TooLongTextMessage(kMethodLZ77)));
            return false;
        }
        m_strText.reserve(bound);
        m_strGenerated.reserve(bound);
    } catch (const std::bad_alloc&) {
        m_records = std::string();
        m_file.Close();
        Show(Message(kOutOfMemoryMessage));
        return false;
    }
    m_bLoaded = true;
    return true;
}

// A dry run with the check DecodeStep uses, so the bound agrees with what the steps will produce.
// Records (0,0,a) and (1,3,b) give 1, then 1 + 3 + 1 = 5. An incomplete record at the end adds
// nothing, and leaving the loop once past kLimit keeps the sum from growing further.
std::size_t LZ77Decoder::TextBound() const {
    std::size_t length = 0;
    for (std::size_t at = 0; at + kRecordSize <= m_records.size() && length <= kLimit; at += kRecordSize) {
        const LZ77Triple triple = fileformat::DecodeLZ77Record(reinterpret_cast<const unsigned char*>(m_records.data() + at));
        if (!RecordFitsText(triple, length)) break;
        length += static_cast<std::size_t>(triple.length) + 1;
    }
    return length;
}

// Does not check the index: the caller must know that a whole record lies there.
LZ77Triple LZ77Decoder::RecordAt(std::size_t index) const {
    return fileformat::DecodeLZ77Record(reinterpret_cast<const unsigned char*>(m_records.data() + index * kRecordSize));
}

void LZ77Decoder::End(DecodeResult& result, const char* text) {
    m_bEnd = true;
    coderfiles::EndDecoding(result, m_file, text, kCaption, dialogbase::MessageIcon::Exclamation);
}

// A step that ends without a record leaves refreshFields false, so the cost line keeps its last
// value.
DecodeResult LZ77Decoder::Step() {
    DecodeResult result = StepOnce(true);
    if (result.refreshFields) ShowCost();
    return result;
}

DecodeResult LZ77Decoder::ToEnd() {
    // The steps of a run leave their text in m_strText; the run hands it on
    // once and shows only its last record.
    const std::size_t start = m_strText.size();
    DecodeResult run = RunToTheEnd([this] { return StepOnce(false); });
    run.appended = m_strText.substr(std::min(start, m_strText.size()));
    // Reads the record again instead of using m_triple, which holds the refused record when the
    // run ended on a damaged one.
    if (run.decoded) m_strTriple = TripleText(RecordAt(m_nDecoded - 1));
    if (run.refreshFields) ShowCost();
    return run;
}

DecodeResult LZ77Decoder::StepOnce(bool show) {
    DecodeResult result;
    if (!m_bLoaded || m_bEnd) {
        result.ended = true;
        return result;
    }
    // Counted before anything can fail, so that Back can also take back a step that only ended the
    // decoding.
    ++m_nSteps;
    const std::size_t at = static_cast<std::size_t>(m_nBytesRead) - fileformat::kTagSize;
    // With 20 bytes after the tag the fourth step finds at = 18 and got = 2: a cut record,
    // reported as damage. got = 0 comes up only when nothing follows the tag, since the last whole
    // record ends the decoding itself.
    const std::size_t got = std::min(kRecordSize, m_records.size() - at);
    m_nBytesRead += static_cast<long long>(got);
    if (got < kRecordSize) {
        result.damaged = got > 0;
        End(result, kUnreadable);
        return result;
    }
    m_triple = RecordAt(m_nDecoded);
    const std::size_t before = m_strText.size();
    try {
        if (!DecodeStep()) {
            result.damaged = true;
            End(result, fileformat::kDamagedFileMessage);
            return result;
        }
        if (show) {
            m_strTriple = TripleText(m_triple);
            result.appended = m_strText.substr(before);
        }
    } catch (const std::bad_alloc&) {
        // The text and its copy were reserved whole; what failed is only
        // taken back, and the decoding ends as on a damaged record.
        m_strText.resize(before);
        // The failure may have come before or after the copy was extended; the minimum makes this
        // cut it back but never lengthen it.
        m_strGenerated.resize(std::min(m_strGenerated.size(), before));
        m_nTextLength = static_cast<long long>(before);
        result = DecodeResult();
        result.damaged = true;
        End(result, kOutOfMemoryMessage);
        return result;
    }
    ++m_nDecoded;
    // Only the characters this step added are counted; Back removes the same ones.
    m_counts.Add(std::string_view(m_strText).substr(before));
    result.decoded = true;
    result.refreshFields = true;
    // The last record ends the decoding in its own step, so this result is both decoded and ended.
    // With 12 bytes the second step has at = 6, and 6 + 6 = 12.
    if (at + kRecordSize == m_records.size()) End(result, kCompleted);
    return result;
}

DecodeResult LZ77Decoder::Back() {
    DecodeResult result;
    if (m_nSteps == 0) return result;
    if (m_bEnd) {
        m_bEnd = false;
        // The steps read m_records, so the file is reopened only to restore the open state from
        // before the end.
        decodeinput::Reopen(m_file, m_strFile, fileformat::kTagSize);
    }
    // The step that ended the decoding without a record leaves only its
    // reading to take back.
    if (m_nSteps > m_nDecoded) {
        --m_nSteps;
    } else {
        --m_nSteps;
        --m_nDecoded;
        const std::size_t removed = static_cast<std::size_t>(RecordAt(m_nDecoded).length) + 1;
        const std::size_t kept = m_strText.size() - removed;
        // Must come before the resize, while the characters to be uncounted are still in the text.
        m_counts.Remove(std::string_view(m_strText).substr(kept));
        m_strText.resize(kept);
        m_strGenerated.resize(kept);
        m_nTextLength = static_cast<long long>(kept);
    }
    // Worked out from m_nDecoded rather than by subtracting, so it is also right after a cut
    // record: two records and 2 stray bytes go from 14 bytes past the tag back to 12.
    const std::size_t consumed = fileformat::kTagSize + m_nDecoded * kRecordSize;
    m_nBytesRead = static_cast<long long>(consumed);
    m_triple = m_nDecoded == 0 ? LZ77Triple() : RecordAt(m_nDecoded - 1);
    m_strTriple = m_nDecoded == 0 ? std::string() : TripleText(m_triple);
    result.undone = true;
    result.refreshFields = true;
    result.generatedLength = m_strGenerated.size();
    ShowCost();
    return result;
}

void LZ77Decoder::ShowCost() {
    // Empty before the first step, as back at the start.
    m_strCost = m_nSteps == 0 ? std::string() : fileformat::CostLine(fileformat::CostOf(fileformat::kLZ77, m_nDecoded, kBufferSize, m_counts));
}

bool LZ77Decoder::RecordFitsText(const LZ77Triple& triple, std::size_t textLength) {
    return fileformat::LZ77RecordFault(triple.offset, triple.length, textLength) == fileformat::LZ77Fault::None;
}

bool LZ77Decoder::DecodeStep() {
    if (!RecordFitsText(m_triple, m_strText.size())) return false;
    // When length exceeds offset the copy reads characters it has itself
    // just appended, so the copied characters repeat the `offset` ones before
    // them. Everything from `from` on keeps that period, which lets each
    // chunk double: a record of 32767 characters takes 16 appends, not 32767.
    const std::size_t from = m_strText.size() - static_cast<std::size_t>(m_triple.offset);
    // For text "ab" and the record (2,5,c), `from` is 0 and the chunks are 2 and 3 characters,
    // giving "ab" + "ab" + "aba" + "c". The loop relies on the check above: with offset 0 and a
    // length above 0 the chunk would be 0 and it would not end.
    std::size_t remaining = static_cast<std::size_t>(m_triple.length);
    while (remaining > 0) {
        const std::size_t chunk = std::min(remaining, m_strText.size() - from);
        m_strText.append(m_strText, from, chunk);
        remaining -= chunk;
    }
    m_strText.push_back(m_triple.next);
    m_nTextLength += m_triple.length + 1;
    // Appends just the tail the copy lacks, which requires the copy to be an exact prefix of the
    // text.
    m_strGenerated.append(m_strText, m_strGenerated.size());
    return true;
}
