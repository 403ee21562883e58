// What the three dictionary methods share, checked once for each of them
// through the window-free drivers: round trips, where the compressed file
// goes, outputs that would replace their input, writes that fail, an input
// that is no regular file, and damaged files.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "CoderRuns.h"
#include "CurrentDirectory.h"
#include "FileSizeLimit.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::FileSizeLimit;
using testsupport::SeamRecorder;
using testsupport::TempDir;
using dialogbase::MessageBoxCall;

// What a coder was left with after a run to its end.
struct CoderRun {
    bool prepared = false;  // LZ77: PrepareFiles let the step dialog run
    std::size_t steps = 0;
    bool zixOn = false;  // m_bZix at the end
    bool txtOn = false;  // m_bTxt at the end
    std::string text;    // the text the coder was given (LZ78, LZW) or its first buffer (LZ77)
};

// Set-up and coding as CodeWithMethod does them, keeping the coder's state.
template <typename Coder>
CoderRun RunCoder(const CodingRequest& request) {
    CoderRun run;
    Coder coder;
    if constexpr (std::is_same_v<Coder, LZ77Coder>) {
        run.prepared = PrepareCoder(coder, request);
        run.text = coder.m_strBuffer;
    } else {
        PrepareCoder(coder, request);
        run.prepared = true;
        run.text = coder.m_strInput;
    }
    if (run.prepared) CodeToEnd(coder, [&](const auto&) { ++run.steps; });
    run.zixOn = coder.m_bZix;
    run.txtOn = coder.m_bTxt;
    return run;
}

struct Method {
    const char* name;
    const fileformat::MethodFormat* format;
    std::size_t fileInputLimit;  // bytes of an input file that get coded
    CoderRun (*run)(const CodingRequest&);
};

void PrintTo(const Method& m, std::ostream* os) { *os << m.name; }

