/*
 * Computes what coded text costs in bits, as fixed-width records and as packed fields, and sets it
 * beside the order-0 entropy of the text. CostOf gathers the figures from a record count and a
 * ByteCounts, and CostLine prints them. The packed size of a whole file is found without visiting
 * each record, yet it must equal the tag plus PackedRecordBits summed over k from 1, so the two
 * functions have to change together.
 */
#include "CodingCost.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "TextEntropy.h"

namespace fileformat {

namespace {

// The sum of ceil(log2 k) for k = 1 .. last: every k in (2^(j-1), 2^j]
// needs j bits.
std::uint64_t SumOfBitsToTell(std::uint64_t last) {
    // Adds one power-of-two range at a time. For last = 5 the ranges give 1 * 1 for k = 2, 2 * 2
    // for 3 and 4, and 3 * 1 for 5, in all 8. A `last` of 0 or 1 stops at once with 0.
    std::uint64_t sum = 0;
    for (unsigned j = 1; j < 64; ++j) {
        const std::uint64_t low = std::uint64_t{1} << (j - 1);  // exclusive
        if (last <= low) break;
        const std::uint64_t high = std::uint64_t{1} << j;
        const std::uint64_t top = last < high ? last : high;
        sum += j * (top - low);
    }
    return sum;
}

// LZW's k-th code tells apart the 256 one-byte strings and the k - 1 entries
// made before it.
constexpr std::uint64_t kLZWValuesBeforeFirst = kLZWFirstFreeCode - 1;

double PerByte(std::uint64_t bits, std::uint64_t bytes) {
    return static_cast<double>(bits) / static_cast<double>(bytes);
}

// The test for no bytes keeps PerByte from dividing by zero.
std::string PerByteText(std::uint64_t bits, std::uint64_t bytes) {
    return bytes == 0 ? std::string("-") : CroatianDecimal(PerByte(bits, bytes));
}

}  // namespace

// The width of the largest value, count - 1: 256 values need 8 bits and 257 need 9. Without the
// first test a count of 0 would wrap round to 64 bits.
unsigned BitsToTell(std::uint64_t count) {
    return count <= 1 ? 0U : static_cast<unsigned>(std::bit_width(count - 1));
}

std::uint64_t FixedRecordBits(const MethodFormat& format) { return format.recordSize * 8; }

std::uint64_t PackedRecordBits(const MethodFormat& format, std::uint64_t k, int bufferSize) {
    const auto buffer = static_cast<std::uint64_t>(bufferSize < 0 ? 0 : bufferSize);
    switch (format.method) {
    case kMethodLZ77:
        // For N = 16 this is 4 + 4 + 8 = 16 bits. N = 0 is kept apart because N - 1 is unsigned
        // and would wrap.
        return BitsToTell(buffer) + BitsToTell(buffer == 0 ? 0 : buffer - 1) + 8;
    case kMethodLZ78:
        return BitsToTell(k) + 8;
    default:
        return BitsToTell(kLZWValuesBeforeFirst + k);
    }
}

std::uint64_t FixedFileBits(const MethodFormat& format, std::uint64_t records) {
    return kTagBits + records * FixedRecordBits(format);
}

std::uint64_t PackedFileBits(const MethodFormat& format, std::uint64_t records, int bufferSize) {
    switch (format.method) {
    case kMethodLZ77:
        // An LZ77 record has the same width at every step, so k = 1 serves for all of them.
        return kTagBits + records * PackedRecordBits(format, 1, bufferSize);
    case kMethodLZ78:
        return kTagBits + SumOfBitsToTell(records) + 8 * records;
    default:
        // The difference of two sums from 1 leaves just the codes' own terms. Two codes tell apart
        // 256 and 257 values, so they cost 8 + 9 = 17 bits besides the tag.
        return kTagBits + SumOfBitsToTell(kLZWValuesBeforeFirst + records) -
               SumOfBitsToTell(kLZWValuesBeforeFirst);
    }
}

void ByteCounts::Add(std::string_view bytes) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t count = bytes.size();
    std::size_t i = 0;
    // A long text (zix -l restores gigabytes) is counted in four tables, so
    // that runs of one byte value do not wait on one counter; a step's few
    // bytes go straight to the counts.
    constexpr std::size_t kLongText = 4096;
    if (count >= kLongText) {
        // Zeroing and merging the tables touches 1024 counters, a cost that only a long text
        // repays.
        std::array<std::array<std::uint64_t, 256>, 4> partial{};
        for (; i + 4 <= count; i += 4) {
            ++partial[0][data[i]];
            ++partial[1][data[i + 1]];
            ++partial[2][data[i + 2]];
            ++partial[3][data[i + 3]];
        }
        for (std::size_t value = 0; value < 256; ++value) {
            m_counts[value] += partial[0][value] + partial[1][value] + partial[2][value] + partial[3][value];
        }
    }
    // Counts the whole of a short text, or the up to three bytes left over from the steps of four.
    for (; i < count; ++i) ++m_counts[data[i]];
    m_total += count;
}

// The counters are unsigned, so removing bytes that were not added would wrap them to huge values.
void ByteCounts::Remove(std::string_view bytes) {
    for (const char c : bytes) --m_counts[static_cast<unsigned char>(c)];
    m_total -= bytes.size();
}

double ByteCounts::Entropy() const { return OrderZeroEntropy(m_counts, m_total); }

CostFigures CostOf(const MethodFormat& format, std::uint64_t records, int bufferSize, const ByteCounts& text) {
    CostFigures figures;
    figures.records = records;
    figures.fixedBits = FixedFileBits(format, records);
    figures.packedBits = PackedFileBits(format, records, bufferSize);
    figures.textBytes = text.Total();
    figures.entropy0 = text.Entropy();
    return figures;
}

// Both totals include the tag, which weighs on short texts: over 8 bytes its 32 bits alone add 4
// bits per byte. With no bytes the entropy still prints as 0,00 beside the dashes.
std::string CostLine(const CostFigures& figures) {
    return "Zapisa: " + std::to_string(figures.records) + "; bitova: " + std::to_string(figures.fixedBits) + " (" +
           PerByteText(figures.fixedBits, figures.textBytes) + " po znaku); pakirano: " +
           std::to_string(figures.packedBits) + " (" + PerByteText(figures.packedBits, figures.textBytes) +
           " po znaku); entropija reda 0: " + CroatianDecimal(figures.entropy0) + " bita po znaku";
}

std::string CroatianDecimal(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the end comes from result.ptr. It ignores the locale
    // and always writes a point, which the loop turns into a comma: 2.5 becomes "2,50".
    std::string decimal(text, result.ptr);
    for (char& c : decimal) {
        if (c == '.') c = ',';
    }
    return decimal;
}

}  // namespace fileformat
