#pragma once
// Where zix's coders take their bytes from and put them to: a source and a
// sink that move whole blocks (one virtual call per block, never per byte),
// and the buffers that the coders' inner loops read and write directly.
//
// A failing read or write throws FileError, which names the file, so that
// the program reports "zix: <file>: <what is wrong>" in one place.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "HugeArray.h"

namespace wholefile {

class FileError : public std::runtime_error {
public:
    FileError(std::string file, const std::string& what) : std::runtime_error(what), m_file(std::move(file)) {}
    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `count` bytes; fewer only at the end of the input, 0 there.
    virtual std::size_t Read(unsigned char* into, std::size_t count) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all `count` bytes.
    virtual void Write(const unsigned char* data, std::size_t count) = 0;
};

// Bytes in memory as a source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Read(unsigned char* into, std::size_t count) override;

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// Collects everything written into a string.
class StringSink : public ByteSink {
public:
    void Write(const unsigned char* data, std::size_t count) override {
        m_bytes.append(reinterpret_cast<const char*>(data), count);
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// An array that grows, for the restored text of a decoder and the places
// of its entries (on huge pages: the copies read them all over).
template <typename T>
class GrowingArray {
public:
    T* data() { return m_data.data(); }
    const T* data() const { return m_data.data(); }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }
    // For a loop that writes the elements through data(): the caller has
    // reserved the room and written up to `size`.
    void SetSize(std::size_t size) { m_size = size; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    const T& back() const { return m_data[m_size - 1]; }
    // Makes room for `count` more elements; pointers into the array may move.
    [[gnu::always_inline]] void Reserve(std::size_t count) {
        if (count > m_capacity - m_size) Grow(count);
    }
    // The caller has reserved the room.
    void Append(const T* from, std::size_t count) {
        std::memcpy(m_data.data() + m_size, from, count * sizeof(T));
        m_size += count;
    }
    // Appends the `count` elements from `from` on, which lie in the array
    // (they may end at its end); the caller has reserved count + kCopySlack.
    // Short runs are copied as one block of kCopySlack, read whole before it
    // is written, since most entries of a dictionary are short.
    static constexpr std::size_t kCopySlack = 16;
    void AppendFromWithin(std::size_t from, std::size_t count) {
        T* const to = m_data.data() + m_size;
        if (count * sizeof(T) <= kCopySlack) {
            unsigned char block[kCopySlack];
            std::memcpy(block, m_data.data() + from, kCopySlack);
            std::memcpy(to, block, kCopySlack);
        } else {
            std::memcpy(to, m_data.data() + from, count * sizeof(T));
        }
        m_size += count;
    }
    void Push(T value) { m_data[m_size++] = value; }
    void PushBack(T value) {
        Reserve(1);
        Push(value);
    }

private:
    void Grow(std::size_t count) {
        std::size_t capacity = m_capacity < 4096 ? 4096 : m_capacity;
        while (capacity - m_size < count) {
            if (capacity > (std::size_t{1} << 60) / sizeof(T)) throw std::bad_alloc();
            capacity *= 2;
        }
        HugeArray<T> bigger(capacity);
        if (m_size > 0) std::memcpy(bigger.data(), m_data.data(), m_size * sizeof(T));
        m_data = std::move(bigger);
        m_capacity = capacity;
    }

    HugeArray<T> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

using GrowingBytes = GrowingArray<unsigned char>;

// Output in large blocks: a coder puts its records here and the sink gets
// one write per block.
class OutputBuffer {
public:
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

    explicit OutputBuffer(ByteSink& sink, std::size_t capacity = kDefaultCapacity);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Room for `count` bytes (at most the capacity) at the returned pointer;
    // Commit says how many were put there.
    unsigned char* Reserve(std::size_t count) {
        if (count > m_capacity - m_fill) Drain();
        return m_data.get() + m_fill;
    }
    void Commit(std::size_t count) {
        m_fill += count;
        m_total += count;
    }
    void Put(const void* data, std::size_t count);
    // Hands what is buffered to the sink.
    void Flush() { Drain(); }
    std::uint64_t total() const { return m_total; }

private:
    void Drain();
    ByteSink& m_sink;
    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_fill = 0;
    std::uint64_t m_total = 0;
};

// Input in large blocks, read straight from the buffer by the coders.
class InputBuffer {
public:
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

    explicit InputBuffer(ByteSource& source, std::size_t capacity = kDefaultCapacity);
    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

    const unsigned char* data() const { return m_data.get() + m_position; }
    std::size_t available() const { return m_end - m_position; }
    void Skip(std::size_t count) { m_position += count; }

    // True when every byte has been taken (reads on when the block is used up).
    bool AtEnd() { return m_position == m_end && Refill() == 0; }
    // The next byte; the caller has made sure it exists (AtEnd is false).
    unsigned char Take() { return m_data[m_position++]; }

    // Makes at least `count` bytes (at most the capacity) available unless
    // the input ends first; returns how many are available.
    std::size_t Ensure(std::size_t count);
    // Bytes taken so far.
    std::uint64_t consumed() const { return m_consumedBefore + m_position; }

private:
    std::size_t Refill();
    ByteSource& m_source;
    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::uint64_t m_consumedBefore = 0;  // bytes dropped from the front of the buffer
    bool m_sourceEnded = false;
};

}  // namespace wholefile
