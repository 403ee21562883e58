#pragma once
// The dictionary of LZ78 and LZW as a trie: an entry is known by the entry
// it extends and the byte it adds, kept in an open-addressing hash table
// from (entry, byte) to the new entry's number. One lookup per input byte
// replaces the step coders' comparison of whole phrases; the answers are the
// same, since within one run every entry the coder looks up is unique (only
// a run's last entry repeats an earlier one, and it is never looked up).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zix {

class PhraseTrie {
public:
    // `expectedEntries` sizes the table at the start; it grows as needed.
    explicit PhraseTrie(std::size_t expectedEntries = 0);

    // The entry that extends `parent` by `byte`. When there is none, `fresh`
    // (never 0) becomes that entry and 0 is returned.
    std::uint32_t FindOrAdd(std::uint32_t parent, unsigned char byte, std::uint32_t fresh) {
        std::size_t slot = SlotOf(parent, byte);
        for (;;) {
            Cell& cell = m_cells[slot];
            if (cell.child == 0) break;
            if (cell.parent == parent && cell.byte == byte) return cell.child;
            slot = (slot + 1) & m_mask;
        }
        m_cells[slot] = Cell{parent, fresh, byte};
        if (++m_count > m_growAt) Grow();
        return 0;
    }

    std::size_t size() const { return m_count; }

private:
    struct Cell {
        std::uint32_t parent;
        std::uint32_t child;  // 0: the cell is free
        std::uint32_t byte;
    };

    std::size_t SlotOf(std::uint32_t parent, unsigned char byte) const {
        const std::uint64_t key = (std::uint64_t{parent} << 8) | byte;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> m_shift);
    }
    void Resize(std::size_t cells);
    void Grow() { Resize(m_cells.size() * 2); }

    std::vector<Cell> m_cells;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
    std::size_t m_count = 0;
    std::size_t m_growAt = 0;
};

}  // namespace zix
