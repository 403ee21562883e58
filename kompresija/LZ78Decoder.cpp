#include "LZ78Decoder.h"

#include <cstring>

#include "Format.h"

namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kRecordSize = 8;
const char* const kCaption = "LZ78 Dekompresija";
const char* const kEndMessage = "Kraj kompresirane datoteke";
const char* const kDamagedMessage = "Kompresirana datoteka je ostecena!";

std::int32_t ReadLittleEndian32(const unsigned char* bytes) {
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool LZ78Decoder::LoadFile() {
    if (!m_file.Open(m_strFile, toolkit::BinaryFile::Mode::Read)) {
        toolkit::MessageBox("Ne mogu otvoriti datoteku " + m_strFile, "PROBLEM");
        return false;
    }
    char tag[kTagSize + 1] = {};
    m_file.Read(tag, kTagSize);
    // A zero byte among the four ends the tag early, so it then differs.
    if (std::strcmp(tag, "LZ78") != 0) {
        toolkit::MessageBox("Izabrana datoteka nije kompresirana LZ78 metodom", "LZ78 Format");
        m_file.Close();
        return false;
    }
    return true;
}

LZ78DecodeStep LZ78Decoder::DecodeStep() {
    LZ78DecodeStep step;
    if (!m_file.IsOpen()) {
        step.finished = true;
        return step;
    }

    unsigned char record[kRecordSize];
    const std::size_t count = m_file.Read(record, kRecordSize);
    if (count == 0) {
        // Only a file that holds the tag alone gets here: after any record
        // the end is reported on the step that read it.
        Finish(step, kEndMessage);
        return step;
    }
    if (count < kRecordSize) {
        step.damaged = true;
        Finish(step, kDamagedMessage);
        return step;
    }

    const std::int32_t index = ReadLittleEndian32(record);
    const char character = static_cast<char>(record[4]);
    m_strPair = toolkit::Format("%d   %c", index, character);

    if (index < 0 || static_cast<std::size_t>(index) > m_dictionary.size()) {
        step.damaged = true;
        Finish(step, kDamagedMessage);
        return step;
    }

    std::string entry = index == 0 ? std::string() : *m_dictionary[static_cast<std::size_t>(index) - 1];
    entry += character;
    m_strGenerated += entry;
    m_dictionary.push_back(std::make_unique<std::string>(entry));
    const int lineNumber = static_cast<int>(m_dictionary.size());
    step.decoded = true;
    step.selectLine = index - 1;
    step.listLine = index == 0 ? toolkit::Format("%d        %c", lineNumber, character)
                               : toolkit::Format("%d        %s", lineNumber, entry.c_str());

    if (m_file.GetPosition() == m_file.GetLength()) Finish(step, kEndMessage);
    return step;
}

void LZ78Decoder::Finish(LZ78DecodeStep& step, const std::string& message) {
    step.finished = true;
    step.messages.push_back({message, kCaption, toolkit::MessageIcon::None});
    m_file.Close();
    ClearDictionary();
}

void LZ78Decoder::ClearDictionary() { m_dictionary.clear(); }
