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

#include <cstddef>
#include <cstdint>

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
        std::size_t slot = SlotOf(hash);
        for (;;) {
            Cell& cell = m_cells[slot];
            if (cell.child == 0) break;
            if (cell.hash == hash && cell.parent == parent) return cell.child;
            if (++slot == m_cells.size()) slot = 0;
        }
        m_cells[slot] = Cell{parent, fresh, hash};
        if (++m_count > m_growAt) Grow();
        return 0;
    }

    // Makes room for `entries` in all, so that the table need not grow again
    // until then.
    void Reserve(std::size_t entries);

    // Starts fetching the cells where the string of hash `hash` would be.
    void Prefetch(std::uint32_t hash) const { PrefetchLine(&m_cells[SlotOf(hash)]); }

    std::size_t size() const { return m_count; }

private:
    struct Cell {
        std::uint32_t parent;
        std::uint32_t child;  // 0: the cell is free
        std::uint32_t hash;   // of the entry's string
    };

    // The hash, mixed, scaled to the table's size (which need not be a power
    // of two, so that the table is no larger than its entries need).
    std::size_t SlotOf(std::uint32_t hash) const {
        const std::uint32_t mixed = hash * 0x9E3779B9u;
        return static_cast<std::size_t>((std::uint64_t{mixed} * m_cells.size()) >> 32);
    }
    static std::size_t CellsFor(std::size_t entries);
    void Resize(std::size_t cells);
    void Grow() { Resize(m_cells.size() * 2); }

    HugeArray<Cell> m_cells;
    std::size_t m_count = 0;
    std::size_t m_growAt = 0;
};

}  // namespace zix
