/*
 * Decodes from a copy of the records in memory: LoadFile fills it, checks the text's length and
 * reserves room, and StepOnce then handles one record per call. Step and ToEnd both go through
 * StepOnce and refresh the cost line afterwards. m_nSteps counts presses and m_nDecoded counts
 * records; they differ by one when the ending step decoded nothing, which is how Back knows what
 * to undo. Without a successful LoadFile every step just answers `ended`.
 */
#include "LZ78Decoder.h"

#include <algorithm>
#include <new>

#include "CoderFiles.h"
#include "DecodeInput.h"
#include "Format.h"
#include "MessageBox.h"

namespace {

constexpr std::uint64_t kLimit = MaxDecodedText(kMethodLZ78);

constexpr std::size_t kRecordSize = fileformat::kLZ78.recordSize;
const char* const kCaption = "LZ78 Dekompresija";
const char* const kEndMessage = "Kraj kompresirane datoteke";

// The character must stay last: the dialog takes the final byte as the pair's character. Index 2
// with 'a' gives "2   a".
std::string PairText(const LZ78Pair& pair) { return dialogbase::Format("%d   %c", pair.index, pair.character); }

}  // namespace

bool LZ78Decoder::LoadFile() {
    const coderfiles::TagCheck check = coderfiles::OpenCompressed(m_file, m_strFile, fileformat::kLZ78);
    if (check == coderfiles::TagCheck::CannotOpen) coderfiles::ReportCannotOpen(m_strFile);
    if (check != coderfiles::TagCheck::Opened) return false;
    try {
        m_records = decodeinput::ReadAfterTag(m_file, decodeinput::MostRecordBytes(fileformat::kLZ78));
        const std::size_t bound = TextBound();
        if (bound > kLimit) {
            m_bTooLong = true;
            m_file.Close();
            dialogbase::MessageBox(TooLongTextMessage(kMethodLZ78), kCaption);
            return false;
        }
        m_strGenerated.reserve(bound);
        // One slot per whole record; the division drops an incomplete tail, so 20 bytes give 2
        // slots.
        m_dictionary.reserve(m_records.size() / kRecordSize);
    } catch (const std::bad_alloc&) {
        // Drops whatever was read before the message is shown; m_bLoaded stays false.
        m_records = std::string();
        m_file.Close();
        dialogbase::MessageBox(kOutOfMemoryMessage, kCaption);
        return false;
    }
    m_bLoaded = true;
    return true;
}

bool LZ78Decoder::IndexNamesEntry(std::int32_t index, std::size_t entries) { return fileformat::LZ78IndexValid(index, entries); }

std::size_t LZ78Decoder::TextBound() const {
    // Only the entries' lengths are needed: entry k is entry `index` and one
    // character more.
    std::vector<std::size_t> lengths;
    std::size_t text = 0;
    // Stopping once the limit is passed keeps the sum from overflowing; the caller needs to know
    // only that it was exceeded. Records (0,a), (1,b), (2,c) give lengths 1, 2, 3 and a text of 6.
    for (std::size_t at = 0; at + kRecordSize <= m_records.size() && text <= kLimit; at += kRecordSize) {
        const LZ78Pair pair = RecordAt(lengths.size());
        if (!IndexNamesEntry(pair.index, lengths.size())) break;
        const std::size_t entry = (pair.index == 0 ? 0 : lengths[static_cast<std::size_t>(pair.index) - 1]) + 1;
        lengths.push_back(entry);
        text += entry;
    }
    return text;
}

// Checks no range: the caller must know that all eight bytes of the record are there.
LZ78Pair LZ78Decoder::RecordAt(std::size_t index) const {
    return fileformat::DecodeLZ78Record(reinterpret_cast<const unsigned char*>(m_records.data() + index * kRecordSize));
}

DecodeResult LZ78Decoder::Step() {
    DecodeResult step = StepOnce();
    if (step.refreshFields) ShowCost();
    return step;
}

DecodeResult LZ78Decoder::ToEnd() {
    // Runs StepOnce rather than Step, so the cost line is built once for the whole run.
    DecodeResult run = RunToTheEnd([this] { return StepOnce(); });
    if (run.refreshFields) ShowCost();
    return run;
}

