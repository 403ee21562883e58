#include "PhraseTrie.h"

#include <algorithm>
#include <utility>

namespace wholefile {

// A table is made for 5.6 of the 7 cells of a bucket in use on average
// and grows past 6.3: a smaller table stays in the cache better than fewer
// buckets that overflow into the next (which is the next line, read at once
// after its neighbour) would.
std::size_t PhraseTrie::BucketsFor(std::size_t entries) {
    return std::max<std::size_t>(256, entries / 28 * 5 + 1);
}

PhraseTrie::PhraseTrie(std::size_t expectedEntries) : m_buckets(BucketsFor(expectedEntries)) {
    m_growAt = m_buckets.size() * 63 / 10;
}

void PhraseTrie::Reserve(std::size_t entries, const std::vector<KnownHash>& outside) {
    const std::size_t buckets = BucketsFor(entries);
    if (buckets > m_buckets.size()) Resize(buckets, outside);
}

void PhraseTrie::Place(std::uint32_t parent, std::uint32_t hash, std::uint32_t child) {
    std::size_t index = BucketOf(hash);
    while (m_buckets[index].used == kCellsPerBucket) index = NextBucket(index);
    m_buckets[index].Put(parent, hash, child);
}

void PhraseTrie::Resize(std::size_t buckets, const std::vector<KnownHash>& outside) {
    HugeArray<Bucket> old(buckets);
    std::swap(old, m_buckets);
    m_growAt = buckets * 63 / 10;  // as BucketsFor allows
    if (m_count == 0) return;

    // Each entry's parent and tag by its number, then its hash from its
    // parent's, older entries first.
    constexpr std::uint32_t kNotInTrie = 0xFFFFFFFF;
    const std::size_t numbers = std::size_t{m_largest} + 1;
    std::vector<std::uint32_t> parentOf(numbers, kNotInTrie);
    std::vector<unsigned char> tagOf(numbers);
    for (std::size_t i = 0; i < old.size(); ++i) {
        const Bucket& bucket = old[i];
        for (std::size_t k = 0; k < bucket.used; ++k) {
            parentOf[bucket.child[k]] = bucket.parent[k];
            tagOf[bucket.child[k]] = bucket.tag[k];
        }
    }
    std::vector<std::uint32_t> hashOf(numbers);
    for (const KnownHash& known : outside) {
        if (known.entry < numbers) hashOf[known.entry] = known.hash;
    }
    for (std::size_t entry = 0; entry < numbers; ++entry) {
        const std::uint32_t parent = parentOf[entry];
        if (parent == kNotInTrie) continue;
        // StringHash(parent's, byte) = base + byte, and its lowest byte is the tag.
        const std::uint32_t base = hashOf[parent] * kHashFactor + 1u;
        hashOf[entry] = base + static_cast<unsigned char>(tagOf[entry] - static_cast<unsigned char>(base));
    }
    // The cells are placed at random in the new table: the bucket of an
    // entry a little further on is fetched while this one is put.
    constexpr std::size_t kAhead = 16;
    for (std::size_t entry = 0; entry < numbers; ++entry) {
        if (entry + kAhead < numbers && parentOf[entry + kAhead] != kNotInTrie) Prefetch(hashOf[entry + kAhead]);
        if (parentOf[entry] != kNotInTrie) Place(parentOf[entry], hashOf[entry], static_cast<std::uint32_t>(entry));
    }
}

}  // namespace wholefile
