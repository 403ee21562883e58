#pragma once
// Writes a method's compressed file and, when asked, its readable trace, in
// exactly the bytes the step coders write: the records' layouts are those of
// ZixFormat.h, the trace lines those of TraceLines.h, both used by the step
// coders too. The records go through large buffers.

#include <cstdint>
#include <optional>

#include "ByteIO.h"
#include "TraceLines.h"
#include "ZixFormat.h"

namespace wholefile {

class RecordWriter {
public:
    // Writes the method's tag at once.
    RecordWriter(const fileformat::MethodFormat& format, ByteSink& compressed, ByteSink* trace);

    void Triple(unsigned offset, unsigned length, unsigned char next) {
        fileformat::PutLZ77Record(m_file.Reserve(fileformat::kLZ77.recordSize), static_cast<std::uint16_t>(offset),
                      static_cast<std::uint16_t>(length), next);
        m_file.Commit(fileformat::kLZ77.recordSize);
        ++m_records;
        if (m_trace) TraceTriple(offset, length, next);
    }

    void Pair(std::uint32_t index, unsigned char character) {
        fileformat::PutLZ78Record(m_file.Reserve(fileformat::kLZ78.recordSize), index, character);
        m_file.Commit(fileformat::kLZ78.recordSize);
        ++m_records;
        if (m_trace) TracePair(index, character);
    }

    void Code(std::uint32_t code) {
        fileformat::PutLZWRecord(m_file.Reserve(fileformat::kLZW.recordSize), code);
        m_file.Commit(fileformat::kLZW.recordSize);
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

}  // namespace wholefile
