// The real dialogs against the window-free drivers, for each method and a
// few inputs: the step dialog pressed through to its end writes byte for
// byte the compressed file and the trace that CodeWithMethod writes for the
// same request, and the decompression dialog pressed through to its end
// shows and holds the text that DecodeWithMethod rebuilds from that file.
// The dialogs and the drivers step the same coders; this keeps them from
// drifting apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "CurrentDirectory.h"
#include "GuiTest.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "Resource.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace {

using guitest::Click;
using testsupport::CurrentDirectory;
using testsupport::TempDir;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;

// ---- The dialogs' side ------------------------------------------------------

// The step dialogs are handed their request as the main dialog's
// compression command does it, without the drivers' own set-up, so that a
// change to either hand-over shows.
bool HandOver(CLZ77KDlg& dialog, const CodingRequest& request) {
    dialog.m_strInFile = request.inputName;
    dialog.m_strInFolder = request.inputFolder;
    dialog.m_nWindowSize = request.windowSize;
    dialog.m_nBufferSize = request.bufferSize;
    return dialog.PrepareFiles(request.writeTrace, request.createCompressed, request.outputDirectory);
}

template <typename DictionaryDialog>
bool HandOver(DictionaryDialog& dialog, const CodingRequest& request) {
    dialog.m_strInFile = request.inputName;
    dialog.m_strInFolder = request.inputFolder;
    dialog.PrepareFiles(request.outputDirectory, request.createCompressed, request.writeTrace);
    return true;
}

// Where a step dialog is typed into and pressed, and how it ends.
struct StepDialogControls {
    int templateId;
    int korak;
    int typedInput;  // 0: the method codes input files only
    MessageBoxCall end;
    bool closesItself;  // LZ77's dialog closes after the end; the others disable "Korak"
    int doKraja;
    int korakNatrag;
};

// Runs the step dialog modally, types a typed text into its field, presses
// "Korak" until a message box appears (at most `pressLimit` times) and
// closes the dialog. Answers the boxes that the run showed.
template <typename StepDialog>
std::vector<MessageBoxCall> PressStepDialogToEnd(const StepDialogControls& controls, const CodingRequest& request,
                                                 std::size_t pressLimit) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    StepDialog dialog;
    if (!HandOver(dialog, request)) {
        ADD_FAILURE() << "the step dialog refused its input";
        return boxes.Calls();
    }
    scripts.When(controls.templateId, [&](toolkit::Dialog& running) {
        if (request.inputName.empty()) guitest::TypeText(running, controls.typedInput, request.typedText);
        for (std::size_t press = 0; press < pressLimit && boxes.Calls().empty(); ++press) Click(running, controls.korak);
        if (controls.closesItself) return;
        EXPECT_FALSE(guitest::IsEnabled(running, controls.korak)) << "Korak still enabled after the end";
        Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), controls.closesItself ? toolkit::IDOK : toolkit::IDCANCEL);
    EXPECT_FALSE(dialog.m_zixFile.IsOpen());
    EXPECT_FALSE(dialog.m_txtFile.IsOpen());
    return boxes.Calls();
}

// What "Do kraja" did: the boxes the first click showed and, in a dialog
// that stays open, how many presses "Korak natrag" then took back and the
// boxes of the second click.
struct ToEndSeen {
    std::vector<MessageBoxCall> boxes;
    std::size_t pressesBack = 0;
    std::vector<MessageBoxCall> boxesAgain;
};

