#pragma once
// Writes a method's compressed file and, when asked, its readable trace, in
// exactly the bytes the step coders write (ZixFormat.h):
//   LZ77  record offset, length (int16 LE), next, CC;  trace "(%d,%d,%s)\n",
//         next as the four characters '\0' when it is the byte 0
//   LZ78  record index (int32 LE), character, CC CC CC;  trace "%d  %c \n",
//         the character as the byte itself
//   LZW   record code (int32 LE);  trace "%d \n"
// The records go through large buffers; nothing is formatted with printf.

#include <cstdint>
#include <optional>

#include "ByteIO.h"
#include "ZixFormat.h"

namespace zix {

class RecordWriter {
public:
    // Writes the method's tag at once.
    RecordWriter(const MethodFormat& format, ByteSink& compressed, ByteSink* trace);

    void Triple(unsigned offset, unsigned length, unsigned char next) {
        unsigned char* record = m_file.Reserve(6);
        PutLE16(record, static_cast<std::uint16_t>(offset));
        PutLE16(record + 2, static_cast<std::uint16_t>(length));
        record[4] = next;
        record[5] = kFillerByte;
        m_file.Commit(6);
        ++m_records;
        if (m_trace) TraceTriple(offset, length, next);
    }

    void Pair(std::uint32_t index, unsigned char character) {
        unsigned char* record = m_file.Reserve(8);
        PutLE32(record, index);
        record[4] = character;
        record[5] = record[6] = record[7] = kFillerByte;
        m_file.Commit(8);
        ++m_records;
        if (m_trace) TracePair(index, character);
    }

    void Code(std::uint32_t code) {
        PutLE32(m_file.Reserve(4), code);
        m_file.Commit(4);
        ++m_records;
        if (m_trace) TraceCode(code);
    }

    // Hands every buffered byte to the sinks.
    void Flush();

    std::uint64_t records() const { return m_records; }
    std::uint64_t compressedBytes() const { return m_file.total(); }

private:
    void TraceTriple(unsigned offset, unsigned length, unsigned char next);
    void TracePair(std::uint32_t index, unsigned char character);
    void TraceCode(std::uint32_t code);

    OutputBuffer m_file;
    std::optional<OutputBuffer> m_trace;
    std::uint64_t m_records = 0;
};

}  // namespace zix
