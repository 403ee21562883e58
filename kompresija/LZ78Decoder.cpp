#include "LZ78Decoder.h"

#include "CoderFiles.h"
#include "Format.h"

namespace {

constexpr std::size_t kRecordSize = zix::kLZ78.recordSize;
const char* const kCaption = "LZ78 Dekompresija";
const char* const kEndMessage = "Kraj kompresirane datoteke";

}  // namespace

bool LZ78Decoder::LoadFile() {
    const coderfiles::TagCheck check = coderfiles::OpenCompressed(m_file, m_strFile, zix::kLZ78);
    if (check == coderfiles::TagCheck::CannotOpen) coderfiles::ReportCannotOpen(m_strFile);
    return check == coderfiles::TagCheck::Opened;
}

DecodeResult LZ78Decoder::Step() {
    DecodeResult step;
    if (!m_file.IsOpen()) {
        step.ended = true;
        return step;
    }
    step.refreshFields = true;

    unsigned char record[kRecordSize];
    const std::size_t count = m_file.Read(record, kRecordSize);
    if (count == 0) {
        // Only a file that holds the tag alone gets here: after any record
        // the end is reported on the step that read it.
        End(step, kEndMessage);
        return step;
    }
    if (count < kRecordSize) {
        step.damaged = true;
        End(step, zix::kDamagedFileMessage);
        return step;
    }

    const LZ78Pair pair = zix::DecodeLZ78Record(record);
    m_strPair = toolkit::Format("%d   %c", pair.index, pair.character);

    if (!zix::LZ78IndexValid(pair.index, m_dictionary.size())) {
        step.damaged = true;
        End(step, zix::kDamagedFileMessage);
        return step;
    }

    std::string entry = pair.index == 0 ? std::string() : m_dictionary[static_cast<std::size_t>(pair.index) - 1];
    entry += pair.character;
    m_strGenerated += entry;
    m_dictionary.push_back(entry);
    const int lineNumber = static_cast<int>(m_dictionary.size());
    step.decoded = true;
    step.appended = entry;
    step.changeSelection = true;
    step.selectLine = pair.index - 1;
    step.listLine = pair.index == 0 ? toolkit::Format("%d        %c", lineNumber, pair.character)
                                    : toolkit::Format("%d        %s", lineNumber, entry.c_str());

    if (m_file.GetPosition() == m_file.GetLength()) End(step, kEndMessage);
    return step;
}

void LZ78Decoder::End(DecodeResult& step, const char* message) {
    coderfiles::EndDecoding(step, m_file, message, kCaption, toolkit::MessageIcon::None);
    ClearDictionary();
}

void LZ78Decoder::ClearDictionary() {
    m_dictionary.clear();
    m_dictionary.shrink_to_fit();
}
