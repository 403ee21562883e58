/*
 * Exercises BinaryFile inside a temporary folder: opening in its three modes, reading, seeking,
 * writing and setting the length. Most tests lay down content through TempDir, act through a
 * BinaryFile, and then check both what its calls answer and what the file holds when read back by
 * path. The read-backs happen while the BinaryFile is still open, so they hold only as long as its
 * writes are not kept in a buffer. Refusals come back as false, 0 bytes or -1, and a failed open
 * can also hand out its errno through an optional pointer.
 */
#include "BinaryFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

using dialogbase::BinaryFile;

TEST(BinaryFile, OpenOfAMissingFileGivesTheSystemsCause) {
    testsupport::TempDir dir;
    BinaryFile file;
    int cause = 0;
    EXPECT_FALSE(file.Open(dir.file("missing"), BinaryFile::Mode::Read, &cause));
    EXPECT_EQ(cause, ENOENT);
    EXPECT_FALSE(file.IsOpen());
}

TEST(BinaryFile, CreateInAMissingFolderGivesTheSystemsCause) {
    testsupport::TempDir dir;
    BinaryFile file;
    int cause = 0;
    // CreateWrite makes the file itself but not the folders above it, so the missing "no/such"
    // refuses the open.
    EXPECT_FALSE(file.Open(dir.file("no/such/folder"), BinaryFile::Mode::CreateWrite, &cause));
    EXPECT_EQ(cause, ENOENT);
}

TEST(BinaryFile, WritesReachTheFileAtOnceAndCreateTruncates) {
    testsupport::TempDir dir;
    dir.write("out", "an older and longer content");
    BinaryFile file;
    ASSERT_TRUE(file.Open(dir.file("out"), BinaryFile::Mode::CreateWrite));
    // The count is needed because of the zero byte: built from the bare literal, the string would
    // stop after "LZ78" with 4 bytes.
    EXPECT_TRUE(file.Write(std::string("LZ78\0x", 6)));
    EXPECT_EQ(dir.read("out"), std::string("LZ78\0x", 6));  // unbuffered: no close needed
    EXPECT_EQ(file.GetLength(), 6);
}

TEST(BinaryFile, ReadAnswersHowManyBytesArrived) {
    testsupport::TempDir dir;
    dir.write("in", "abcdefghij");
    BinaryFile file;
    ASSERT_TRUE(file.Open(dir.file("in"), BinaryFile::Mode::Read));
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(file.GetPosition(), 4);
    // Six bytes remain after position 4, so asking for 8 is a short read and no error; the next
    // call, at the end, gives 0.
    EXPECT_EQ(file.Read(buffer, 8), 6u);  // the end of the file comes first
    EXPECT_EQ(file.Read(buffer, 8), 0u);
    // Seek answers the new position from the start of the file: 3 back from the end of 10 bytes is
    // 7, which leaves "hij".
    EXPECT_EQ(file.Seek(-3, BinaryFile::Origin::End), 7);
    EXPECT_EQ(file.Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "hij");
    EXPECT_EQ(file.GetLength(), 10);
}

TEST(BinaryFile, AClosedFileReadsNothingAndRefusesWrites) {
    BinaryFile file;
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_FALSE(file.Write("x", 1));
    // 0 is a valid length and a valid position, so a closed file answers -1 to stay distinct.
    EXPECT_EQ(file.GetLength(), -1);
    EXPECT_EQ(file.GetPosition(), -1);
    EXPECT_EQ(file.Seek(0), -1);
}

// A file written to "abcdef", cut to a length, then extended by "XY".
struct SetLengthCase {
    long long length;
    bool accepted;
    std::string content;  // after the cut and the write of "XY"
};

class BinaryFileSetLength : public ::testing::TestWithParam<SetLengthCase> {};

// SetLength has to move the position too. After "abcdef" it stands at 6; cut to 4 with the
// position left there, the next write would leave a gap of two zero bytes before "XY".
TEST_P(BinaryFileSetLength, CutsTheFileAndTheNextWriteContinuesAtItsEnd) {
    testsupport::TempDir dir;
    BinaryFile file;
    ASSERT_TRUE(file.Open(dir.file("out"), BinaryFile::Mode::CreateWrite));
    ASSERT_TRUE(file.Write(std::string("abcdef")));
    EXPECT_EQ(file.SetLength(GetParam().length), GetParam().accepted);
    ASSERT_TRUE(file.Write(std::string("XY")));
    EXPECT_EQ(dir.read("out"), GetParam().content);
}

// Length 8 lengthens the six bytes with two zero bytes, so the expected string needs its count of
// 10. A refused -1 changes neither length nor position, and "XY" follows the "f".
INSTANTIATE_TEST_SUITE_P(Lengths, BinaryFileSetLength,
                         ::testing::Values(SetLengthCase{0, true, "XY"}, SetLengthCase{4, true, "abcdXY"},
                                           SetLengthCase{6, true, "abcdefXY"},
                                           SetLengthCase{8, true, std::string("abcdef\0\0XY", 10)},
                                           SetLengthCase{-1, false, "abcdefXY"}));

TEST(BinaryFile, SetLengthNeedsAFileOpenForWriting) {
    testsupport::TempDir dir;
    dir.write("in", "abcdef");
    BinaryFile file;
    EXPECT_FALSE(file.SetLength(0));
    ASSERT_TRUE(file.Open(dir.file("in"), BinaryFile::Mode::Read));
    EXPECT_FALSE(file.SetLength(2));
    EXPECT_EQ(dir.read("in"), "abcdef");
}

TEST(BinaryFile, WriteExistingKeepsTheBytesAndNeedsTheFile) {
    testsupport::TempDir dir;
    dir.write("out", "abcdef");
    BinaryFile file;
    ASSERT_TRUE(file.Open(dir.file("out"), BinaryFile::Mode::WriteExisting));
    EXPECT_EQ(file.GetLength(), 6);
    ASSERT_TRUE(file.SetLength(3));
    // The cut to 3 also put the position at 3, so "Z" lands behind "abc" and not over the "a".
    ASSERT_TRUE(file.Write(std::string("Z")));
    EXPECT_EQ(dir.read("out"), "abcZ");
    int cause = 0;
    EXPECT_FALSE(file.Open(dir.file("missing"), BinaryFile::Mode::WriteExisting, &cause));
    EXPECT_EQ(cause, ENOENT);
}

}  // namespace
