#pragma once
// The dictionary of LZ78 and LZW as a trie: an entry is known by the entry
// it extends and the byte it adds, kept in an open-addressing hash table
// that maps (entry, byte) to the new entry's number. One lookup per input
// byte replaces the step coders' comparison of whole phrases; the answers
// are the same, since within one run every entry the coder looks up is
// unique (only a run's last entry repeats an earlier one, and it is never
// looked up).
//
// A cell is placed by a hash of the entry's whole string, not of the pair:
// the string is the input itself, so the cells of the lookups still to come
// can be fetched from memory ahead of them (Prefetch), while the current
// lookup waits. The string hash is a polynomial, StringHash(h, byte) =
// h * M + byte + 1 (mod 2^32) from kEmptyHash, and its lowest byte differs
// for two bytes after the same string: a cell needs only its parent and
// that lowest byte (its tag) to be told apart from every other. The whole
// hash is not kept. When the table grows, each entry's hash is made again
// from its parent's and its tag, in the order of the entries' numbers (a
// parent is always older than its child), starting from the hashes of the
// entries outside the trie, which its owner gives.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "HugeArray.h"

namespace wholefile {

class PhraseTrie {
public:
    static constexpr std::uint32_t kEmptyHash = 0x811C9DC5u;
    static constexpr std::uint32_t kHashFactor = 0x2545F491u;
    static constexpr std::uint32_t StringHash(std::uint32_t prefixHash, unsigned char byte) {
        return prefixHash * kHashFactor + byte + 1u;
    }

    // An entry outside the trie that entries in it extend, with the hash of
    // its string.
    struct KnownHash {
        std::uint32_t entry;
        std::uint32_t hash;
    };

    // `expectedEntries` sizes the table at the start.
    explicit PhraseTrie(std::size_t expectedEntries = 0);

    // The entry that extends `parent` by one byte, making the string of hash
    // `hash`. When there is none, `fresh` (never 0, and larger than every
    // entry before it) becomes that entry and 0 is returned; the owner then
    // grows the table when it is Full.
    std::uint32_t FindOrAdd(std::uint32_t parent, std::uint32_t hash, std::uint32_t fresh) {
        for (std::size_t index = BucketOf(hash);; index = NextBucket(index)) {
            Bucket& bucket = m_buckets[index];
            const int found = bucket.Find(parent, hash);
            if (found >= 0) return bucket.child[found];
            if (bucket.used < kCellsPerBucket) {
                bucket.Put(parent, hash, fresh);
                ++m_count;
                m_largest = fresh;
                return 0;
            }
        }
    }

    bool Full() const { return m_count >= m_growAt; }
    // Twice the room; `outside` has the hash of every entry outside the trie
    // that an entry in it extends.
    void Grow(const std::vector<KnownHash>& outside) { Resize(m_buckets.size() * 2, outside); }
    // Makes room for `entries` in all, so that the table need not grow again
    // until then.
    void Reserve(std::size_t entries, const std::vector<KnownHash>& outside);

    // Starts fetching the cells where the string of hash `hash` would be.
    void Prefetch(std::uint32_t hash) const { PrefetchLine(&m_buckets[BucketOf(hash)]); }

    std::size_t size() const { return m_count; }

private:
    // The cells of one cache line, a field at a time. A string's cell is
    // looked for in the bucket of its hash, then in the buckets after it:
    // cells fill a bucket in order and are never removed, so a bucket that
    // is not full ends the search. Most lookups thus read just the line that
    // was fetched ahead, and compare its tags all at once.
    static constexpr std::size_t kCellsPerBucket = 7;
    struct alignas(64) Bucket {
        unsigned char tag[kCellsPerBucket];  // the lowest byte of the entry's string hash
        unsigned char used;                  // the cells in use are the first `used`
        std::uint32_t parent[kCellsPerBucket];
        std::uint32_t child[kCellsPerBucket];

        // The cell in use that holds the entry of `parent` and `hash`, or -1.
        // Two strings in one bucket rarely share a tag, so a parent is
        // compared about once.
        int Find(std::uint32_t parentSought, std::uint32_t hashSought) const {
            const auto tagSought = static_cast<unsigned char>(hashSought);
            unsigned sameTag = 0;
#if defined(__SSE2__)
            const __m128i tags = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tag));
            sameTag = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(tags, _mm_set1_epi8(static_cast<char>(tagSought)))));
#else
            for (std::size_t k = 0; k < kCellsPerBucket; ++k) sameTag |= static_cast<unsigned>(tag[k] == tagSought) << k;
#endif
            for (sameTag &= (1u << used) - 1; sameTag != 0; sameTag &= sameTag - 1) {
                const int k = std::countr_zero(sameTag);
                if (parent[k] == parentSought) return k;
            }
            return -1;
        }
        void Put(std::uint32_t parentPut, std::uint32_t hashPut, std::uint32_t childPut) {
            tag[used] = static_cast<unsigned char>(hashPut);
            parent[used] = parentPut;
            child[used] = childPut;
            ++used;
        }
    };
    static_assert(sizeof(Bucket) == 64);

    // The hash, mixed, scaled to the table's size (which need not be a power
    // of two, so that the table is no larger than its entries need).
    std::size_t BucketOf(std::uint32_t hash) const {
        const std::uint32_t mixed = hash * 0x9E3779B9u;
        return static_cast<std::size_t>((std::uint64_t{mixed} * m_buckets.size()) >> 32);
    }
    std::size_t NextBucket(std::size_t index) const { return index + 1 == m_buckets.size() ? 0 : index + 1; }
    static std::size_t BucketsFor(std::size_t entries);
    void Resize(std::size_t buckets, const std::vector<KnownHash>& outside);
    void Place(std::uint32_t parent, std::uint32_t hash, std::uint32_t child);

    HugeArray<Bucket> m_buckets;
    std::size_t m_count = 0;
    std::size_t m_growAt = 0;
    std::uint32_t m_largest = 0;  // the largest entry in the trie
};

}  // namespace wholefile