// Runs the step dialog modally, types a typed text into its field, clicks
// "Do kraja" once and, where the dialog stays open, "Korak natrag" until
// it is disabled (at most `pressLimit` times), then "Do kraja" again from
// the start, and closes the dialog.
template <typename StepDialog>
ToEndSeen PressStepDialogDoKraja(const StepDialogControls& controls, const CodingRequest& request,
                                 std::size_t pressLimit) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    ToEndSeen seen;
    StepDialog dialog;
    if (!HandOver(dialog, request)) {
        ADD_FAILURE() << "the step dialog refused its input";
        return seen;
    }
    scripts.When(controls.templateId, [&](toolkit::Dialog& running) {
        if (request.inputName.empty()) guitest::TypeText(running, controls.typedInput, request.typedText);
        Click(running, controls.doKraja);
        seen.boxes = boxes.Calls();
        if (controls.closesItself) return;
        EXPECT_FALSE(guitest::IsEnabled(running, controls.korak)) << "Korak still enabled after Do kraja";
        EXPECT_FALSE(guitest::IsEnabled(running, controls.doKraja)) << "Do kraja still enabled after the end";
        while (seen.pressesBack < pressLimit && guitest::IsEnabled(running, controls.korakNatrag)) {
            Click(running, controls.korakNatrag);
            ++seen.pressesBack;
        }
        Click(running, controls.doKraja);
        seen.boxesAgain.assign(boxes.Calls().begin() + static_cast<std::ptrdiff_t>(seen.boxes.size()), boxes.Calls().end());
        Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), controls.closesItself ? toolkit::IDOK : toolkit::IDCANCEL);
    EXPECT_FALSE(dialog.m_zixFile.IsOpen());
    EXPECT_FALSE(dialog.m_txtFile.IsOpen());
    return seen;
}

struct DecompressionControls {
    int templateId;
    int korak;
    int generated;
    MessageBoxCall end;
    bool closesItself;  // LZ77's dialog closes after the end; the others disable "Korak"
    int close;          // the button that closes a dialog that stays open
};

// What a decompression dialog showed when its decoding had ended.
struct DecompressionSeen {
    std::vector<MessageBoxCall> boxes;
    std::string field;      // the generated-text field
    std::string generated;  // m_strGenerated
};

template <typename DecompressionDialog>
DecompressionSeen PressDecompressionToEnd(const DecompressionControls& controls, const std::string& file,
                                          std::size_t pressLimit) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    DecompressionSeen seen;
    DecompressionDialog dialog;
    dialog.m_strFile = file;
    if (!dialog.LoadFile()) {
        ADD_FAILURE() << "the decompression dialog refused " << file;
        return seen;
    }
    scripts.When(controls.templateId, [&](toolkit::Dialog& running) {
        for (std::size_t press = 0; press < pressLimit && boxes.Calls().empty(); ++press) {
            Click(running, controls.korak);
            seen.field = guitest::Text(running, controls.generated);
        }
        if (controls.closesItself) return;
        EXPECT_FALSE(guitest::IsEnabled(running, controls.korak)) << "Korak still enabled after the end";
        Click(running, controls.close);
    });
    EXPECT_EQ(dialog.DoModal(), controls.closesItself ? toolkit::IDOK : toolkit::IDCANCEL);
    seen.boxes = boxes.Calls();
    seen.generated = dialog.m_strGenerated;
    return seen;
}

// ---- The methods ------------------------------------------------------------

const MessageBoxCall kTypedTextEnd{"Kraj kompresije upisanog niza", "Razivuvudu", MessageIcon::None};

struct MethodDialogs {
    const fileformat::MethodFormat* format;
    StepDialogControls step;
    std::vector<MessageBoxCall> (*pressStepDialog)(const StepDialogControls&, const CodingRequest&, std::size_t);
    ToEndSeen (*pressDoKraja)(const StepDialogControls&, const CodingRequest&, std::size_t);
    DecompressionControls decompression;
    DecompressionSeen (*pressDecompression)(const DecompressionControls&, const std::string&, std::size_t);
};

