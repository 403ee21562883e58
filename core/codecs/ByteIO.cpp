/*
 * Moves bytes in blocks between the coders and their sources and sinks. Output gathers in a fixed
 * buffer that goes to the sink when it is full or flushed; input is read from a fixed buffer that
 * Refill tops up, keeping unread bytes. Neither buffer grows, so requests are split or capped at
 * the capacity.
 */
#include "ByteIO.h"

#include <algorithm>

namespace wholefile {

std::size_t MemorySource::Read(unsigned char* into, std::size_t count) {
    const std::size_t taken = std::min(count, m_bytes.size() - m_position);
    if (taken > 0) std::memcpy(into, m_bytes.data() + m_position, taken);
    m_position += taken;
    return taken;
}

OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t capacity)
    : m_sink(sink), m_data(std::make_unique_for_overwrite<unsigned char[]>(capacity)), m_capacity(capacity) {}

void OutputBuffer::Put(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (count > 0) {
        // With capacity 4, fill 3 and 6 bytes to put, the chunks are 1, 4 and 1, with a drain
        // before the second and the third.
        if (m_fill == m_capacity) Drain();
        const std::size_t chunk = std::min(count, m_capacity - m_fill);
        std::memcpy(m_data.get() + m_fill, bytes, chunk);
        Commit(chunk);
        bytes += chunk;
        count -= chunk;
    }
}

void OutputBuffer::Drain() {
    if (m_fill == 0) return;
    m_sink.Write(m_data.get(), m_fill);
    m_fill = 0;
}

InputBuffer::InputBuffer(ByteSource& source, std::size_t capacity)
    : m_source(source), m_data(std::make_unique_for_overwrite<unsigned char[]>(capacity)), m_capacity(capacity) {}

std::size_t InputBuffer::Refill() {
    // Whatever is left moves to the front, and the rest of the buffer fills.
    const std::size_t left = m_end - m_position;
    if (m_position > 0) {
        // The two ranges may overlap, hence memmove; pointers taken from data() earlier no longer
        // fit.
        if (left > 0) std::memmove(m_data.get(), m_data.get() + m_position, left);
        m_consumedBefore += m_position;
        m_position = 0;
        m_end = left;
    }
    while (!m_sourceEnded && m_end < m_capacity) {
        const std::size_t got = m_source.Read(m_data.get() + m_end, m_capacity - m_end);
        if (got == 0) {
            m_sourceEnded = true;
        } else {
            m_end += got;
            break;  // one read per refill: a pipe-like source may give little at a time
        }
    }
    return m_end - m_position;
}

std::size_t InputBuffer::Ensure(std::size_t count) {
    // Without this cap the loop would never end, since a full buffer takes no more.
    count = std::min(count, m_capacity);
    while (available() < count && !m_sourceEnded) Refill();
    return available();
}

}  // namespace wholefile
