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
// h * M + byte + 1 (mod 2^32) from kEmptyHash, and so differs for two
// bytes after the same string: a cell needs only its parent and its string
// hash to be told apart, and the hash also places it again when the table
// grows.

#include <bit>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "HugeArray.h"

namespace zix {

class PhraseTrie {
public:
    static constexpr std::uint32_t kEmptyHash = 0x811C9DC5u;
    static constexpr std::uint32_t kHashFactor = 0x2545F491u;
    static constexpr std::uint32_t StringHash(std::uint32_t prefixHash, unsigned char byte) {
        return prefixHash * kHashFactor + byte + 1u;
    }

    // `expectedEntries` sizes the table at the start; it grows as needed.
    explicit PhraseTrie(std::size_t expectedEntries = 0);

    // The entry that extends `parent` by one byte, making the string of hash
    // `hash`. When there is none, `fresh` (never 0) becomes that entry and 0
    // is returned.
    std::uint32_t FindOrAdd(std::uint32_t parent, std::uint32_t hash, std::uint32_t fresh) {
        for (std::size_t index = BucketOf(hash);; index = NextBucket(index)) {
            Bucket& bucket = m_buckets[index];
            const int found = bucket.Find(parent, hash);
            if (found >= 0) return bucket.child[found];
            if (bucket.used < kCellsPerBucket) {
                bucket.Put(parent, hash, fresh);
                if (++m_count > m_growAt) Grow();
                return 0;
            }
        }
    }

    // Makes room for `entries` in all, so that the table need not grow again
    // until then.
    void Reserve(std::size_t entries);

    // Starts fetching the cells where the string of hash `hash` would be.
    void Prefetch(std::uint32_t hash) const { PrefetchLine(&m_buckets[BucketOf(hash)]); }

    std::size_t size() const { return m_count; }

private:
    // The cells of one cache line, a field at a time. A string's cell is
    // looked for in the bucket of its hash, then in the buckets after it:
    // cells fill a bucket in order and are never removed, so a bucket that
    // is not full ends the search. Most lookups thus read just the line that
    // was fetched ahead, and compare its cells all at once.
    static constexpr std::size_t kCellsPerBucket = 5;
    struct alignas(64) Bucket {
        std::uint32_t hash[kCellsPerBucket];  // of the entry's string
        std::uint32_t parent[kCellsPerBucket];
        std::uint32_t child[kCellsPerBucket];
        std::uint32_t used;  // the cells in use are the first `used`

        // The cell in use that holds the entry of `parent` and `hash`, or -1.
        // The hashes are compared all at once; two strings in one bucket
        // rarely share one, so a parent is compared about once.
        int Find(std::uint32_t parentSought, std::uint32_t hashSought) const {
            unsigned sameHash = 0;
#if defined(__SSE2__)
            const __m128i first = _mm_load_si128(reinterpret_cast<const __m128i*>(hash));
            sameHash = static_cast<unsigned>(_mm_movemask_ps(
                _mm_castsi128_ps(_mm_cmpeq_epi32(first, _mm_set1_epi32(static_cast<int>(hashSought))))));
            sameHash |= static_cast<unsigned>(hash[4] == hashSought) << 4;
#else
            for (std::size_t k = 0; k < kCellsPerBucket; ++k) {
                sameHash |= static_cast<unsigned>(hash[k] == hashSought) << k;
            }
#endif
            for (sameHash &= (1u << used) - 1; sameHash != 0; sameHash &= sameHash - 1) {
                const int k = std::countr_zero(sameHash);
                if (parent[k] == parentSought) return k;
            }
            return -1;
        }
        void Put(std::uint32_t parentPut, std::uint32_t hashPut, std::uint32_t childPut) {
            hash[used] = hashPut;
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
    void Resize(std::size_t buckets);

    void Grow() { Resize(m_buckets.size() * 2); }

    HugeArray<Bucket> m_buckets;
    std::size_t m_count = 0;
    std::size_t m_growAt = 0;
};

}  // namespace zix
