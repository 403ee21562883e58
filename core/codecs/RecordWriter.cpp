/*
 * Puts the method's tag ahead of the records and formats the trace lines, which the header's
 * record methods ask for after committing a record.
 */
#include "RecordWriter.h"

namespace wholefile {

RecordWriter::RecordWriter(const fileformat::MethodFormat& format, ByteSink& compressed, ByteSink* trace) : m_file(compressed) {
    // With a null `trace`, m_trace stays empty, and Triple, Pair, Code and Flush test that.
    if (trace != nullptr) m_trace.emplace(*trace);
    m_file.Put(format.tag, fileformat::kTagSize);
}

void RecordWriter::Flush() {
    m_file.Flush();
    if (m_trace) m_trace->Flush();
}

// Each line is put straight into the trace's buffer.
void RecordWriter::TraceTriple(unsigned offset, unsigned length, unsigned char next) {
    // Dereferences m_trace unchecked: call only when there is a trace.
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(fileformat::kLongestTraceLine));
    m_trace->Commit(static_cast<std::size_t>(fileformat::PutLZ77TraceLine(start, offset, length, next) - start));
}

void RecordWriter::TracePair(std::uint32_t index, unsigned char character) {
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(fileformat::kLongestTraceLine));
    // The line's end minus `start` is its length, so only the bytes written are committed.
    m_trace->Commit(static_cast<std::size_t>(fileformat::PutLZ78TraceLine(start, index, character) - start));
}

void RecordWriter::TraceCode(std::uint32_t code) {
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(fileformat::kLongestTraceLine));
    m_trace->Commit(static_cast<std::size_t>(fileformat::PutLZWTraceLine(start, code) - start));
}

}  // namespace wholefile
