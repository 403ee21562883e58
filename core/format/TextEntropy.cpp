#include "TextEntropy.h"

#include <sys/mman.h>

#include <cmath>
#include <new>

namespace fileformat {
namespace {

constexpr std::size_t kTripleBytes = (std::size_t{1} << 24) * sizeof(std::uint64_t);

double CountLog(std::uint64_t count) {
    if (count < 2) return 0;
    const auto c = static_cast<double>(count);
    return c * std::log2(c);
}

// (1/m) * (sum over contexts of c log2 c - sum over extensions of c log2 c),
// never below 0 (rounding on a text where every context fixes its byte).
double Conditional(double contextSum, double extensionSum, std::uint64_t m) {
    if (m == 0) return 0;
    const double entropy = (contextSum - extensionSum) / static_cast<double>(m);
    return entropy < 0 ? 0 : entropy;
}

}  // namespace

TextEntropy::TextEntropy() : m_pairs(std::size_t{1} << 16, 0) {
    void* memory = ::mmap(nullptr, kTripleBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    // Huge pages would make every touched context cost 2 MiB.
    ::madvise(memory, kTripleBytes, MADV_NOHUGEPAGE);
    m_triples = static_cast<std::uint64_t*>(memory);
}

TextEntropy::~TextEntropy() { ::munmap(m_triples, kTripleBytes); }

void TextEntropy::Add(std::string_view bytes) {
    Add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void TextEntropy::Add(const unsigned char* bytes, std::size_t count) {
    std::size_t i = 0;
    // The first two bytes of the text lack a full context.
    for (; i < count && m_total < 2; ++i, ++m_total) {
        const unsigned byte = bytes[i];
        ++m_single[byte];
        if (m_total == 1) ++m_pairs[m_last * 256 + byte];
        m_beforeLast = m_last;
        m_last = byte;
    }
    const std::size_t withContext = i;
    unsigned context = m_beforeLast * 256 + m_last;
    for (; i < count; ++i) {
        const unsigned byte = bytes[i];
        ++m_single[byte];
        ++m_pairs[(context & 0xFFu) * 256 + byte];
        ++m_triples[std::size_t{context} * 256 + byte];
        context = ((context << 8) | byte) & 0xFFFFu;
    }
    m_total += count - withContext;
    m_beforeLast = context >> 8;
    m_last = context & 0xFFu;
}

double OrderZeroEntropy(const std::array<std::uint64_t, 256>& counts, std::uint64_t total) {
    if (total == 0) return 0;
    double sum = 0;
    for (const std::uint64_t count : counts) sum += CountLog(count);
    return Conditional(CountLog(total), sum, total);
}

double TextEntropy::Order0() const { return OrderZeroEntropy(m_single, m_total); }

double TextEntropy::Order1() const {
    double contexts = 0;
    double pairs = 0;
    for (std::size_t a = 0; a < 256; ++a) {
        std::uint64_t asContext = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            const std::uint64_t count = m_pairs[a * 256 + b];
            asContext += count;
            pairs += CountLog(count);
        }
        contexts += CountLog(asContext);
    }
    return Conditional(contexts, pairs, m_total < 1 ? 0 : m_total - 1);
}

double TextEntropy::Order2() const {
    double contexts = 0;
    double triples = 0;
    // Only contexts that occur are read, so untouched pages stay untouched;
    // a pair that occurs is a context of a triple unless it ends the text.
    for (std::size_t ab = 0; ab < m_pairs.size(); ++ab) {
        if (m_pairs[ab] == 0) continue;
        const std::uint64_t* row = m_triples + ab * 256;
        std::uint64_t asContext = 0;
        for (std::size_t c = 0; c < 256; ++c) {
            asContext += row[c];
            triples += CountLog(row[c]);
        }
        contexts += CountLog(asContext);
    }
    return Conditional(contexts, triples, m_total < 2 ? 0 : m_total - 2);
}

}  // namespace fileformat
