#include "PhraseTrie.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zix {

PhraseTrie::PhraseTrie(std::size_t expectedEntries) {
    // At most 70 % of the cells are in use, so that a lookup that fails
    // meets a free cell soon.
    const std::size_t wanted = std::max<std::size_t>(1024, expectedEntries + expectedEntries / 2);
    Resize(std::bit_ceil(wanted));
}

void PhraseTrie::Resize(std::size_t cells) {
    HugeArray<Cell> old(cells);
    std::swap(old, m_cells);
    m_mask = cells - 1;
    m_shift = static_cast<unsigned>(64 - std::countr_zero(cells));
    m_growAt = cells / 10 * 7;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const Cell& cell = old[i];
        if (cell.child == 0) continue;
        std::size_t slot = SlotOf(cell.hash);
        while (m_cells[slot].child != 0) slot = (slot + 1) & m_mask;
        m_cells[slot] = cell;
    }
}

}  // namespace zix
