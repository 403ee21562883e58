/*
 * Builds the trace lines in place in the trace buffer and starts and ends the two outputs of a
 * RecordWriter. Each Trace method reserves room for the longest line, writes its characters there
 * and commits only the length used; it is called after the record itself has been committed to the
 * file buffer.
 */
#include "RecordWriter.h"

namespace zix {
namespace {

// The longest trace line: "(65535,65535,'\0')\n" or "4294967295  c \n".
constexpr std::size_t kLongestLine = 32;

}  // namespace

// The trace buffer exists only when a sink was given, and the record methods test for it before
// they trace.
RecordWriter::RecordWriter(const MethodFormat& format, ByteSink& compressed, ByteSink* trace) : m_file(compressed) {
    if (trace != nullptr) m_trace.emplace(*trace);
    m_file.Put(format.tag, kTagSize);
}

void RecordWriter::Flush() {
    m_file.Flush();
    if (m_trace) m_trace->Flush();
}

// Requires m_trace to be set. Offset 5, length 3 and next a give the 8 bytes of (5,3,a) and its
// newline.
void RecordWriter::TraceTriple(unsigned offset, unsigned length, unsigned char next) {
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(kLongestLine));
    char* at = start;
    *at++ = '(';
    at = PutDecimal(at, offset);
    *at++ = ',';
    at = PutDecimal(at, length);
    *at++ = ',';
    if (next == 0) {
        for (const char c : {'\'', '\\', '0', '\''}) *at++ = c;
    } else {
        *at++ = static_cast<char>(next);
    }
    *at++ = ')';
    *at++ = '\n';
    m_trace->Commit(static_cast<std::size_t>(at - start));
}

void RecordWriter::TracePair(std::uint32_t index, unsigned char character) {
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(kLongestLine));
    char* at = PutDecimal(start, index);
    *at++ = ' ';
    *at++ = ' ';
    *at++ = static_cast<char>(character);
    *at++ = ' ';
    *at++ = '\n';
    m_trace->Commit(static_cast<std::size_t>(at - start));
}

void RecordWriter::TraceCode(std::uint32_t code) {
    char* const start = reinterpret_cast<char*>(m_trace->Reserve(kLongestLine));
    char* at = PutDecimal(start, code);
    *at++ = ' ';
    *at++ = '\n';
    m_trace->Commit(static_cast<std::size_t>(at - start));
}

}  // namespace zix
