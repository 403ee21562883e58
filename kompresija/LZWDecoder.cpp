#include "LZWDecoder.h"

#include <algorithm>
#include <new>

#include "CoderFiles.h"
#include "DecodeInput.h"
#include "Format.h"
#include "MessageBox.h"

namespace {

constexpr std::uint64_t kLimit = MaxDecodedText(kMethodLZW);

const char kCaption[] = "LZW Dekompresija";
const char kEndText[] = "Kraj kompresirane datoteke";
constexpr std::size_t kCodeSize = fileformat::kLZW.recordSize;
constexpr auto kInitialEntries = static_cast<std::size_t>(LZWDecoder::kInitialTableSize);

}  // namespace

bool LZWDecoder::LoadFile() {
    const coderfiles::TagCheck check = coderfiles::OpenCompressed(m_file, m_strFile, fileformat::kLZW);
    if (check == coderfiles::TagCheck::CannotOpen) coderfiles::ReportCannotOpen(m_strFile);
    bool loaded = check == coderfiles::TagCheck::Opened;
    try {
        for (int byte = 0; byte < kInitialTableSize; ++byte) m_dictionary.emplace_back(1, static_cast<char>(byte));
        if (loaded) {
            m_records = decodeinput::ReadAfterTag(m_file, decodeinput::MostRecordBytes(fileformat::kLZW));
            const std::size_t bound = TextBound();
            if (bound > kLimit) {
            m_bTooLong = true;
                m_file.Close();
                dialogbase::MessageBox(TooLongTextMessage(kMethodLZW), kCaption);
                loaded = false;
            } else {
                m_strGenerated.reserve(bound);
                m_dictionary.reserve(kInitialEntries + m_records.size() / kCodeSize);
            }
        }
    } catch (const std::bad_alloc&) {
        m_records = std::string();
        m_file.Close();
        dialogbase::MessageBox(kOutOfMemoryMessage, kCaption);
        loaded = false;
    }
    m_bLoaded = loaded;
    return loaded;
}

bool LZWDecoder::IsValidCode(int code, std::size_t size, bool first) {
    // Every code after the first has made one entry beyond the initial table.
    const std::uint64_t codesRead = first ? 0 : size - (kInitialEntries - 1);
    return fileformat::LZWCodeValid(code, codesRead);
}

std::size_t LZWDecoder::TextBound() const {
    // Only the entries' lengths are needed: each new entry is the previous
    // string and one character more.
    std::vector<std::size_t> lengths(kInitialEntries, 1);
    std::size_t previous = 0;
    std::size_t text = 0;
    const std::size_t codes = m_records.size() / kCodeSize;
    for (std::size_t index = 0; index < codes && text <= kLimit; ++index) {
        const int code = CodeAt(index);
        const bool first = index == 0;
        if (!IsValidCode(code, lengths.size(), first)) break;
        const auto named = static_cast<std::size_t>(code);
        if (!first) lengths.push_back(previous + 1);
        previous = lengths[named];
        text += previous;
    }
    return text;
}

int LZWDecoder::CodeAt(std::size_t index) const {
    return fileformat::DecodeLZWRecord(reinterpret_cast<const unsigned char*>(m_records.data() + index * kCodeSize));
}

DecodeResult LZWDecoder::Step() {
    DecodeResult step = StepOnce();
    if (step.refreshFields) ShowCost();
    return step;
}

DecodeResult LZWDecoder::ToEnd() {
    DecodeResult run = RunToTheEnd([this] { return StepOnce(); });
    if (run.refreshFields) ShowCost();
    return run;
}

DecodeResult LZWDecoder::StepOnce() {
    DecodeResult step;
    if (m_bEnd) {
        step.ended = true;
        return step;
    }
    step.refreshFields = true;
    if (!m_bLoaded) {
        // Nothing was loaded: there is nothing to decode.
        m_bEnd = true;
        step.ended = true;
        return step;
    }
    ++m_nSteps;
    // Only a file that holds the header alone is at its end before a code.
    if (AtEndOfFile()) {
        End(step, kEndText);
        return step;
    }
    if (m_records.size() - m_nDecoded * kCodeSize < kCodeSize) {
        step.damaged = true;
        End(step, fileformat::kDamagedFileMessage);
        return step;
    }
    const int code = CodeAt(m_nDecoded);
    m_strCode = dialogbase::Format("%d", code);
    if (!IsValidCode(code, m_dictionary.size(), m_bFirst)) {
        step.damaged = true;
        End(step, fileformat::kDamagedFileMessage);
        return step;
    }
    try {
        DecodeCode(code, step);
    } catch (const std::bad_alloc&) {
        step = DecodeResult();
        step.refreshFields = true;
        step.damaged = true;
        End(step, kOutOfMemoryMessage);
        return step;
    }
    if (AtEndOfFile()) End(step, kEndText);
    return step;
}

