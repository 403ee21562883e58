#pragma once
// The empirical entropies of a text of n bytes, in bits per byte:
//   H0 from the byte counts (as ByteCounts in CodingCost.h);
//   H1 of each byte given the one before it, over the n - 1 bytes that have
//      one: (1/(n-1)) * sum over pairs ab of c(ab) * log2 (c(a.) / c(ab)),
//      c(a.) being how often a stands before another byte;
//   H2 likewise given the two bytes before, over the n - 2 bytes that have
//      them.
// Each is 0 when no byte has the context it needs. H0 is what a code of
// single bytes made from the text's own counts can come near; H1 and H2
// show how much the preceding bytes tell. None of them bounds a dictionary
// method, which codes whole phrases.
//
// The text is fed in pieces of any size. The counts of byte triples are a
// table of 2^24 counters in a mapping of zero pages, so that only the pages
// of the contexts that occur are ever touched: for a text in one language a
// few megabytes, whatever its length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fileformat {

// The order-0 entropy of a text of `total` bytes with these byte counts, in
// bits per byte; 0 for an empty text. The one rule of the cost line, the
// survey and zix -l.
double OrderZeroEntropy(const std::array<std::uint64_t, 256>& counts, std::uint64_t total);

class TextEntropy {
public:
    TextEntropy();
    ~TextEntropy();
    TextEntropy(const TextEntropy&) = delete;
    TextEntropy& operator=(const TextEntropy&) = delete;

    void Add(const unsigned char* bytes, std::size_t count);
    void Add(std::string_view bytes);

    std::uint64_t Total() const { return m_total; }
    const std::array<std::uint64_t, 256>& ByteCounts() const { return m_single; }

    double Order0() const;
    double Order1() const;
    double Order2() const;

private:
    static constexpr std::size_t kTriples = std::size_t{1} << 24;

    std::array<std::uint64_t, 256> m_single{};
    std::vector<std::uint64_t> m_pairs;  // 2^16, indexed a * 256 + b
    std::uint64_t* m_triples = nullptr;  // kTriples, indexed (a * 256 + b) * 256 + c
    std::uint64_t m_total = 0;
    unsigned m_beforeLast = 0;  // the two bytes before the next one
    unsigned m_last = 0;
};

}  // namespace fileformat
