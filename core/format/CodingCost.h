#pragma once
// What a coded text costs, in bits: one rule for the step dialogs' cost line,
// the survey (zix -s) and the comparison chart.
//
// A compressed file is the 4-byte tag followed by fixed-width records
// (ZixFormat.h). Its "packed" size counts every field of a record only as
// wide as the values that field can take at that step:
//   LZ77  ceil(log2 N) bits of offset + ceil(log2 (N-1)) of length + 8 of the
//         character, N being the run's buffer size
//   LZ78  ceil(log2 k) bits of index for the k-th pair + 8 of the character
//   LZW   ceil(log2 (256 + k - 1)) bits for the k-th code
// plus the tag's 32 bits. The fixed widths are what the files hold, so that a
// student can read them; the packed size is what the same records would need.
//
// The order-0 entropy of a text is the least a code of single bytes made
// from the text's own byte counts can reach; the dictionary methods code
// whole phrases, so it does not bound them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ZixFormat.h"

namespace fileformat {

inline constexpr std::uint64_t kTagBits = kTagSize * 8;

// The bits that tell `count` values apart: ceil(log2 count), 0 for 0 or 1.
unsigned BitsToTell(std::uint64_t count);

// The width of every record of a method in its file.
std::uint64_t FixedRecordBits(const MethodFormat& format);

// The packed width of the k-th record (k >= 1) of a run; `bufferSize` is
// LZ77's N and is not used by the other methods.
std::uint64_t PackedRecordBits(const MethodFormat& format, std::uint64_t k, int bufferSize);

// A file of `records` records, tag included: as written, and packed.
std::uint64_t FixedFileBits(const MethodFormat& format, std::uint64_t records);
std::uint64_t PackedFileBits(const MethodFormat& format, std::uint64_t records, int bufferSize);

// Byte counts of a text that grows and shrinks at its end, with its order-0
// entropy.
class ByteCounts {
public:
    void Add(std::string_view bytes);
    void Remove(std::string_view bytes);  // bytes that were added before
    std::uint64_t Total() const { return m_total; }
    std::uint64_t Count(unsigned char byte) const { return m_counts[byte]; }
    // Bits per byte; 0 for an empty text.
    double Entropy() const;

private:
    std::array<std::uint64_t, 256> m_counts{};
    std::uint64_t m_total = 0;
};

// The figures of the records made or read so far.
struct CostFigures {
    std::uint64_t records = 0;
    std::uint64_t fixedBits = 0;   // the file so far: tag and records
    std::uint64_t packedBits = 0;  // the same records, packed
    std::uint64_t textBytes = 0;   // input bytes coded, or text rebuilt
    double entropy0 = 0;           // of those bytes, bits per byte
};

CostFigures CostOf(const MethodFormat& format, std::uint64_t records, int bufferSize, const ByteCounts& text);

// The step dialogs' cost line:
// "Zapisa: K; bitova: B (b po znaku); pakirano: P (p po znaku); entropija reda 0: H bita po znaku"
// with a decimal comma and two decimals; a figure per byte of no bytes is "-".
std::string CostLine(const CostFigures& figures);

// A number with two decimals and a decimal comma, whatever the locale.
std::string CroatianDecimal(double value);

}  // namespace fileformat