void LZWDecoder::DecodeCode(int code, DecodeResult& step) {
    const std::size_t size = m_dictionary.size();
    const auto index = static_cast<std::size_t>(code);
    if (m_bFirst) {
        step.appended = m_dictionary[index];
        m_strPrevious = m_dictionary[index];
        m_strGenerated = m_dictionary[index];
        m_bFirst = false;
    } else {
        // Everything that allocates comes first, so that running out of
        // memory leaves the state of the step before.
        std::string entry;
        if (index < size) {
            step.appended = m_dictionary[index];
            entry = m_strPrevious + m_dictionary[index].front();
        } else {
            // m_strPrevious is never empty here: every entry holds at least one byte.
            entry = m_strPrevious + m_strPrevious.front();
            step.appended = entry;
        }
        // The list holds one line per created entry, so the new entry's code
        // is also the list's line count + 256.
        step.listLine = dialogbase::Format("%d        %s", static_cast<int>(size), entry.c_str());
        std::string previous = index < size ? m_dictionary[index] : entry;
        m_strEntry = entry;
        m_dictionary.push_back(std::move(entry));
        m_strPrevious = std::move(previous);
        m_strGenerated += step.appended;
        step.changeSelection = true;
        step.selectLine = SelectionAfter(m_nDecoded);
    }
    m_counts.Add(step.appended);
    ++m_nDecoded;
    step.decoded = true;
}

int LZWDecoder::SelectionAfter(std::size_t index) const {
    // Code number `index` (from 1 on) comes when the dictionary holds
    // 256 + index - 1 entries; a code below that names an entry that
    // exists, and its line is selected when it is not of the initial table.
    if (index == 0) return -1;
    const int code = CodeAt(index);
    const auto size = static_cast<int>(kInitialEntries + index - 1);
    return code >= kInitialTableSize && code < size ? code - kInitialTableSize : -1;
}

DecodeResult LZWDecoder::Back() {
    DecodeResult step;
    if (m_nSteps == 0) return step;
    if (m_bEnd) {
        m_bEnd = false;
        m_dictionary.swap(m_setAside);
        m_setAside = std::vector<std::string>();
        decodeinput::Reopen(m_file, m_strFile, fileformat::kTagSize + m_nDecoded * kCodeSize);
    }
    --m_nSteps;
    // The step that ended the decoding without a code changed only the
    // shown code; every other step decoded one.
    if (m_nSteps < m_nDecoded) {
        --m_nDecoded;
        if (m_nDecoded == 0) {
            m_bFirst = true;
            m_strPrevious.clear();
            m_counts.Remove(m_strGenerated);
            m_strGenerated.clear();
        } else {
            const std::string made = std::move(m_dictionary.back());
            m_dictionary.pop_back();
            const auto code = static_cast<std::size_t>(CodeAt(m_nDecoded));
            const std::size_t appended = code < m_dictionary.size() ? m_dictionary[code].size() : made.size();
            const std::size_t kept = m_strGenerated.size() - appended;
            m_counts.Remove(std::string_view(m_strGenerated).substr(kept));
            m_strGenerated.resize(kept);
            m_strPrevious = m_dictionary[static_cast<std::size_t>(CodeAt(m_nDecoded - 1))];
            m_strEntry = m_nDecoded >= 2 ? m_dictionary.back() : std::string();
            step.removeListLine = true;
            step.changeSelection = true;
            step.selectLine = SelectionAfter(m_nDecoded - 1);
        }
    }
    m_strCode = m_nDecoded == 0 ? std::string() : dialogbase::Format("%d", CodeAt(m_nDecoded - 1));
    step.undone = true;
    step.refreshFields = true;
    step.generatedLength = m_strGenerated.size();
    ShowCost();
    return step;
}

void LZWDecoder::ShowCost() {
    // Empty before the first step, as back at the start.
    m_strCost = m_nSteps == 0 ? std::string() : fileformat::CostLine(fileformat::CostOf(fileformat::kLZW, m_nDecoded, 0, m_counts));
}

void LZWDecoder::End(DecodeResult& step, const char* text) {
    m_bEnd = true;
    coderfiles::EndDecoding(step, m_file, text, kCaption, dialogbase::MessageIcon::None);
    // Put aside, not freed: a step back leaves the end again.
    m_setAside.swap(m_dictionary);
    m_dictionary = std::vector<std::string>();
}

bool LZWDecoder::AtEndOfFile() const { return m_nDecoded * kCodeSize == m_records.size(); }

void LZWDecoder::ClearDictionary() {
    m_dictionary.clear();
    m_dictionary.shrink_to_fit();
    m_setAside.clear();
    m_setAside.shrink_to_fit();
}
