#pragma once
// A large zero-filled array in its own anonymous mapping, on huge pages
// where the kernel offers them: the dictionaries are read at random all
// over, and with 4 KiB pages most of those reads would also miss the TLB.

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace wholefile {

// Starts loading the cache line of `address`, to be read soon. (GCC's dead
// code elimination drops __builtin_prefetch of an address read from memory,
// so on x86-64 the instruction is written out.)
inline void PrefetchLine(const void* address) {
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

template <typename T>
class HugeArray {
    static_assert(std::is_trivially_copyable_v<T>, "the array is zero-filled memory, not constructed objects");

public:
    HugeArray() = default;
    explicit HugeArray(std::size_t count) {
        if (count == 0) return;
        if (count > (std::size_t{1} << 60) / sizeof(T)) throw std::bad_alloc();
        m_bytes = RoundUp(count * sizeof(T));
        void* memory = ::mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        ::madvise(memory, m_bytes, MADV_HUGEPAGE);
        m_data = static_cast<T*>(memory);
        m_count = count;
    }
    ~HugeArray() {
        if (m_data != nullptr) ::munmap(m_data, m_bytes);
    }
    HugeArray(HugeArray&& other) noexcept { Swap(other); }
    HugeArray& operator=(HugeArray&& other) noexcept {
        HugeArray(std::move(other)).Swap(*this);
        return *this;
    }
    HugeArray(const HugeArray&) = delete;
    HugeArray& operator=(const HugeArray&) = delete;

    T* data() { return m_data; }
    const T* data() const { return m_data; }
    std::size_t size() const { return m_count; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static std::size_t RoundUp(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
    void Swap(HugeArray& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_count, other.m_count);
        std::swap(m_bytes, other.m_bytes);
    }

    T* m_data = nullptr;
    std::size_t m_count = 0;
    std::size_t m_bytes = 0;
};

}  // namespace wholefile