DecodeResult LZ78Decoder::StepOnce() {
    DecodeResult step;
    // Returns before the step is counted, so presses after the end add nothing for Back to undo.
    if (!m_bLoaded || m_bEnd) {
        step.ended = true;
        return step;
    }
    // Counted before anything can fail, so a step that finds damage can be taken back as well.
    ++m_nSteps;
    step.refreshFields = true;

    const std::size_t at = m_nDecoded * kRecordSize;
    const std::size_t count = std::min(kRecordSize, m_records.size() - at);
    if (count == 0) {
        // Only a file that holds the tag alone gets here: after any record
        // the end is reported on the step that read it.
        End(step, kEndMessage);
        return step;
    }
    if (count < kRecordSize) {
        step.damaged = true;
        End(step, fileformat::kDamagedFileMessage);
        return step;
    }

    const LZ78Pair pair = RecordAt(m_nDecoded);
    // Set before the index is checked, so a damaged record's pair is still shown.
    m_strPair = PairText(pair);

    if (!IndexNamesEntry(pair.index, m_dictionary.size())) {
        step.damaged = true;
        End(step, fileformat::kDamagedFileMessage);
        return step;
    }

    try {
        // A copy, because the prefix entry must stay unchanged while the new one grows.
        std::string entry = pair.index == 0 ? std::string() : m_dictionary[static_cast<std::size_t>(pair.index) - 1];
        entry += pair.character;
        const int lineNumber = static_cast<int>(m_dictionary.size()) + 1;
        step.listLine = pair.index == 0 ? dialogbase::Format("%d        %c", lineNumber, pair.character)
                                        : dialogbase::Format("%d        %s", lineNumber, entry.c_str());
        // Copied before the move below empties `entry`.
        step.appended = entry;
        // The text was reserved whole and the dictionary's slots too: the
        // changes below allocate only the new entry, made above.
        m_dictionary.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        // Discards the half-filled answer. The dictionary and m_nDecoded are still unchanged, so
        // this counts as a step without a record.
        step = DecodeResult();
        step.refreshFields = true;
        step.damaged = true;
        End(step, kOutOfMemoryMessage);
        return step;
    }
    m_strGenerated += step.appended;
    m_counts.Add(step.appended);
    ++m_nDecoded;
    step.decoded = true;
    step.changeSelection = true;
    step.selectLine = pair.index - 1;

    // The last whole record ends the decoding in its own step. Leftover bytes fail this test, and
    // the next step reports them as damage.
    if (at + kRecordSize == m_records.size()) End(step, kEndMessage);
    return step;
}

DecodeResult LZ78Decoder::Back() {
    DecodeResult step;
    if (m_nSteps == 0) return step;
    if (m_bEnd) {
        m_bEnd = false;
        // Must come before the newest entry is looked at below. The swap also brings back the
        // reserved slots.
        m_dictionary.swap(m_setAside);
        m_setAside = std::vector<std::string>();
        decodeinput::Reopen(m_file, m_strFile, fileformat::kTagSize + m_nDecoded * kRecordSize);
    }
    --m_nSteps;
    // The step that ended the decoding without a record changed only the
    // shown pair; every other step made the newest entry.
    if (m_nSteps < m_nDecoded) {
        --m_nDecoded;
        // The newest entry is the tail of the text: after (0,a), (1,b) the text is "aab", the
        // entry "ab", so 1 character is kept.
        const std::size_t kept = m_strGenerated.size() - m_dictionary.back().size();
        // The view points into the text, so the counts are lowered before the text is cut.
        m_counts.Remove(std::string_view(m_strGenerated).substr(kept));
        m_strGenerated.resize(kept);
        m_dictionary.pop_back();
        step.removeListLine = true;
        step.changeSelection = true;
        step.selectLine = m_nDecoded == 0 ? -1 : RecordAt(m_nDecoded - 1).index - 1;
    }
    m_strPair = m_nDecoded == 0 ? std::string() : PairText(RecordAt(m_nDecoded - 1));
    step.undone = true;
    step.refreshFields = true;
    step.generatedLength = m_strGenerated.size();
    ShowCost();
    return step;
}

void LZ78Decoder::ShowCost() {
    // Empty before the first step, as back at the start.
    m_strCost = m_nSteps == 0 ? std::string() : fileformat::CostLine(fileformat::CostOf(fileformat::kLZ78, m_nDecoded, 0, m_counts));
}

// Leaves m_dictionary empty, so a step calls it only after its last use of the entries.
void LZ78Decoder::End(DecodeResult& step, const char* message) {
    m_bEnd = true;
    coderfiles::EndDecoding(step, m_file, message, kCaption, dialogbase::MessageIcon::None);
    // Put aside, not freed: a step back leaves the end again.
    m_setAside.swap(m_dictionary);
    m_dictionary = std::vector<std::string>();
}

// The step counters stay as they are while Back needs the newest entry, so call this only when
// stepping is over.
void LZ78Decoder::ClearDictionary() {
    m_dictionary.clear();
    m_dictionary.shrink_to_fit();
    m_setAside.clear();
    m_setAside.shrink_to_fit();
}
