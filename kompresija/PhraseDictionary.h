#pragma once
// The dictionary of the LZ78 and LZW coders: entries in the order they were
// appended, an entry's position being its number (LZW's code; LZ78 numbers
// its entries from position + 1). Entries are never changed; equal entries
// may exist (a run's last entry repeats an earlier one), and a lookup
// answers the highest position of an equal entry. An index from string to
// that highest position keeps the lookup from scanning every entry on every
// character, while answering exactly what a scan from the first to the last
// entry would.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class PhraseDictionary {
public:
    // Appends `entry`; its position is the size before the append.
    void Append(const std::string& entry) {
        const auto [slot, added] = m_highestCode.try_emplace(entry, Size());
        m_shadowed.push_back(added ? -1 : slot->second);
        slot->second = Size();
        m_entries.push_back(entry);
    }

    // Takes the newest entry back; an equal entry before it answers again.
    void RemoveLast() {
        if (m_entries.empty()) return;
        const int shadowed = m_shadowed.back();
        if (shadowed < 0) {
            m_highestCode.erase(m_entries.back());
        } else {
            m_highestCode[m_entries.back()] = shadowed;
        }
        m_shadowed.pop_back();
        m_entries.pop_back();
    }

    // Room for `entries` in all, so that a run to the end of a long text
    // does not rebuild the index as it grows.
    void Reserve(std::size_t entries) {
        m_entries.reserve(entries);
        m_shadowed.reserve(entries);
        m_highestCode.reserve(entries);
    }

    int Size() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }

    // The entry at `code`; the caller keeps 0 <= code < Size().
    const std::string& operator[](int code) const { return m_entries[static_cast<std::size_t>(code)]; }

    // The highest position whose entry equals `phrase`, or -1.
    int Find(const std::string& phrase) const {
        const auto found = m_highestCode.find(phrase);
        return found == m_highestCode.end() ? -1 : found->second;
    }

    // Drops the entries from `size` on; the index is rebuilt so that a repeated
    // entry that stays behind answers again with its own code.
    void Truncate(int size) {
        if (size < 0 || size >= Size()) return;
        m_entries.resize(static_cast<std::size_t>(size));
        m_shadowed.resize(static_cast<std::size_t>(size));
        m_highestCode.clear();
        for (int code = 0; code < Size(); ++code) m_highestCode[m_entries[static_cast<std::size_t>(code)]] = code;
    }

    std::vector<std::string>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_entries.end(); }

    void Clear() {
        m_entries.clear();
        m_shadowed.clear();
        m_highestCode.clear();
    }

private:
    std::vector<std::string> m_entries;
    std::unordered_map<std::string, int> m_highestCode;
    std::vector<int> m_shadowed;  // per entry: the position its string had before, or -1
};
