// Running out of memory while a decompression file is loaded or a step is
// taken: the decoder reports it under its dialog's caption and ends the
// decoding like a damaged file, and the program goes on. The allocations
// are refused by this test's own operator new, which fails every request
// of at least a given size while it is armed; what it serves comes from
// malloc, so its operator delete frees it (also under AddressSanitizer,
// whose own operator delete would take it for a mismatch).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixBombs.h"

namespace {

std::size_t g_refuseFrom = 0;  // 0: every request is served

}  // namespace

void* operator new(std::size_t size) {
    if (g_refuseFrom != 0 && size >= g_refuseFrom) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The compiler cannot see that these free only what the operator new above
// took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using testsupport::LZ77Bomb;
using testsupport::LZ78Bomb;
using testsupport::LZWBomb;
using testsupport::SeamRecorder;
using testsupport::TempDir;

// Refuses every allocation of at least `size` bytes while it lives.
class RefusedAllocations {
public:
    explicit RefusedAllocations(std::size_t size) { g_refuseFrom = size; }
    ~RefusedAllocations() { g_refuseFrom = 0; }
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;
};

const std::string kNoMemory = "Nema dovoljno memorije za dekompresiju!";

TEST(OutOfMemory, LoadingAnLZ77FileIsRefusedWithAMessage) {
    TempDir dir;
    dir.write("file.zix", LZ77Bomb(4));
    SeamRecorder boxes;
    LZ77Decoder decoder;
    decoder.m_strFile = dir.file("file.zix");
    bool loaded = true;
    {
        RefusedAllocations refused(64 * 1024);
        loaded = decoder.LoadFile();
    }
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(decoder.m_file.IsOpen());
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"LZ77  Dekompresija: " + kNoMemory});
}

// A step that cannot make its entry ends the decoding with the message and
// leaves the text of the step before; a step back leaves that end, and with
// memory again the decoding reaches the text a run without the failure gives.
template <typename Decoder>
void CheckFailedStep(const std::string& bytes, const std::string& caption) {
    TempDir dir;
    dir.write("file.zix", bytes);
    SeamRecorder boxes;
    const DecodeRun whole = [&] {
        Decoder fresh;
        return DecodeToEnd(fresh, dir.file("file.zix"));
    }();
    boxes.boxes.clear();

    Decoder decoder;
    decoder.m_strFile = dir.file("file.zix");
    ASSERT_TRUE(decoder.LoadFile());
    std::string before;
    before.reserve(whole.text.size());  // so that keeping the text asks for no memory
    DecodeResult failed;
    {
        RefusedAllocations refused(300);
        for (;;) {
            before = decoder.m_strGenerated;
            failed = decoder.Step();
            if (failed.ended) break;
        }
    }
    ASSERT_TRUE(failed.message.has_value());
    EXPECT_EQ(failed.message->caption + ": " + failed.message->text, caption + ": " + kNoMemory);
    EXPECT_TRUE(failed.damaged);
    EXPECT_FALSE(failed.decoded);
    EXPECT_EQ(decoder.m_strGenerated, before);
    EXPECT_FALSE(before.empty());
    EXPECT_LT(before.size(), whole.text.size());
    EXPECT_EQ(whole.text.compare(0, before.size(), before), 0);

    decoder.Back();
    decoder.ToEnd();
    EXPECT_EQ(decoder.m_strGenerated, whole.text);
}

TEST(OutOfMemory, AnLZ78StepEndsTheDecodingWithAMessage) { CheckFailedStep<LZ78Decoder>(LZ78Bomb(600), "LZ78 Dekompresija"); }

TEST(OutOfMemory, AnLZWStepEndsTheDecodingWithAMessage) { CheckFailedStep<LZWDecoder>(LZWBomb(600), "LZW Dekompresija"); }

}  // namespace
