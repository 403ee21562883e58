#pragma once
// A stack of what each press did, for "Korak natrag". Its entries sit in
// blocks that never move: "Do kraja" on a large input pushes hundreds of
// thousands of them, and a growing vector would copy them all again at
// each doubling and touch twice their memory.

#include <cstddef>
#include <utility>
#include <vector>

template <typename Entry>
class StepJournal {
public:
    bool empty() const { return m_blocks.empty(); }
    std::size_t size() const { return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * kBlock + m_blocks.back().size(); }

    void push_back(Entry entry) {
        if (m_blocks.empty() || m_blocks.back().size() == kBlock) {
            if (m_spare.capacity() == kBlock) {
                m_blocks.push_back(std::move(m_spare));
                m_spare = {};
            } else {
                m_blocks.emplace_back().reserve(kBlock);
            }
        }
        m_blocks.back().push_back(std::move(entry));
    }

    // The newest entry; the journal must not be empty.
    Entry& back() { return m_blocks.back().back(); }
    const Entry& back() const { return m_blocks.back().back(); }

    void pop_back() {
        m_blocks.back().pop_back();
        if (m_blocks.back().empty()) {
            // Kept for the next push, so that stepping to and fro across a
            // block's edge allocates nothing.
            m_spare = std::move(m_blocks.back());
            m_blocks.pop_back();
        }
    }

    void clear() {
        m_blocks.clear();
        m_spare = {};
    }

private:
    static constexpr std::size_t kBlock = 4096;
    std::vector<std::vector<Entry>> m_blocks;  // all full but the last, which is never empty
    std::vector<Entry> m_spare;                // an empty block of full capacity, or nothing
};
