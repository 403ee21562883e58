// What the three dictionary methods share, checked once for each of them
// through the window-free drivers: round trips, where the compressed file
// goes, outputs that would replace their input, and damaged files.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "CurrentDirectory.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::SeamRecorder;
using testsupport::TempDir;
using toolkit::MessageBoxCall;

struct Method {
    const char* name;
    const zix::MethodFormat* format;
    std::size_t fileInputLimit;  // bytes of an input file that get coded
};

void PrintTo(const Method& m, std::ostream* os) { *os << m.name; }

const Method kMethods[] = {
    {"LZ77", &zix::kLZ77, std::string::npos},
    {"LZ78", &zix::kLZ78, 256},
    {"LZW", &zix::kLZW, 256},
};

std::string AllBytesButZero() {
    std::string bytes;
    for (int value = 1; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

const std::vector<std::string> kInputs = {
    "a", "ab", "abracadabra", std::string(300, 'a'), "TOBEORNOTTOBEORTOBEORNOT", AllBytesButZero(),
    "\xE8\xE6\xF0\x9A\x9E and \xE8\xE6\xF0\x9A\x9E again",
};

bool HasTypedText(const Method& method) { return method.format->typedTextName[0] != '\0'; }

class Methods : public ::testing::TestWithParam<Method> {
protected:
    int Code() const { return GetParam().format->method; }
    const zix::MethodFormat& Format() const { return *GetParam().format; }

    // A request for the input file `name` in the input folder, with the
    // outputs in the output folder.
    CodingRequest FileRequest(const std::string& name) const {
        CodingRequest request;
        request.inputFolder = m_dir.file("in") + "/";
        request.inputName = name;
        request.outputDirectory = m_dir.file("out") + "/";
        request.createCompressed = request.writeTrace = true;
        return request;
    }

    void SetUp() override {
        std::filesystem::create_directories(m_dir.path() / "in");
        std::filesystem::create_directories(m_dir.path() / "out");
        std::filesystem::create_directories(m_dir.path() / "cwd");
    }

    TempDir m_dir;
    CurrentDirectory m_here{m_dir.path()};
    SeamRecorder m_seams;
};

TEST_P(Methods, AFileRoundTripsThroughItsCompressedFile) {
    for (const std::string& input : kInputs) {
        SCOPED_TRACE(testing::PrintToString(input));
        m_dir.write("in/ulaz.txt", input);
        CodeWithMethod(Code(), FileRequest("ulaz.txt"));
        const DecodeRun run = DecodeWithMethod(Code(), m_dir.file("out/ulaz.zix"));
        EXPECT_TRUE(run.loaded);
        EXPECT_FALSE(run.damaged);
        EXPECT_EQ(run.text, input.substr(0, GetParam().fileInputLimit));
    }
    EXPECT_TRUE(m_seams.boxes.empty());
    EXPECT_EQ(m_seams.trace, "");
}

TEST_P(Methods, ATypedTextRoundTripsThroughTheMethodsOwnFile) {
    if (!HasTypedText(GetParam())) GTEST_SKIP() << "codes input files only";
    CurrentDirectory cwd(m_dir.path() / "cwd");
    for (const std::string& input : kInputs) {
        SCOPED_TRACE(testing::PrintToString(input));
        CodingRequest request;
        request.typedText = input;
        request.outputDirectory = m_dir.file("out") + "/";
        request.createCompressed = true;
        CodeWithMethod(Code(), request);
        // LZW's file of a typed text lands in the current directory, LZ78's
        // in the output folder.
        const std::string expected = (Format().typedTextInOutputFolder ? m_dir.file("out") : m_dir.file("cwd")) +
                                     "/" + Format().typedTextName;
        EXPECT_EQ(zix::CompressedPath(Format(), request.outputDirectory, ""),
                  Format().typedTextInOutputFolder ? expected : std::string(Format().typedTextName));
        const DecodeRun run = DecodeWithMethod(Code(), expected);
        EXPECT_TRUE(run.loaded);
        EXPECT_EQ(run.text, input);
    }
    EXPECT_TRUE(m_seams.boxes.empty());
}

struct NameCase {
    const char* input;
    const char* compressed;
};

TEST_P(Methods, TheCompressedFileTakesTheInputsNameWithZix) {
    // The last three characters give way to "zix"; a shorter name gets ".zix".
    for (const NameCase& c : {NameCase{"ulaz.txt", "ulaz.zix"}, NameCase{"abc", "zix"}, NameCase{"a.b.dat", "a.b.zix"},
                              NameCase{"ab", "ab.zix"}, NameCase{"a", "a.zix"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(zix::CompressedName(c.input), c.compressed);
        EXPECT_EQ(zix::CompressedPath(Format(), m_dir.file("out") + "/", c.input), m_dir.file("out") + "/" + c.compressed);
        m_dir.write(std::string("in/") + c.input, "abab");
        CodeWithMethod(Code(), FileRequest(c.input));
        EXPECT_EQ(DecodeWithMethod(Code(), m_dir.file("out") + "/" + c.compressed).text, "abab");
    }
    EXPECT_TRUE(m_seams.boxes.empty());
}

TEST_P(Methods, ACompressedFileThatWouldBeTheInputIsRefusedAndTheInputStillCoded) {
    // "ulaz.zix" compresses to itself when the outputs go beside it.
    m_dir.write("out/ulaz.zix", "abracadabra");
    CodingRequest request = FileRequest("ulaz.zix");
    request.inputFolder = request.outputDirectory;
    CodeWithMethod(Code(), request);
    const std::string path = m_dir.file("out/ulaz.zix");
    EXPECT_EQ(m_seams.boxes, (std::vector<MessageBoxCall>{{"Ne mogu otvoriti datoteku " + path, "PROBLEM"}}));
    EXPECT_EQ(m_seams.trace, "File could not be opened " + std::to_string(EEXIST) + "\n");
    EXPECT_EQ(m_dir.read("out/ulaz.zix"), "abracadabra");
    EXPECT_FALSE(m_dir.read(std::string("out/") + Format().traceName).empty());  // the coding went on
}

TEST_P(Methods, ATraceThatWouldBeTheInputIsRefusedAndTheInputStillCoded) {
    const std::string name = Format().traceName;
    m_dir.write("out/" + name, "abracadabra");
    CodingRequest request = FileRequest(name);
    request.inputFolder = request.outputDirectory;
    CodeWithMethod(Code(), request);
    const std::string path = m_dir.file("out/" + name);
    EXPECT_EQ(m_seams.boxes, (std::vector<MessageBoxCall>{{"Ne mogu otvoriti datoteku " + path, "PROBLEM"}}));
    EXPECT_EQ(m_seams.trace, "");
    EXPECT_EQ(m_dir.read("out/" + name), "abracadabra");
    const std::string compressed = m_dir.file("out/" + zix::CompressedName(name));
    EXPECT_EQ(DecodeWithMethod(Code(), compressed).text, "abracadabra");
}

TEST_P(Methods, DamagedFilesAreReportedAndNotRead) {
    const std::string tag = Format().tag;
    const std::string record(Format().recordSize, '\0');
    struct Damage {
        const char* name;
        std::string bytes;
        bool loaded;
    };
    const std::string foreign = Code() == kMethodLZW ? "LZ78" : "LZW ";
    for (const Damage& d : {Damage{"truncated_record", tag + record.substr(1), true},
                            Damage{"tag_only_short", tag.substr(0, 3), false},
                            Damage{"foreign_tag", foreign + record, false}}) {
        SCOPED_TRACE(d.name);
        m_dir.write("in/damaged.zix", d.bytes);
        const DecodeRun run = DecodeWithMethod(Code(), m_dir.file("in/damaged.zix"));
        EXPECT_EQ(run.loaded, d.loaded);
        if (run.loaded) {
            EXPECT_TRUE(run.damaged);
            EXPECT_EQ(run.steps, 1u);
        }
        EXPECT_EQ(run.text, "");
    }
}

INSTANTIATE_TEST_SUITE_P(AllThree, Methods, ::testing::ValuesIn(kMethods),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