const Method kMethods[] = {
    {"LZ77", &fileformat::kLZ77, std::string::npos, &RunCoder<LZ77Coder>},
    {"LZ78", &fileformat::kLZ78, 256, &RunCoder<LZ78Coder>},
    {"LZW", &fileformat::kLZW, 256, &RunCoder<LZWCoder>},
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

// An input folder, an output folder and a current directory of their own
// for each test.
class CodingFolders : public ::testing::Test {
protected:
    // A request for the input file `name` in the input folder, with both
    // outputs in `outputFolder`.
    CodingRequest FileRequest(const std::string& name, const std::string& outputFolder = "out") const {
        CodingRequest request;
        request.inputFolder = m_dir.file("in") + "/";
        request.inputName = name;
        request.outputDirectory = m_dir.file(outputFolder) + "/";
        request.createCompressed = request.writeTrace = true;
        return request;
    }

    void SetUp() override {
        for (const char* folder : {"in", "out", "cwd", "ref"}) std::filesystem::create_directories(m_dir.path() / folder);
    }

    TempDir m_dir;
    CurrentDirectory m_here{m_dir.path()};
    SeamRecorder m_seams;
};

class Methods : public CodingFolders, public ::testing::WithParamInterface<Method> {
protected:
    int Code() const { return GetParam().format->method; }
    const fileformat::MethodFormat& Format() const { return *GetParam().format; }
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

// The methods that also code a text typed into their step dialog.
class TypedTextMethods : public Methods {};

TEST_P(TypedTextMethods, ATypedTextRoundTripsThroughTheMethodsOwnFile) {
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
        EXPECT_EQ(fileformat::CompressedPath(Format(), request.outputDirectory, ""),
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
        EXPECT_EQ(fileformat::CompressedName(c.input), c.compressed);
        EXPECT_EQ(fileformat::CompressedPath(Format(), m_dir.file("out") + "/", c.input), m_dir.file("out") + "/" + c.compressed);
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
    const std::string compressed = m_dir.file("out/" + fileformat::CompressedName(name));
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

// Reading a FIFO without a writer would wait for one for ever, so the test
// runs in a child process that an alarm ends if it blocks; the child exits
// with 0 when every expectation held and tells what did not otherwise.
TEST_P(Methods, AFifoAsTheInputIsRefusedAtOnceInsteadOfBlocking) {
    const std::string fifo = m_dir.file("in/cijev.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << "mkfifo: " << std::strerror(errno);
    const auto refuseTheFifo = [&] {
        ::alarm(10);  // a blocked open or read ends the child with SIGALRM
        SeamRecorder seams;
        const CoderRun run = GetParam().run(FileRequest("cijev.txt"));
        std::string faults;
        const std::vector<MessageBoxCall> expectedBoxes{{"Ne mogu otvoriti datoteku " + fifo, "PROBLEM"}};
        if (!(seams.boxes == expectedBoxes)) faults += "boxes: " + testing::PrintToString(seams.boxes) + "\n";
        // LZ77 has nothing to code without its input; LZ78 and LZW go on
        // with an empty text, which codes nothing.
        if (run.prepared != (Code() != kMethodLZ77)) faults += "prepared: " + std::to_string(run.prepared) + "\n";
        if (run.steps != 0 || !run.text.empty()) faults += "coded " + std::to_string(run.steps) + " steps\n";
        const std::string expectedTrace =
            Code() == kMethodLZ77 ? "File could not be opened " + std::to_string(EINVAL) + "\n" : "";
        if (seams.trace != expectedTrace) faults += "diagnostic trace: " + seams.trace + "\n";
        std::fputs(faults.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(faults.empty() ? 0 : 1);
    };
    EXPECT_EXIT(refuseTheFifo(), ::testing::ExitedWithCode(0), "");
}

TEST_P(Methods, ATagThatCannotBeWrittenIsReportedOnceAndTheCodingGoesOn) {
    m_dir.write("in/ulaz.txt", "abracadabra");
    CodingRequest request = FileRequest("ulaz.txt", "ref");
    request.writeTrace = false;
    const std::size_t steps = GetParam().run(request).steps;
    request.outputDirectory = m_dir.file("out") + "/";
    const std::string path = m_dir.file("out/ulaz.zix");
    for (std::size_t limit = 0; limit < fileformat::kTagSize; ++limit) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        m_seams.boxes.clear();
        CoderRun run;
        {
            FileSizeLimit small(limit);
            ASSERT_TRUE(small.Lowered());
            run = GetParam().run(request);
        }
        EXPECT_EQ(m_seams.boxes, (std::vector<MessageBoxCall>{{"Ne mogu pisati u datoteku " + path, "PROBLEM"}}));
        EXPECT_FALSE(run.zixOn);
        EXPECT_EQ(run.steps, steps);
        // The part of the tag that got through is taken back again.
        EXPECT_EQ(m_dir.read("out/ulaz.zix"), "");
    }
    EXPECT_EQ(m_seams.trace, "");
}

INSTANTIATE_TEST_SUITE_P(AllThree, Methods, ::testing::ValuesIn(kMethods),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

std::vector<Method> MethodsWithTypedText() {
    std::vector<Method> methods;
    std::copy_if(std::begin(kMethods), std::end(kMethods), std::back_inserter(methods), HasTypedText);
    return methods;
}

INSTANTIATE_TEST_SUITE_P(LZ78AndLZW, TypedTextMethods, ::testing::ValuesIn(MethodsWithTypedText()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A write that fails while coding: the limit on file sizes lets the smaller
// output be written whole and stops the larger one, part of the way, at a
// record or a trace line.
struct WriteFailureCase {
    const char* name;
    const Method* method;
    std::string input;
    coderfiles::OutputKind failing;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }

std::string ByteRange(int first, int last) {
    std::string bytes;
    for (int value = first; value <= last; ++value) bytes += static_cast<char>(value);
    return bytes;
}

const Method& kLZ77Method = kMethods[0];
const Method& kLZ78Method = kMethods[1];
const Method& kLZWMethod = kMethods[2];

// Which output is the larger: LZ77's trace line "(o,l,c)\n" has at least 8
// bytes against a 6-byte record, so from two steps on the trace is larger,
// while one step leaves 8 bytes of trace against 10 of tag and record;
// LZ78's line "%d  %c \n" has 6 bytes for entries below 10, against 8;
// LZW's line "%d \n" has 3 bytes for codes below 10 and 5 from 100 on,
// against 4.
const WriteFailureCase kWriteFailures[] = {
    {"LZ77_trace", &kLZ77Method, ByteRange('a', 'z'), coderfiles::OutputKind::Trace},
    {"LZ77_compressed", &kLZ77Method, "a", coderfiles::OutputKind::Compressed},
    {"LZ78_compressed", &kLZ78Method, ByteRange('a', 'z'), coderfiles::OutputKind::Compressed},
    {"LZW_trace", &kLZWMethod, ByteRange('d', 'z'), coderfiles::OutputKind::Trace},
    {"LZW_compressed", &kLZWMethod, ByteRange(1, 9), coderfiles::OutputKind::Compressed},
};

class WriteFailure : public CodingFolders, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailure, IsReportedOnceAndSwitchesOnlyThatOutputOff) {
    const WriteFailureCase& c = GetParam();
    const bool compressedFails = c.failing == coderfiles::OutputKind::Compressed;
    const std::string compressedName = "ulaz.zix";
    const std::string traceName = c.method->format->traceName;
    const std::string failingName = compressedFails ? compressedName : traceName;
    const std::string completeName = compressedFails ? traceName : compressedName;
    m_dir.write("in/ulaz.txt", c.input);

    const CoderRun reference = c.method->run(FileRequest("ulaz.txt", "ref"));
    const std::string failingWhole = m_dir.read("ref/" + failingName);
    const std::string completeWhole = m_dir.read("ref/" + completeName);
    ASSERT_TRUE(reference.zixOn && reference.txtOn);
    // The complete output fits exactly; the failing one has passed its tag.
    const std::size_t limit = completeWhole.size();
    ASSERT_GE(limit, fileformat::kTagSize);
    ASSERT_LT(limit, failingWhole.size());

    CoderRun run;
    {
        FileSizeLimit small(limit);
        ASSERT_TRUE(small.Lowered());
        run = c.method->run(FileRequest("ulaz.txt"));
    }
    EXPECT_EQ(m_seams.boxes, (std::vector<MessageBoxCall>{
                                 {"Ne mogu pisati u datoteku " + m_dir.file("out/" + failingName), "PROBLEM"}}));
    EXPECT_EQ(m_seams.trace, "");
    EXPECT_EQ(run.steps, reference.steps);
    EXPECT_EQ(run.zixOn, !compressedFails);
    EXPECT_EQ(run.txtOn, compressedFails);
    EXPECT_EQ(m_dir.read("out/" + completeName), completeWhole);
    // What reached the failing output is the start of what it should hold,
    // up to the last whole record or line.
    const std::string written = m_dir.read("out/" + failingName);
    EXPECT_LE(written.size(), limit);
    EXPECT_EQ(written, failingWhole.substr(0, written.size()));
    if (compressedFails) {
        ASSERT_GE(written.size(), fileformat::kTagSize);
        EXPECT_EQ((written.size() - fileformat::kTagSize) % c.method->format->recordSize, 0u) << written.size();
    } else {
        EXPECT_TRUE(written.empty() || written.back() == '\n') << written.size();
    }
}

INSTANTIATE_TEST_SUITE_P(LargerOutput, WriteFailure, ::testing::ValuesIn(kWriteFailures),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