const MethodDialogs kLZ77Dialogs{
    &fileformat::kLZ77,
    {resource::IDD_LZ77K, resource::IDC_LZ77K_KORAK, 0, {"Kraj datoteke", "LZ77", MessageIcon::Information}, true,
     resource::IDC_LZ77K_DO_KRAJA, resource::IDC_LZ77K_KORAK_NATRAG},
    &PressStepDialogToEnd<CLZ77KDlg>,
    &PressStepDialogDoKraja<CLZ77KDlg>,
    {resource::IDD_LZ77D, resource::IDC_LZ77D_KORAK, resource::IDC_LZ77D_GENERATED,
     {"Zadana datoteka je dekompresirana", "LZ77  Dekompresija", MessageIcon::Exclamation}, true, 0},
    &PressDecompressionToEnd<CLZ77DdLG>,
};

const MethodDialogs kLZ78Dialogs{
    &fileformat::kLZ78,
    {resource::IDD_LZ78K, resource::IDC_LZ78K_KORAK, resource::IDC_LZ78K_INPUT, kTypedTextEnd, false,
     resource::IDC_LZ78K_DO_KRAJA, resource::IDC_LZ78K_KORAK_NATRAG},
    &PressStepDialogToEnd<CLZ78KDlg>,
    &PressStepDialogDoKraja<CLZ78KDlg>,
    {resource::IDD_LZ78D, resource::IDC_LZ78D_KORAK, resource::IDC_LZ78D_GENERATED,
     {"Kraj kompresirane datoteke", "LZ78 Dekompresija", MessageIcon::None}, false, toolkit::IDCANCEL},
    &PressDecompressionToEnd<CLZ78DDlg>,
};

const MethodDialogs kLZWDialogs{
    &fileformat::kLZW,
    {resource::IDD_LZW, resource::IDC_LZW_KORAK, resource::IDC_LZW_INPUT, kTypedTextEnd, false,
     resource::IDC_LZW_DO_KRAJA, resource::IDC_LZW_KORAK_NATRAG},
    &PressStepDialogToEnd<CLZWDlg>,
    &PressStepDialogDoKraja<CLZWDlg>,
    {resource::IDD_LZWD, resource::IDC_LZWD_KORAK, resource::IDC_LZWD_GENERATED,
     {"Kraj kompresirane datoteke", "LZW Dekompresija", MessageIcon::None}, false, resource::IDC_LZWD_CANCEL_BUTTON},
    &PressDecompressionToEnd<CLZWDDlg>,
};

// ---- The inputs -------------------------------------------------------------

