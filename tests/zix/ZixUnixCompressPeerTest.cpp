// The .Z files of zix -c lzc against the real compress (ncompress) and
// gzip's uncompress, both ways, on a table of inputs for every largest code
// width and with and without block mode:
//  - compress -d and uncompress restore, byte for byte, every file zix
//    writes, and zix -d restores it too;
//  - zix -d restores every file compress writes that compress -d itself
//    restores. compress -C and compress -b 9 write some files its own
//    reader cannot read back (the reader is the judge of the format): those
//    cases are proven with zix's own files above.
// The inputs include, for each width up to the largest, files whose codes
// end one before, at and one after the code where the reader widens (or,
// at the largest width, where its dictionary is full).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Inputs.h"
#include "UnixCompress.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;
using zixtest::Zix;

struct PeerCase {
    int bits;
    bool blockMode;
};

std::string PeerName(const ::testing::TestParamInfo<PeerCase>& info) {
    return "b" + std::to_string(info.param.bits) + (info.param.blockMode ? "_block" : "_plain");
}

// A shell line in the test's folder, for the peers' standard streams.
ProcessResult Shell(const TempDir& dir, const std::string& line) { return RunProcess("/bin/sh", {"-c", line}, dir.path().string()); }

// Random bytes cut where zix's writer has made exactly `codes` codes: each
// byte adds at most one code, so a search over the length finds it.
std::string InputOfCodes(std::uint64_t codes, const wholefile::UnixCompressOptions& options) {
    const std::string bytes = zixtest::RandomBytes(4 * codes + 64, static_cast<unsigned>(codes));
    const auto codesOf = [&](std::size_t length) {
        wholefile::MemorySource source(std::string_view(bytes).substr(0, length));
        wholefile::StringSink sink;
        return wholefile::CompressUnix(source, sink, options).codes;
    };
    std::size_t low = 0;
    std::size_t high = bytes.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (codesOf(middle) < codes) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    EXPECT_EQ(codesOf(low), codes);
    return bytes.substr(0, low);
}

struct NamedInput {
    std::string name;
    std::string bytes;
};

std::vector<NamedInput> InputsFor(const PeerCase& c) {
    std::vector<NamedInput> inputs = {
        {"empty", ""},
        {"one_byte", "x"},
        {"text", zixtest::EnglishLikeText(120000)},
        {"random", zixtest::RandomBytes(120000, 5)},
    };
    // Text and random bytes by turns: the dictionary fills again and again,
    // and in block mode the writer clears it where the random bytes begin.
    std::string changing;
    for (unsigned turn = 0; turn < 4; ++turn) {
        changing += zixtest::EnglishLikeText(150000, turn + 1);
        changing += zixtest::RandomBytes(150000, turn + 11);
    }
    inputs.push_back({"text_and_random_by_turns", changing});
    const wholefile::UnixCompressOptions options{c.bits, c.blockMode};
    const std::uint64_t firstCode = c.blockMode ? 257 : 256;
    for (int width = 9; width <= c.bits; ++width) {
        // The reader widens before the code at which its next free code,
        // one entry behind the writer's, no longer fits the width.
        const std::uint64_t boundary = (std::uint64_t{1} << width) - firstCode + 1;
        for (const std::uint64_t codes : {boundary - 1, boundary, boundary + 1}) {
            inputs.push_back({"codes_" + std::to_string(codes), InputOfCodes(codes, options)});
        }
    }
    return inputs;
}

class UnixCompressPeers : public ::testing::TestWithParam<PeerCase> {};

TEST_P(UnixCompressPeers, RestoreEachOthersFiles) {
    const PeerCase& c = GetParam();
    const std::string options = "-b " + std::to_string(c.bits) + (c.blockMode ? "" : " -C");
    TempDir dir;
    int compressFilesChecked = 0;
    const std::vector<NamedInput> inputs = InputsFor(c);
    for (const NamedInput& input : inputs) {
        SCOPED_TRACE(input.name);
        dir.write("in", input.bytes);
        std::vector<std::string> zixArguments = {"-c", "lzc", "-b", std::to_string(c.bits)};
        if (!c.blockMode) zixArguments.push_back("-C");
        zixArguments.insert(zixArguments.end(), {"in", "ours.Z"});
        ASSERT_EQ(Zix(dir, zixArguments).exitCode, 0);
        const std::string ours = dir.read("ours.Z");
        ASSERT_GE(ours.size(), 3u);
        EXPECT_EQ(static_cast<unsigned char>(ours[2]), static_cast<unsigned>(c.bits) | (c.blockMode ? 0x80u : 0u));

        const ProcessResult byCompress = Shell(dir, std::string(COMPRESS_BINARY) + " -d -c < ours.Z > by_compress");
        EXPECT_EQ(byCompress.exitCode, 0) << byCompress.err;
        EXPECT_TRUE(dir.read("by_compress") == input.bytes) << "compress -d differs";
        const ProcessResult byUncompress = Shell(dir, std::string(UNCOMPRESS_BINARY) + " -c < ours.Z > by_uncompress");
        EXPECT_EQ(byUncompress.exitCode, 0) << byUncompress.err;
        EXPECT_TRUE(dir.read("by_uncompress") == input.bytes) << "uncompress differs";
        ASSERT_EQ(Zix(dir, {"-d", "ours.Z", "by_zix"}).exitCode, 0);
        EXPECT_TRUE(dir.read("by_zix") == input.bytes) << "zix -d of its own file differs";

        // compress exits with 2 when its file is no smaller than the input.
        const int compressed = Shell(dir, std::string(COMPRESS_BINARY) + " -c " + options + " < in > theirs.Z").exitCode;
        ASSERT_TRUE(compressed == 0 || compressed == 2) << compressed;
        const bool theirsValid = Shell(dir, std::string(COMPRESS_BINARY) + " -d -c < theirs.Z > own").exitCode == 0 &&
                                 dir.read("own") == input.bytes;
        const ProcessResult restored = Zix(dir, {"-d", "theirs.Z", "theirs_by_zix"});
        if (theirsValid) {
            ++compressFilesChecked;
            EXPECT_EQ(restored.exitCode, 0) << restored.err;
            EXPECT_TRUE(dir.read("theirs_by_zix") == input.bytes) << "zix -d of compress's file differs";
        } else {
            // A file the reader refuses is damaged; zix need not see it (a
            // .Z file has no check sum), but it ends as with any file.
            EXPECT_TRUE(restored.exitCode == 0 || restored.exitCode == 1) << restored.exitCode;
        }
        std::filesystem::remove(dir.path() / "theirs_by_zix");
    }
    // Block mode from 10 bits on is compress's usual file: every one counts.
    if (c.blockMode && c.bits >= 10) {
        EXPECT_EQ(compressFilesChecked, static_cast<int>(inputs.size()));
    }
    EXPECT_GT(compressFilesChecked, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, UnixCompressPeers,
                         ::testing::Values(PeerCase{9, true}, PeerCase{10, true}, PeerCase{11, true},
                                           PeerCase{12, true}, PeerCase{13, true}, PeerCase{14, true},
                                           PeerCase{15, true}, PeerCase{16, true}, PeerCase{9, false},
                                           PeerCase{10, false}, PeerCase{11, false}, PeerCase{12, false},
                                           PeerCase{13, false}, PeerCase{14, false}, PeerCase{15, false},
                                           PeerCase{16, false}),
                         PeerName);

}  // namespace
