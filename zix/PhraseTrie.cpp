#include "PhraseTrie.h"

#include <algorithm>
#include <utility>

namespace zix {

// A table is made for 4 of the 5 cells of a bucket in use on average and
// grows past 4.5: a smaller table stays in the cache better than fewer
// buckets that overflow into the next (which is the next line, read at once
// after its neighbour) would.
std::size_t PhraseTrie::BucketsFor(std::size_t entries) {
    return std::max<std::size_t>(256, entries / 4 + 1);
}

PhraseTrie::PhraseTrie(std::size_t expectedEntries) { Resize(BucketsFor(expectedEntries)); }

void PhraseTrie::Reserve(std::size_t entries) {
    const std::size_t buckets = BucketsFor(entries);
    if (buckets > m_buckets.size()) Resize(buckets);
}

void PhraseTrie::Resize(std::size_t buckets) {
    HugeArray<Bucket> old(buckets);
    std::swap(old, m_buckets);
    m_growAt = buckets * 9 / 2;  // as BucketsFor allows
    // The cells are placed at random in the new table: the buckets of the
    // cells a little further on are fetched while these are put.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (i + kAhead < old.size()) {
            const Bucket& coming = old[i + kAhead];
            for (std::size_t k = 0; k < coming.used; ++k) Prefetch(coming.hash[k]);
        }
        const Bucket& bucket = old[i];
        for (std::size_t k = 0; k < bucket.used; ++k) {
            std::size_t index = BucketOf(bucket.hash[k]);
            while (m_buckets[index].used == kCellsPerBucket) index = NextBucket(index);
            m_buckets[index].Put(bucket.parent[k], bucket.hash[k], bucket.child[k]);
        }
    }
}

}  // namespace zix