std::string AllBytesButZero() {
    std::string bytes;
    for (int value = 1; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// Text with repeats (so that matches and long phrases occur), Croatian
// letters in Windows-1250 among them, and no zero byte.
std::string RepetitiveText(std::size_t size, std::uint32_t seed) {
    static const std::string kWords[] = {"abra", "cadabra ", "\xE8\xE6\xF0\x9A\x9E ", "TOBEORNOT", "kompresija ", "zix"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) text += kWords[random() % std::size(kWords)];
    text.resize(size);
    return text;
}

// Text first, then every byte value with zero bytes often among them and
// stretches copied from earlier on: the window slides over matches, over
// bytes a text never has, and over zero bytes, which end the visible text
// of a field.
std::string MixedBytesWithZeros(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes = RepetitiveText(300, seed);
    while (bytes.size() < size) {
        switch (random() % 4) {
        case 0: bytes += '\0'; break;
        case 1: bytes += static_cast<char>(random() % 256); break;
        default: {
            const std::size_t length = 3 + random() % 20;
            const std::size_t from = random() % (bytes.size() - length);
            bytes += bytes.substr(from, length);
        }
        }
    }
    bytes.resize(size);
    return bytes;
}

struct DriftCase {
    const char* name;
    const MethodDialogs* method;
    std::string input;  // the input file's bytes, or the typed text
    bool typed;
};

void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

const std::vector<DriftCase> kCases = {
    {"LZ77_abracadabra", &kLZ77Dialogs, "abracadabra", false},
    {"LZ77_mixed_1500_with_zeros", &kLZ77Dialogs, MixedBytesWithZeros(1500, 7), false},
    {"LZ77_text_3000", &kLZ77Dialogs, RepetitiveText(3000, 8), false},
    {"LZ78_file_all_bytes_but_zero", &kLZ78Dialogs, AllBytesButZero(), false},
    {"LZ78_file_600_coded_256", &kLZ78Dialogs, RepetitiveText(600, 1), false},
    {"LZ78_file_zero_byte_ends_text", &kLZ78Dialogs, RepetitiveText(100, 2) + '\0' + RepetitiveText(200, 3), false},
    {"LZ78_typed_abracadabra", &kLZ78Dialogs, "abracadabra", true},
    {"LZ78_typed_croatian_400", &kLZ78Dialogs, RepetitiveText(400, 4), true},
    {"LZW_file_all_bytes_but_zero", &kLZWDialogs, AllBytesButZero(), false},
    {"LZW_file_600_coded_256", &kLZWDialogs, RepetitiveText(600, 1), false},
    {"LZW_file_zero_byte_ends_text", &kLZWDialogs, RepetitiveText(100, 2) + '\0' + RepetitiveText(200, 3), false},
    {"LZW_typed_tobeornot", &kLZWDialogs, "TOBEORNOTTOBEORTOBEORNOT", true},
    {"LZW_typed_croatian_400", &kLZWDialogs, RepetitiveText(400, 4), true},
};

// ---- The checks -------------------------------------------------------------

// Equal bytes, or where the two first differ.
testing::AssertionResult SameBytes(const std::string& dialog, const std::string& driver) {
    if (dialog == driver) return testing::AssertionSuccess();
    const auto differ = std::mismatch(dialog.begin(), dialog.end(), driver.begin(), driver.end());
    return testing::AssertionFailure() << "the dialog's " << dialog.size() << " bytes and the driver's "
                                       << driver.size() << " bytes first differ at byte "
                                       << (differ.first - dialog.begin());
}

// A field shows its text up to the first zero byte.
std::string Visible(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

class DialogMatchesDriver : public testing::TestWithParam<DriftCase> {
protected:
    const DriftCase& Case() const { return GetParam(); }
    const fileformat::MethodFormat& Format() const { return *Case().method->format; }

    void SetUp() override {
        for (const char* folder : {"in", "dialog", "driver"}) std::filesystem::create_directory(m_dir.path() / folder);
        if (!Case().typed) m_dir.write("in/ulaz.txt", Case().input);
    }

    // The request of a run whose outputs go to `folder`; the current
    // directory is that folder too, where LZW puts a typed text's file.
    CodingRequest RequestFor(const std::string& folder) const {
        CodingRequest request;
        if (Case().typed) {
            request.typedText = Case().input;
        } else {
            request.inputFolder = m_dir.file("in") + "/";
            request.inputName = "ulaz.txt";
        }
        request.outputDirectory = m_dir.file(folder) + "/";
        request.createCompressed = request.writeTrace = true;
        return request;
    }

    std::string CompressedIn(const std::string& folder) const {
        return m_dir.file(folder) + "/" + (Case().typed ? std::string(Format().typedTextName) : fileformat::CompressedName("ulaz.txt"));
    }
    std::string TraceIn(const std::string& folder) const { return m_dir.file(folder) + "/" + Format().traceName; }

    // What the coders code of the input: LZ77 the whole file; LZ78 and LZW a
    // typed text, or a file's first 256 bytes up to a zero byte.
    std::string CodedText() const {
        if (Case().typed || Format().method == kMethodLZ77) return Case().input;
        return Visible(Case().input.substr(0, 256));
    }

    // Every press codes at least one character; one more press ends the run.
    std::size_t PressLimit() const { return Case().input.size() + 2; }

    TempDir m_dir;
};

TEST_P(DialogMatchesDriver, StepDialogWritesTheDriversFilesAndDecompressionShowsTheDriversText) {
    {
        CurrentDirectory here(m_dir.path() / "dialog");
        const std::vector<MessageBoxCall> boxes =
            Case().method->pressStepDialog(Case().method->step, RequestFor("dialog"), PressLimit());
        EXPECT_EQ(boxes, std::vector<MessageBoxCall>{Case().method->step.end});
    }
    {
        CurrentDirectory here(m_dir.path() / "driver");
        testsupport::SeamRecorder seams;
        CodeWithMethod(Format().method, RequestFor("driver"));
        EXPECT_TRUE(seams.boxes.empty());
    }
    const std::string driverCompressed = testsupport::ReadFileBytes(CompressedIn("driver"));
    ASSERT_EQ(driverCompressed.substr(0, fileformat::kTagSize), Format().tag);
    EXPECT_TRUE(SameBytes(testsupport::ReadFileBytes(CompressedIn("dialog")), driverCompressed)) << "compressed file";
    EXPECT_TRUE(SameBytes(testsupport::ReadFileBytes(TraceIn("dialog")), testsupport::ReadFileBytes(TraceIn("driver"))))
        << "trace";

    const DecodeRun driven = DecodeWithMethod(Format().method, CompressedIn("driver"));
    ASSERT_TRUE(driven.loaded);
    EXPECT_FALSE(driven.damaged);
    EXPECT_TRUE(SameBytes(driven.text, CodedText())) << "the driver's round trip";

    const DecompressionSeen seen = Case().method->pressDecompression(
        Case().method->decompression, CompressedIn("driver"), driverCompressed.size() / Format().recordSize + 2);
    EXPECT_EQ(seen.boxes, std::vector<MessageBoxCall>{Case().method->decompression.end});
    EXPECT_TRUE(SameBytes(seen.generated, driven.text)) << "m_strGenerated";
    EXPECT_TRUE(SameBytes(seen.field, Visible(driven.text))) << "generated-text field";
}

// "Do kraja" makes in one click the presses that Korak makes one by one,
// through the same CodeToEnd as the driver: the end message once, as many
// presses to take back as the driver made (every step and the press that
// ends the run), and, pressed again from the start, the driver's files
// (LZ77's dialog closes at its end, with the driver's files).
TEST_P(DialogMatchesDriver, DoKrajaWritesTheDriversFilesAndTakesBackTheDriversPresses) {
    ToEndSeen seen;
    {
        CurrentDirectory here(m_dir.path() / "dialog");
        seen = Case().method->pressDoKraja(Case().method->step, RequestFor("dialog"), PressLimit());
        EXPECT_EQ(seen.boxes, std::vector<MessageBoxCall>{Case().method->step.end});
    }
    std::string driverCompressed;
    std::string driverTrace;
    {
        CurrentDirectory here(m_dir.path() / "driver");
        testsupport::SeamRecorder seams;
        CodeWithMethod(Format().method, RequestFor("driver"));
        EXPECT_TRUE(seams.boxes.empty());
        driverCompressed = testsupport::ReadFileBytes(CompressedIn("driver"));
        driverTrace = testsupport::ReadFileBytes(TraceIn("driver"));
    }
    EXPECT_TRUE(SameBytes(testsupport::ReadFileBytes(CompressedIn("dialog")), driverCompressed)) << "compressed file";
    EXPECT_TRUE(SameBytes(testsupport::ReadFileBytes(TraceIn("dialog")), driverTrace)) << "trace";
    if (Case().method->step.closesItself) return;
    const std::size_t records = (driverCompressed.size() - fileformat::kTagSize) / Format().recordSize;
    EXPECT_EQ(seen.pressesBack, records + 1) << "presses taken back after Do kraja";
    EXPECT_EQ(seen.boxesAgain, std::vector<MessageBoxCall>{Case().method->step.end});
}

INSTANTIATE_TEST_SUITE_P(MethodsAndInputs, DialogMatchesDriver, testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
