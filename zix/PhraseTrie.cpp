#include "PhraseTrie.h"

#include <algorithm>
#include <utility>

namespace zix {

// A table is made for 60 % of its cells in use and grows past 70 %, so that
// a lookup that fails meets a free cell soon.
std::size_t PhraseTrie::CellsFor(std::size_t entries) {
    return std::max<std::size_t>(1024, entries / 3 * 5 + 1);
}

PhraseTrie::PhraseTrie(std::size_t expectedEntries) { Resize(CellsFor(expectedEntries)); }

void PhraseTrie::Reserve(std::size_t entries) {
    const std::size_t cells = CellsFor(entries);
    if (cells > m_cells.size()) Resize(cells);
}

void PhraseTrie::Resize(std::size_t cells) {
    HugeArray<Cell> old(cells);
    std::swap(old, m_cells);
    m_growAt = cells / 10 * 7;  // as CellsFor allows
    // The cells are placed at random in the new table: the place of a cell a
    // little further on is fetched while this one is put.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (i + kAhead < old.size() && old[i + kAhead].child != 0) Prefetch(old[i + kAhead].hash);
        const Cell& cell = old[i];
        if (cell.child == 0) continue;
        std::size_t slot = SlotOf(cell.hash);
        while (m_cells[slot].child != 0) {
            if (++slot == cells) slot = 0;
        }
        m_cells[slot] = cell;
    }
}

}  // namespace zix
