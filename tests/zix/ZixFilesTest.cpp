// The files of zix in process: an output appears under its name only when
// committed, with the mode of any new file; until then an existing file
// stays as it was, and an output given up leaves nothing behind. Inputs
// open only when they are regular files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Files.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

// Counts the names directly in the folder, subfolders and links as one each, without going into
// them. A temporary file left beside an output would raise the number.
std::size_t EntriesIn(const TempDir& dir) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++count;
    return count;
}

void WriteText(zix::OutputFile& file, const std::string& text) {
    file.Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// The umask belongs to the whole process, so it is put back when the test leaves its scope, even
// after a failed ASSERT.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one in a single call; there is no way to read it
    // without setting it.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST(OutputFile, AppearsOnlyWhenCommittedWithTheModeOfANewFile) {
    TempDir dir;
    // Set before the output is made: a new file asks for 0666, and 0666 without the bits of 027 is
    // 0640, the mode expected below.
    const ScopedUmask mask(027);
    {
        // The inner block destroys the output before the folder is looked at, so anything its
        // destructor leaves or removes is included.
        zix::OutputFile file(dir.file("out.zix"));
        WriteText(file, "LZ77");
        EXPECT_FALSE(dir.exists("out.zix"));
        file.Commit();
    }
    EXPECT_EQ(dir.read("out.zix"), "LZ77");
    EXPECT_EQ(EntriesIn(dir), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("out.zix").c_str(), &info), 0);
    // st_mode also holds the type of the file; the mask keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(OutputFile, GivenUpLeavesNothingAndAnExistingFileUntouched) {
    TempDir dir;
    dir.write("out.zix", "precious");
    {
        zix::OutputFile file(dir.file("out.zix"));
        WriteText(file, "half a file");
        // Closing is not committing: the bytes are written and the file closed, yet the old
        // content must stay under the name.
        file.Close();
    }
    EXPECT_EQ(dir.read("out.zix"), "precious");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(OutputFile, CommitReplacesAnExistingFile) {
    TempDir dir;
    dir.write("out.zix", "old");
    zix::OutputFile file(dir.file("out.zix"));
    WriteText(file, "new");
    file.Commit();
    // Read while the output object still exists, so Commit alone must have put the new content in
    // place.
    EXPECT_EQ(dir.read("out.zix"), "new");
}

TEST(OutputFile, ThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "real");
    dir.write("real/out.zix", "old");
    // A relative target is resolved from the folder of the link, not from the working directory of
    // the test.
    std::filesystem::create_symlink("real/out.zix", dir.path() / "link.zix");
    zix::OutputFile file(dir.file("link.zix"));
    WriteText(file, "new");
    file.Commit();
    // A rename onto the link's own name would have put a regular file in its place and left
    // real/out.zix old.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.zix"));
    EXPECT_EQ(dir.read("real/out.zix"), "new");
    // The two are the folder real and the link; files inside real are not counted.
    EXPECT_EQ(EntriesIn(dir), 2u);
}

// A rename would replace the device; its bytes go to it directly.
TEST(OutputFile, WritesADeviceInPlace) {
    {
        zix::OutputFile file("/dev/null");
        WriteText(file, "LZ77");
        file.Commit();
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(OutputFile, RefusesAFolderAndAFolderThatIsNotThere) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    EXPECT_THROW(zix::OutputFile(dir.file("sub")), wholefile::FileError);
    EXPECT_THROW(zix::OutputFile(dir.file("missing/out.zix")), wholefile::FileError);
    // Only sub is there: neither refusal left a file behind or made the folder missing.
    EXPECT_EQ(EntriesIn(dir), 1u);
}

struct RefusedInput {
    const char* name;
    std::string path;  // "" for a FIFO made by the test
    // Compared whole. It does not hold the path, which the error carries apart in file().
    std::string message;
};

void PrintTo(const RefusedInput& c, std::ostream* os) { *os << c.name; }

class InputFileRefuses : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(InputFileRefuses, WithoutBlocking) {
    TempDir dir;
    std::string path = GetParam().path;
    if (path.empty()) {
        path = dir.file("fifo");
        // Nobody opens this FIFO for writing, so an ordinary blocking open for reading would wait
        // forever and hang the test.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    try {
        wholefile::InputFile input(path);
        // Reached only when the constructor did not throw. FAIL records the failure and returns;
        // it throws nothing the catch below could take.
        FAIL() << "opened " << path;
    } catch (const wholefile::FileError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputFileRefuses,
                         ::testing::Values(RefusedInput{"fifo", "", "is a FIFO, not a regular file"},
                                           RefusedInput{"folder", "/", "is a folder, not a regular file"},
                                           RefusedInput{"device", "/dev/null", "is a device, not a regular file"},
                                           RefusedInput{"missing", "/nonexistent/zix-input",
                                                        "cannot open: No such file or directory"}),
                         [](const ::testing::TestParamInfo<RefusedInput>& testInfo) { return std::string(testInfo.param.name); });

TEST(InputFile, KnowsItsSizeAndItsLinks) {
    TempDir dir;
    dir.write("in.txt", "abracadabra");
    // A hard link is a second name for the same inode, so only the identity of the file, not its
    // path, can show that both are one.
    ASSERT_EQ(::link(dir.file("in.txt").c_str(), dir.file("hard").c_str()), 0);
    std::filesystem::create_symlink(dir.file("in.txt"), dir.file("soft"));
    // The same bytes in a file of its own: equal content must not count as the same file.
    dir.write("other", "abracadabra");
    const wholefile::InputFile input(dir.file("in.txt"));
    EXPECT_EQ(input.size(), 11u);
    for (const char* name : {"in.txt", "hard", "soft"}) {
        EXPECT_TRUE(zix::IdentityOfOutput(dir.file(name)).IsSameFileAs(input.identity())) << name;
    }
    // A name with no file behind it has no identity to share, so it must compare as different
    // rather than fail.
    for (const char* name : {"other", "not-there"}) {
        EXPECT_FALSE(zix::IdentityOfOutput(dir.file(name)).IsSameFileAs(input.identity())) << name;
    }
    EXPECT_FALSE(zix::IdentityOfOutput("-").IsSameFileAs(input.identity()));
}

}  // namespace
