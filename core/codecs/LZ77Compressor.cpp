/*
 * Turns a byte stream into triples in one pass. Run drives the loop: it chains the positions coded
 * so far, asks FindMatch for the best earlier start, writes the triple, then slides the range and
 * has LoadUpTo fetch what the slide admits. Positions are absolute, so moving bytes within the
 * store leaves the chains valid.
 */
#include "LZ77Compressor.h"

#include <algorithm>
#include <cstring>

#include "MatchLength.h"

namespace wholefile {
namespace {

constexpr std::size_t kStoreCapacity = std::size_t{1} << 20;

}  // namespace

LZ77Compressor::LZ77Compressor(ByteSource& input) : m_input(input), m_store(kStoreCapacity), m_pairHead(65536, kNone) {
    m_pairPrevious.fill(kNone);
    m_byteHead.fill(kNone);
}

std::uint64_t LZ77Compressor::LoadUpTo(std::uint64_t end, std::uint64_t keepFrom) {
    while (m_storeEnd < end && !m_inputEnded) {
        // Bytes move only when the store is full, so a copy of under 256 bytes is rare. keepFrom
        // must then lie past m_storeStart, or no room is freed and a zero-byte read passes for the
        // end of input.
        if (m_storeEnd - m_storeStart == m_store.size()) {
            const std::size_t kept = static_cast<std::size_t>(m_storeEnd - keepFrom);
            std::memmove(m_store.data(), At(keepFrom), kept);
            m_storeStart = keepFrom;
        }
        const std::size_t filled = static_cast<std::size_t>(m_storeEnd - m_storeStart);
        const std::size_t got = m_input.Read(m_store.data() + filled, m_store.size() - filled);
        if (got == 0) m_inputEnded = true;
        m_storeEnd += got;
    }
    return std::min(end, m_storeEnd);
}

void LZ77Compressor::Insert(std::uint64_t position) {
    const unsigned char* const bytes = At(position);
    const unsigned key = (unsigned{bytes[0]} << 8) | bytes[1];
    const auto signedPosition = static_cast<std::int64_t>(position);
    // The old head must be linked before it is replaced. A slot is reused 512 positions later, and
    // the range spans at most 256, so links within reach stay intact.
    m_pairPrevious[position % kChainRing] = m_pairHead[key];
    m_pairHead[key] = signedPosition;
    m_byteHead[bytes[0]] = signedPosition;
}

LZ77Compressor::Match LZ77Compressor::FindMatch(std::uint64_t current, std::uint64_t windowStart,
                                                std::uint64_t longestAllowed) const {
    Match best;
    if (current == windowStart || longestAllowed == 0) return best;
    const unsigned char* const here = At(current);
    const auto oldest = static_cast<std::int64_t>(windowStart);
    if (longestAllowed >= 2) {
        // Every start on the chain matches two bytes; walking newest first and
        // taking only a longer match keeps the nearest of equal ones.
        const auto limit = static_cast<unsigned>(longestAllowed);
        const unsigned key = (unsigned{here[0]} << 8) | here[1];
        // kNone is below any oldest, so one signed comparison ends the walk at the chain's end or
        // at the first start outside the range.
        for (std::int64_t start = m_pairHead[key]; start >= oldest; start = m_pairPrevious[static_cast<std::uint64_t>(start) % kChainRing]) {
            const auto candidate = static_cast<std::uint64_t>(start);
            const unsigned length = 2 + fileformat::EqualPrefix(At(candidate) + 2, here + 2, limit - 2);
            if (length > best.length) {
                best.length = length;
                best.offset = static_cast<unsigned>(current - candidate);
                if (length == limit) break;
            }
        }
        if (best.length > 0) return best;
    }
    // No two bytes match anywhere (or only one may): the nearest equal byte.
    const std::int64_t start = m_byteHead[here[0]];
    if (start >= oldest) {
        best.length = 1;
        best.offset = static_cast<unsigned>(current - static_cast<std::uint64_t>(start));
    }
    return best;
}

std::uint64_t LZ77Compressor::Run(RecordWriter& out) {
    // The buffer is [bufferStart, bufferEnd); its coded bytes end at current.
    std::uint64_t bufferStart = 0;
    std::uint64_t bufferEnd = LoadUpTo(kBufferSize, 0);
    bool inputEnd = bufferEnd < kBufferSize;
    std::uint64_t current = 0;
    std::uint64_t chained = 0;  // positions before this one are on the chains
    if (bufferEnd == 0) return 0;
    for (;;) {
        // A match longer than the window can carry bufferStart past chained; the positions between
        // are out of reach and skipped.
        for (std::uint64_t p = std::max(chained, bufferStart); p < current; ++p) Insert(p);
        chained = current;

        // One byte is held back for the literal. Input aaaa gives (0, 0, a), then may match 4 - 1
        // - 1 = 2 bytes from start 0, overlapping itself, and gives (1, 2, a).
        const Match match = FindMatch(current, bufferStart, bufferEnd - 1 - current);
        out.Triple(match.offset, match.length, *At(current + match.length));
        current += match.length + 1;

        // With bufferStart 0 and current 200, count is 72 and the range becomes 72 to 328. A
        // shorter load marks the input's end and stops further sliding.
        if (!inputEnd && current - bufferStart > kWindowSize) {
            const std::uint64_t count = current - bufferStart - kWindowSize;
            bufferStart += count;
            const std::uint64_t wanted = bufferEnd + count;
            bufferEnd = LoadUpTo(wanted, bufferStart);
            inputEnd = bufferEnd < wanted;
        }
        if (inputEnd && current == bufferEnd) return bufferEnd;
    }
}

}  // namespace wholefile
