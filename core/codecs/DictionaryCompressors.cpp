#include "DictionaryCompressors.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

#include "PhraseTrie.h"

namespace wholefile {
namespace {

// The records hold signed 32-bit numbers.
constexpr std::uint32_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// The table is sized twice, so that it need not grow and yet is no larger
// than the input needs: at the start for a sample of the first two batches
// (the input comes in batches of about 1 MiB), as if random bytes came (they
// make the shortest phrases, of about 2 bytes), and after the sample for
// the whole input, at the rate at which the second batch made entries:
// phrases only grow longer further on, so that is a little more than the
// input needs (the rate of the whole sample, with the short phrases of the
// first bytes, would be more still).
constexpr std::uint64_t kSampleBytes = std::uint64_t{2} << 20;

std::size_t SampleEntries(std::uint64_t size) { return static_cast<std::size_t>(std::min(size, kSampleBytes) / 2); }

// Random bytes (and compressed files, which look the same) are known from
// their first kProbeBytes: nearly every three-byte string there is new. For
// them the table is made for the whole input at once, at the rate of
// entries such bytes make (LZW about one in 2 bytes, LZ78 one in 3 on
// 10 MB), so that the sample's table is not made and placed again.
constexpr std::size_t kProbeBytes = std::size_t{1} << 16;

bool LooksRandom(InputBuffer& input) {
    if (input.Ensure(kProbeBytes + 2) < kProbeBytes + 2) return false;
    // A bit for each string hash, in a table 16 times as large as the
    // strings looked at, so that few of them share a bit.
    constexpr unsigned kBits = 20;
    std::vector<std::uint64_t> seen((std::size_t{1} << kBits) / 64);
    const unsigned char* const bytes = input.data();
    std::size_t fresh = 0;
    for (std::size_t i = 0; i < kProbeBytes; ++i) {
        const std::uint32_t triple = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        const std::uint32_t bit = (triple * 0x9E3779B1u) >> (32 - kBits);
        std::uint64_t& word = seen[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        fresh += (word & mask) == 0 ? 1 : 0;
        word |= mask;
    }
    return fresh > kProbeBytes / 2;
}

// The most entries the table is made for: 2^30, or under an entry limit
// the limit and the entries that the batch that reaches it can add (each
// byte makes at most one).
std::size_t MostEntries(std::uint64_t entryLimit) {
    constexpr std::uint64_t kLargestTable = std::uint64_t{1} << 30;
    if (entryLimit == 0) return static_cast<std::size_t>(kLargestTable);
    return static_cast<std::size_t>(std::min(kLargestTable, entryLimit + 2 * InputBuffer::kDefaultCapacity));
}

std::size_t FirstEntries(InputBuffer& input, std::uint64_t size, std::uint64_t bytesPerRandomEntry, std::size_t most) {
    if (size > kSampleBytes && LooksRandom(input)) {
        return static_cast<std::size_t>(std::min<std::uint64_t>(size / bytesPerRandomEntry, most));
    }
    return std::min(SampleEntries(size), most);
}

// The entries of two-byte strings (and for LZ78 of one-byte strings) sit in
// plain arrays indexed by their bytes, not in the trie: they are looked up
// most often, at the start of almost every phrase, and are few enough to
// stay in the cache. The trie holds the longer ones.
class ShortEntries {
public:
    ShortEntries() : m_single(256, 0), m_pair(65536, 0) {}

    // The entry of the string `byte`, or 0 after making it `fresh`.
    std::uint32_t FindOrAddSingle(unsigned char byte, std::uint32_t fresh) { return FindOrAdd(m_single[byte], fresh); }
    // The entry of the string `first` `second`, or 0 after making it `fresh`.
    std::uint32_t FindOrAddPair(unsigned char first, unsigned char second, std::uint32_t fresh) {
        return FindOrAdd(m_pair[(unsigned{first} << 8) | second], fresh);
    }

    // The hashes of the two-byte strings' entries: the trie's shortest
    // entries extend them, and the one-byte strings only these.
    std::vector<PhraseTrie::KnownHash> KnownHashes() const {
        std::vector<PhraseTrie::KnownHash> known;
        for (std::uint32_t pair = 0; pair < 65536; ++pair) {
            if (m_pair[pair] == 0) continue;
            const std::uint32_t first = PhraseTrie::StringHash(PhraseTrie::kEmptyHash, static_cast<unsigned char>(pair >> 8));
            known.push_back({m_pair[pair], PhraseTrie::StringHash(first, static_cast<unsigned char>(pair))});
        }
        return known;
    }

private:
    static std::uint32_t FindOrAdd(std::uint32_t& slot, std::uint32_t fresh) {
        const std::uint32_t found = slot;
        if (found == 0) slot = fresh;
        return found;
    }
    std::vector<std::uint32_t> m_single;
    std::vector<std::uint32_t> m_pair;
};

class TrieSizing {
public:
    TrieSizing(PhraseTrie& trie, const ShortEntries& shortEntries, std::uint64_t size, std::size_t most)
        : m_trie(trie), m_short(shortEntries), m_size(size), m_most(most) {}

    // After each batch, with the bytes coded and the entries made so far.
    void AfterBatch(std::uint64_t coded, std::uint64_t entries) {
        if (++m_batches == kSampleBatches && m_size > coded && coded > m_coded) {
            const double rate = static_cast<double>(entries - m_entries) / static_cast<double>(coded - m_coded);
            const double expected = static_cast<double>(entries) + rate * static_cast<double>(m_size - coded);
            m_trie.Reserve(static_cast<std::size_t>(std::min(expected, static_cast<double>(m_most))),
                           m_short.KnownHashes());
        }
        m_coded = coded;
        m_entries = entries;
    }

    // When the table is full: twice the room, but never more than the most.
    // (Under an entry limit the most always leaves room for the last batch,
    // so a table made for it is never full.)
    void Grow() {
        if (m_most == MostEntries(0)) {
            m_trie.Grow(m_short.KnownHashes());
        } else {
            m_trie.Reserve(std::min(m_trie.size() * 2, m_most), m_short.KnownHashes());
        }
    }

private:
    static constexpr unsigned kSampleBatches = 2;
    PhraseTrie& m_trie;
    const ShortEntries& m_short;
    std::uint64_t m_size;
    std::size_t m_most;
    std::uint64_t m_coded = 0;
    std::uint64_t m_entries = 0;
    unsigned m_batches = 0;
};

[[noreturn]] void TooManyEntries(const std::string& inputName) {
    throw FileError(inputName, "too long: the dictionary outgrows the 32-bit entry numbers of the format");
}

std::uint32_t HashOfByte(unsigned char byte) { return PhraseTrie::StringHash(PhraseTrie::kEmptyHash, byte); }

// The bytes of the input are taken in batches straight from the input
// buffer, with kReach bytes beyond each batch in view, so that the cells of
// coming lookups in the trie can be fetched ahead. Which cells depends on
// how long the phrases of the last batch were:
//  - long phrases (text): the cells of the next extensions of the phrase
//    being matched, about as many as a phrase has had lately; they are the
//    lookups that follow while it keeps matching;
//  - short phrases (random bytes): the cells of the first two strings in the
//    trie of a phrase that may start kStartAhead bytes on, for every place.
//    Too many of those strings exist to stay in the cache, and a short
//    phrase ends before its own extensions could be fetched in time.
// Fetching both ways at once only crowds the memory with needless fetches.
// Strings of up to kShortLength bytes are not in the trie (ShortEntries).
constexpr std::size_t kShortLength = 2;
constexpr std::size_t kStartAhead = 12;
constexpr std::size_t kReach = 64;
constexpr std::size_t kFewestAhead = 3;
constexpr std::size_t kMostAhead = 12;
constexpr std::size_t kLongestShortPhrase = 4;

class Lookahead {
public:
    explicit Lookahead(const PhraseTrie& trie) : m_trie(trie) {}

    // A new phrase whose string so far, of `length` bytes, has hash `hash`
    // continues at `index`.
    void StartPhrase(std::uint32_t hash, std::size_t length, std::size_t index) {
        m_hash = hash;
        m_index = index;
        m_fetchFrom = index + (length < kShortLength ? kShortLength - length : 0);
        ++m_phrases;
    }
    // Which of the two ways of fetching the current batch takes.
    bool StartsAhead() const { return m_startsAhead; }

    // Before the lookup of bytes[index], in a batch that StartsAhead() /
    // does not. They are in the innermost loop, hence always inlined.
    template <bool kStartsAhead>
    [[gnu::always_inline]] void Fetch(const unsigned char* bytes, std::size_t index, std::size_t available) {
        if constexpr (kStartsAhead) {
            const std::size_t start = index + kStartAhead;
            if (start + kShortLength + 1 < available) {
                std::uint32_t hash = PhraseTrie::kEmptyHash;
                for (std::size_t k = 0; k <= kShortLength; ++k) hash = PhraseTrie::StringHash(hash, bytes[start + k]);
                m_trie.Prefetch(hash);
                m_trie.Prefetch(PhraseTrie::StringHash(hash, bytes[start + kShortLength + 1]));
            }
        } else {
            FetchAlongThePhrase(bytes, index, available);
        }
    }

    // The batch moved on by `count` bytes; the phrases of the batch tell how
    // to fetch in the next.
    void Shift(std::size_t count) {
        if (m_index >= count) {
            m_index -= count;
            m_fetchFrom = m_fetchFrom > count ? m_fetchFrom - count : 0;
        } else {
            // The phrase's bytes before the new batch are gone: its hash can
            // no longer be carried on, so fetching waits for the next phrase.
            m_index = 0;
            m_fetchFrom = std::numeric_limits<std::size_t>::max();
        }
        const std::size_t length = count / std::max<std::size_t>(m_phrases, 1);
        m_phraseAhead = std::clamp(length + 1, kFewestAhead, kMostAhead);
        m_startsAhead = length <= kLongestShortPhrase;
        m_phrases = 0;
    }

private:
    [[gnu::always_inline]] void FetchAlongThePhrase(const unsigned char* bytes, std::size_t index, std::size_t available) {
        const std::size_t end = std::min(index + m_phraseAhead, available);
        for (; m_index < end; ++m_index) {
            m_hash = PhraseTrie::StringHash(m_hash, bytes[m_index]);
            if (m_index >= m_fetchFrom) m_trie.Prefetch(m_hash);
        }
    }

    const PhraseTrie& m_trie;
    std::uint32_t m_hash = PhraseTrie::kEmptyHash;
    std::size_t m_index = 0;      // the phrase's string is hashed up to here
    std::size_t m_fetchFrom = 0;  // where its strings are long enough to be in the trie
    std::size_t m_phraseAhead = kFewestAhead;
    bool m_startsAhead = true;
    std::size_t m_phrases = 0;  // started in this batch
};

// How many bytes of what is buffered to take now: all of them at the end of
// the input, else all but the last kReach.
std::size_t NextBatch(InputBuffer& input, std::size_t& available) {
    available = input.Ensure(2 * kReach);
    return available < 2 * kReach ? available : available - kReach;
}

// Takes the input a batch at a time. `code(bytes, batch, available,
// mayOutgrow, startsAhead)` codes one batch, with `startsAhead` a
// std::bool_constant: the coder's loop is made twice, each copy with its way
// of fetching ahead built in. Each byte makes at most one entry, so only a
// batch that `mayOutgrow` the format's entry numbers needs the check at every
// byte. `entries()` is the number of entries made so far (LZW's 256 codes of
// the bytes not counted). False when the run stopped at `entryLimit` (0 for
// none) before the end of the input.
template <typename Code, typename Entries>
bool CodeInBatches(InputBuffer& input, Lookahead& ahead, TrieSizing& sizing, std::uint64_t entryLimit, Code code,
                   Entries entries) {
    std::size_t available = 0;
    for (std::size_t batch = NextBatch(input, available); batch > 0; batch = NextBatch(input, available)) {
        const bool mayOutgrow = entries() + fileformat::kLZWFirstFreeCode + std::uint64_t{batch} >= kLargestNumber;
        if (ahead.StartsAhead()) {
            code(input.data(), batch, available, mayOutgrow, std::true_type{});
        } else {
            code(input.data(), batch, available, mayOutgrow, std::false_type{});
        }
        input.Skip(batch);
        ahead.Shift(batch);
        sizing.AfterBatch(input.consumed(), entries());
        if (entryLimit != 0 && entries() >= entryLimit && !input.AtEnd()) return false;
    }
    return true;
}

}  // namespace

std::uint64_t CompressLZ78(ByteSource& source, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName,
                           std::uint64_t entryLimit) {
    InputBuffer input(source);
    const std::size_t most = MostEntries(entryLimit);
    PhraseTrie trie(FirstEntries(input, sizeHint, 3, most));
    ShortEntries shortEntries;
    TrieSizing sizing(trie, shortEntries, sizeHint, most);
    Lookahead ahead(trie);
    std::uint32_t entries = 0;  // entry 0 is the empty prefix
    // The phrase so far: its entry (0 for none yet), the length and the hash
    // of its string, and its first byte.
    std::uint32_t node = 0;
    std::size_t length = 0;
    std::uint32_t hash = PhraseTrie::kEmptyHash;
    unsigned char first = 0;
    bool inPhrase = false;  // a byte has been taken that is not coded yet
    unsigned char byte = 0;
    const bool ended = CodeInBatches(
        input, ahead, sizing, entryLimit,
        [&](const unsigned char* const bytes, std::size_t batch, std::size_t available, bool mayOutgrow,
            auto startsAhead) {
            for (std::size_t i = 0; i < batch; ++i) {
                if (!inPhrase) {
                    // A phrase starts with one byte; it is looked up only when a
                    // byte follows it, as the step coder does.
                    byte = bytes[i];
                    inPhrase = true;
                    ahead.StartPhrase(hash, 0, i);
                    continue;
                }
                ahead.Fetch<decltype(startsAhead)::value>(bytes, i, available);
                if (mayOutgrow && entries == kLargestNumber) TooManyEntries(inputName);
                const std::uint32_t extended = PhraseTrie::StringHash(hash, byte);
                std::uint32_t child = 0;
                if (length == 0) {
                    child = shortEntries.FindOrAddSingle(byte, entries + 1);
                    first = byte;
                } else if (length == 1) {
                    child = shortEntries.FindOrAddPair(first, byte, entries + 1);
                } else {
                    child = trie.FindOrAdd(node, extended, entries + 1);
                }
                if (child != 0) {
                    node = child;
                    ++length;
                    hash = extended;
                    byte = bytes[i];
                    continue;
                }
                if (trie.Full()) sizing.Grow();
                ++entries;
                out.Pair(node, byte);
                // bytes[i] starts the next phrase.
                node = 0;
                length = 0;
                hash = PhraseTrie::kEmptyHash;
                byte = bytes[i];
                ahead.StartPhrase(hash, 0, i);
            }
        },
        [&] { return entries; });
    // The input ended inside a phrase: its last pair, never looked up.
    if (ended && inPhrase) out.Pair(node, byte);
    return input.consumed();
}

std::uint64_t CompressLZW(ByteSource& source, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName,
                          std::uint64_t entryLimit) {
    InputBuffer input(source);
    if (input.AtEnd()) return 0;
    const std::size_t most = MostEntries(entryLimit);
    PhraseTrie trie(FirstEntries(input, sizeHint, 2, most));
    ShortEntries shortEntries;
    TrieSizing sizing(trie, shortEntries, sizeHint, most);
    Lookahead ahead(trie);
    std::uint32_t nextCode = fileformat::kLZWFirstFreeCode;  // codes below it are the bytes
    const unsigned char first = input.Take();
    std::uint32_t match = first;  // a code below kLZWFirstFreeCode is a single byte
    std::uint32_t hash = HashOfByte(first);
    ahead.StartPhrase(hash, 1, 0);
    const bool ended = CodeInBatches(
        input, ahead, sizing, entryLimit,
        [&](const unsigned char* const bytes, std::size_t batch, std::size_t available, bool mayOutgrow,
            auto startsAhead) {
            for (std::size_t i = 0; i < batch; ++i) {
                ahead.Fetch<decltype(startsAhead)::value>(bytes, i, available);
                if (mayOutgrow && nextCode > kLargestNumber) TooManyEntries(inputName);
                const unsigned char byte = bytes[i];
                const std::uint32_t extended = PhraseTrie::StringHash(hash, byte);
                const std::uint32_t child = match < fileformat::kLZWFirstFreeCode ? shortEntries.FindOrAddPair(static_cast<unsigned char>(match), byte, nextCode)
                                                        : trie.FindOrAdd(match, extended, nextCode);
                if (child != 0) {
                    match = child;
                    hash = extended;
                    continue;
                }
                if (trie.Full()) sizing.Grow();
                out.Code(match);
                ++nextCode;
                // The byte that broke the match is the next match.
                match = byte;
                hash = HashOfByte(byte);
                ahead.StartPhrase(hash, 1, i + 1);
            }
        },
        [&] { return nextCode - fileformat::kLZWFirstFreeCode; });
    if (ended) out.Code(match);
    return input.consumed();
}

}  // namespace wholefile
