// The main dialog's two commands end to end: the real main dialog, the input
// dialog answered by a scripted file-open dialog, the step and decompression
// dialogs pressed through, real files in a temporary folder. The files the
// commands leave behind are compared with what each coder writes on its own
// for the same input.

#include "GuiTest.h"
#include "Resource.h"
#include "KompresijaDlg.h"
#include "CoderRuns.h"
#include "CurrentDirectory.h"
#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using guitest::Click;
using guitest::IsEnabled;
using guitest::PressEscape;
using guitest::Text;
using testsupport::ReadFileBytes;
using toolkit::Dialog;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;

constexpr int kMain = resource::IDD_KOMPRESIJA_DIALOG;
constexpr int kInput = resource::IDD_DATOTEKE;
constexpr int kRazivuvudu = resource::IDC_KOMPRESIJA_RAZIVUVUDU;
constexpr int kDekompresija = resource::IDC_KOMPRESIJA_DEKOMPRESIJA;
constexpr int kEditBox = resource::IDC_KOMPRESIJA_EDITBOX;
constexpr int kUlaznaDatoteka = resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA;
constexpr int kStvaranjeKompresirane = resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE;
constexpr int kIspisUTekst = resource::IDC_KOMPRESIJA_ISPIS_U_TEKST;

// Message boxes one to a line, for comparisons that print readably.
std::string Lines(const std::vector<MessageBoxCall>& calls) {
    std::string text;
    for (const MessageBoxCall& call : calls) {
        text += "\"" + call.text + "\" / \"" + call.caption + "\" icon " + std::to_string(static_cast<int>(call.icon)) +
                "\n";
    }
    return text;
}

// The files one coder leaves behind.
struct Outputs {
    std::string compressed;
    std::string trace;
};

// Each coder run on its own, without a window, to the end of its input in
// the current directory: a file `inputName` there, or `typed` when the name
// is empty. The steps are those of one press of "Korak" each.
using CoderRun = std::function<Outputs(const std::string& inputName, const std::string& typed)>;

Outputs RunCoder(int method, const std::string& inputName, const std::string& typed) {
    CodingRequest request;
    request.inputName = inputName;
    request.typedText = typed;
    request.createCompressed = request.writeTrace = true;
    CodeWithMethod(method, request);
    const fileformat::MethodFormat& format = *fileformat::FormatOf(method);
    return {ReadFileBytes(fileformat::CompressedPath(format, "", inputName)), ReadFileBytes(format.traceName)};
}

Outputs RunLZ77(const std::string& inputName, const std::string& typed) { return RunCoder(kMethodLZ77, inputName, typed); }
Outputs RunLZ78(const std::string& inputName, const std::string& typed) { return RunCoder(kMethodLZ78, inputName, typed); }
Outputs RunLZW(const std::string& inputName, const std::string& typed) { return RunCoder(kMethodLZW, inputName, typed); }

// One method as the commands meet it.
struct Method {
    const char* name;
    int button;  // in the main dialog
    int stepDialog;
    int korak;
    int typedInput;  // 0: no typed text
    const char* trace;
    MessageBoxCall codingEnd;
    int decompressionDialog;
    int decompressionKorak;
    int generated;
    MessageBoxCall decodingEnd;
    std::size_t codedBytes;  // of an input file
    CoderRun run;
};

const MessageBoxCall kTypedEnd{"Kraj kompresije upisanog niza", "Razivuvudu", MessageIcon::None};

const Method kLZ77{"LZ77", resource::IDC_KOMPRESIJA_LZ77, resource::IDD_LZ77K, resource::IDC_LZ77K_KORAK, 0, "LZ77Output.txt", {"Kraj datoteke", "LZ77", MessageIcon::Information},
                   resource::IDD_LZ77D, resource::IDC_LZ77D_KORAK, resource::IDC_LZ77D_GENERATED, {"Zadana datoteka je dekompresirana", "LZ77  Dekompresija", MessageIcon::Exclamation},
                   std::string::npos, RunLZ77};
const Method kLZ78{"LZ78", resource::IDC_KOMPRESIJA_LZ78, resource::IDD_LZ78K, resource::IDC_LZ78K_KORAK, resource::IDC_LZ78K_INPUT, "LZ78Output.txt", kTypedEnd, resource::IDD_LZ78D, resource::IDC_LZ78D_KORAK, resource::IDC_LZ78D_GENERATED,
                   {"Kraj kompresirane datoteke", "LZ78 Dekompresija", MessageIcon::None}, 256, RunLZ78};
const Method kLZW{"LZW", resource::IDC_KOMPRESIJA_LZW, resource::IDD_LZW, resource::IDC_LZW_KORAK, resource::IDC_LZW_INPUT, "LZWOutput.txt", kTypedEnd, resource::IDD_LZWD, resource::IDC_LZWD_KORAK, resource::IDC_LZWD_GENERATED,
                  {"Kraj kompresirane datoteke", "LZW Dekompresija", MessageIcon::None}, 256, RunLZW};

// Presses "Korak" until the dialog closes itself (LZ77) or disables it (the
// others), then closes what is still open. Answers the text shown in
// `generated` after the last press (0: none read).
std::string PressThrough(Dialog& running, int korak, int generated = 0) {
    std::string shown;
    for (int press = 0; press < 2000 && running.GetResult() == 0 && IsEnabled(running, korak); ++press) {
        Click(running, korak);
        if (generated != 0) shown = Text(running, generated);
    }
    if (running.GetResult() == 0) PressEscape(running);
    return shown;
}

// More than 256 bytes, so that LZ78 and LZW stop at their limit and the LZ77
// buffer slides; no zero byte, so that every dialog shows all of it.
const std::string kText =
    "Kompresija bez gubitaka: rijecnik raste, prozor klizi, a niz se vraca cijel. "
    "Kompresija bez gubitaka: rijecnik raste, prozor klizi, a niz se vraca cijel. "
    "abracadabra abracadabra aaaaaaaaaaaaaaaa ababababab "
    "Tko rano rani, dvije srece grabi; tko kasno kasni, jednu srecu grabi. "
    "Tko rano rani, dvije srece grabi! 0123456789 9876543210.";
// Same name as the input, in the output folder: coded only if the bare name
// were opened after the output folder moved the current directory.
const std::string kDecoy = "mamac mamac mamac";

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"in", "out", "ref", "cwd"}) fs::create_directories(m_dir.path() / folder);
        m_in = Folder("in");
        m_out = Folder("out");
        m_ref = Folder("ref");
        m_cwd = Folder("cwd");
    }

    std::string Folder(const char* name) const { return fs::canonical(m_dir.path() / name).string() + "/"; }

    // The coder's own outputs for `text`, made in a folder of their own.
    Outputs Reference(const Method& method, const std::string& inputName, const std::string& text) const {
        testsupport::CurrentDirectory here(m_ref);
        if (!inputName.empty()) testsupport::WriteFileBytes(m_ref + inputName, text);
        return method.run(inputName, text);
    }

    // Runs the main dialog: `actions`, then Cancel.
    void RunMainDialog(const std::function<void(Dialog&)>& actions) {
        scripts.When(kMain, [actions](Dialog& running) {
            actions(running);
            Click(running, toolkit::IDCANCEL);
        });
        CKompresijaDlg dialog;
        dialog.DoModal();
    }

    // The input dialog: "Nadji datoteku" picks `file`; "Nadji direktorij"
    // picks a file in `outputFolder` when given; then OK.
    void AnswerInputDialog(const std::string& file, const std::string& outputFolder = {}) {
        files.Pick(file);
        if (!outputFolder.empty()) files.Pick(outputFolder + "bilo.bin");
        scripts.When(kInput, [outputFolder](Dialog& running) {
            Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
            if (!outputFolder.empty()) Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ);
            Click(running, toolkit::IDOK);
        });
    }

    testsupport::TempDir m_dir;
    std::string m_in, m_out, m_ref, m_cwd;
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    guitest::ScriptedFileOpen files;

private:
    // Last, so that the folder is left before the files are removed.
    testsupport::CurrentDirectory m_restoreDirectory;
};

// A file compressed with the outputs asked for into a separately picked
// folder, then (when a compressed file was asked for) decompressed again.
struct FileRoad {
    const char* name;
    const Method* method;
    bool createCompressed;
    bool writeTrace;
};

void PrintTo(const FileRoad& c, std::ostream* os) { *os << c.name; }

const std::vector<FileRoad> kFileRoads = {
    {"lz77_both_outputs", &kLZ77, true, true},  {"lz77_trace_only", &kLZ77, false, true},
    {"lz78_both_outputs", &kLZ78, true, true},  {"lz78_trace_only", &kLZ78, false, true},
    {"lzw_both_outputs", &kLZW, true, true},    {"lzw_trace_only", &kLZW, false, true},
    {"lz78_compressed_only", &kLZ78, true, false},
};

class FileRoads : public Commands, public ::testing::WithParamInterface<FileRoad> {};

TEST_P(FileRoads, CodeThePickedFileIntoThePickedFolderAndDecompressItBack) {
    const FileRoad& c = GetParam();
    const Method& method = *c.method;
    testsupport::WriteFileBytes(m_in + "ulaz.txt", kText);
    testsupport::WriteFileBytes(m_out + "ulaz.txt", kDecoy);
    // Where "Nadji direktorij" leaves the current directory when decompressing.
    testsupport::WriteFileBytes(m_in + "ulaz.zix", "LZ77 not the picked file");
    const Outputs expected = Reference(method, "ulaz.txt", kText);
    ASSERT_FALSE(expected.compressed.empty());
    ASSERT_FALSE(expected.trace.empty());

    AnswerInputDialog(m_in + "ulaz.txt", m_out);
    scripts.When(method.stepDialog, [&](Dialog& running) { PressThrough(running, method.korak); });
    std::string rebuilt;
    if (c.createCompressed) {
        AnswerInputDialog(m_out + "ulaz.zix", m_in);
        scripts.When(method.decompressionDialog, [&](Dialog& running) {
            rebuilt = PressThrough(running, method.decompressionKorak, method.generated);
        });
    }
    RunMainDialog([&](Dialog& running) {
        Click(running, method.button);
        Click(running, kUlaznaDatoteka);
        if (c.createCompressed) Click(running, kStvaranjeKompresirane);
        if (c.writeTrace) Click(running, kIspisUTekst);
        Click(running, kRazivuvudu);
        if (c.createCompressed) Click(running, kDekompresija);
    });

    std::vector<int> seen = {kMain, kInput, method.stepDialog};
    std::vector<MessageBoxCall> shown = {method.codingEnd};
    if (c.createCompressed) {
        seen.insert(seen.end(), {kInput, method.decompressionDialog});
        shown.push_back(method.decodingEnd);
    }
    EXPECT_EQ(scripts.Seen(), seen);
    EXPECT_EQ(Lines(boxes.Calls()), Lines(shown));

    EXPECT_EQ(fs::exists(m_out + "ulaz.zix"), c.createCompressed);
    EXPECT_EQ(fs::exists(m_out + method.trace), c.writeTrace);
    EXPECT_EQ(ReadFileBytes(m_out + "ulaz.txt"), kDecoy);
    if (c.createCompressed) {
        EXPECT_TRUE(ReadFileBytes(m_out + "ulaz.zix") == expected.compressed);
        EXPECT_EQ(rebuilt, kText.substr(0, method.codedBytes));
    }
    if (c.writeTrace) {
        EXPECT_EQ(ReadFileBytes(m_out + method.trace), expected.trace);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, FileRoads, ::testing::ValuesIn(kFileRoads),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A text typed into the step dialog, both outputs: no input dialog, and the
// files appear in the current directory.
class TypedText : public Commands, public ::testing::WithParamInterface<const Method*> {};

TEST_P(TypedText, OpensTheStepDialogDirectlyAndWritesIntoTheCurrentDirectory) {
    const Method& method = *GetParam();
    const std::string typed = "abrakadabra, abrakadabra";
    const Outputs expected = Reference(method, "", typed);
    testsupport::CurrentDirectory here(m_cwd);

    scripts.When(method.stepDialog, [&](Dialog& running) {
        guitest::TypeText(running, method.typedInput, typed);
        PressThrough(running, method.korak);
    });
    RunMainDialog([&](Dialog& running) {
        Click(running, method.button);
        Click(running, kEditBox);
        Click(running, kStvaranjeKompresirane);
        Click(running, kIspisUTekst);
        Click(running, kRazivuvudu);
    });

    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, method.stepDialog}));
    EXPECT_EQ(Lines(boxes.Calls()), Lines(std::vector<MessageBoxCall>{kTypedEnd}));
    EXPECT_EQ(ReadFileBytes(m_cwd + method.name + "Output.zix"), expected.compressed);
    EXPECT_EQ(ReadFileBytes(m_cwd + method.trace), expected.trace);
    ASSERT_FALSE(expected.trace.empty());
}

INSTANTIATE_TEST_SUITE_P(Methods, TypedText, ::testing::Values(&kLZ78, &kLZW),
                         [](const auto& testInfo) { return std::string(testInfo.param->name); });

// Commands that stop before any coding: what opens and what is said.
struct Stop {
    const char* name;
    std::vector<int> clicks;  // in the main dialog, the command last
    std::vector<int> seen;    // the input dialog, when it opens, is cancelled
    std::vector<MessageBoxCall> shown;
};

void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }

const MessageBoxCall kNoMethod{"Odaberi metodu kompresije!", "Algoritmi rijecnika", MessageIcon::None};

const std::vector<Stop> kStops = {
    {"no_method_even_with_source_and_outputs",
     {kEditBox, kStvaranjeKompresirane, kIspisUTekst, kRazivuvudu}, {kMain}, {kNoMethod}},
    {"lz77_from_a_typed_text_asks_for_a_file",
     {resource::IDC_KOMPRESIJA_LZ77, kEditBox, kRazivuvudu}, {kMain}, {{"LZ77 radi samo s ulaznom datotekom!", "Algoritmi rijecnika",
                                            MessageIcon::None}}},
    {"lz78_with_neither_source_asks_for_a_file", {resource::IDC_KOMPRESIJA_LZ78, kRazivuvudu}, {kMain, kInput}, {}},
    {"lzw_with_neither_source_asks_for_a_file", {resource::IDC_KOMPRESIJA_LZW, kRazivuvudu}, {kMain, kInput}, {}},
    {"lz77_with_neither_source_asks_for_a_file", {resource::IDC_KOMPRESIJA_LZ77, kRazivuvudu}, {kMain, kInput}, {}},
    {"lzw_from_a_file_cancelled", {resource::IDC_KOMPRESIJA_LZW, kUlaznaDatoteka, kRazivuvudu}, {kMain, kInput}, {}},
    {"decompression_cancelled", {resource::IDC_KOMPRESIJA_LZ78, kEditBox, kDekompresija}, {kMain, kInput}, {}},
};

class Stops : public Commands, public ::testing::WithParamInterface<Stop> {};

TEST_P(Stops, OpenOnlyWhatTheyShould) {
    const Stop& c = GetParam();
    testsupport::CurrentDirectory here(m_cwd);
    if (c.seen.size() > 1) scripts.When(kInput, [](Dialog& running) { Click(running, toolkit::IDCANCEL); });
    RunMainDialog([&](Dialog& running) {
        for (const int id : c.clicks) Click(running, id);
    });
    EXPECT_EQ(scripts.Seen(), c.seen);
    EXPECT_EQ(Lines(boxes.Calls()), Lines(c.shown));
    EXPECT_TRUE(fs::is_empty(m_cwd));
}

INSTANTIATE_TEST_SUITE_P(Commands, Stops, ::testing::ValuesIn(kStops),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Commands, Lz77StepDialogStaysClosedWhenItsInputCannotBeOpened) {
    AnswerInputDialog(m_in + "nema.txt", m_out);
    RunMainDialog([](Dialog& running) {
        Click(running, resource::IDC_KOMPRESIJA_LZ77);
        Click(running, kRazivuvudu);
    });
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput}));
    EXPECT_EQ(Lines(boxes.Calls()),
              Lines({{"Ne mogu otvoriti datoteku " + m_in + "nema.txt", "PROBLEM", MessageIcon::None}}));
}

// An input that cannot be read, named in the input dialog with both outputs
// asked for: reported once as a file that cannot be opened, and the output
// folder, with an earlier run's files in it, is left exactly as it was.
// LZ77 has nothing to code; the LZ78 and LZW step dialogs still open for a
// typed text.
enum class Unreadable { Missing, Fifo, Folder, Device };

struct UnreadableInput {
    const char* name;
    const Method* method;
    Unreadable kind;
};

void PrintTo(const UnreadableInput& c, std::ostream* os) { *os << c.name; }

const std::vector<UnreadableInput> kUnreadableInputs = {
    {"lz77_missing", &kLZ77, Unreadable::Missing}, {"lz77_fifo", &kLZ77, Unreadable::Fifo},
    {"lz77_folder", &kLZ77, Unreadable::Folder},   {"lz77_device", &kLZ77, Unreadable::Device},
    {"lz78_missing", &kLZ78, Unreadable::Missing}, {"lz78_fifo", &kLZ78, Unreadable::Fifo},
    {"lz78_device", &kLZ78, Unreadable::Device},   {"lzw_missing", &kLZW, Unreadable::Missing},
    {"lzw_folder", &kLZW, Unreadable::Folder},     {"lzw_device", &kLZW, Unreadable::Device},
};

// Every file of `folder` with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    }
    return contents;
}

class UnreadableInputs : public Commands, public ::testing::WithParamInterface<UnreadableInput> {};

TEST_P(UnreadableInputs, AreSaidOnceAndLeaveTheOlderOutputsAsTheyWere) {
    const UnreadableInput& c = GetParam();
    const Method& method = *c.method;
    std::string input = m_in + "notes.txt";
    switch (c.kind) {
    case Unreadable::Missing: break;
    case Unreadable::Fifo: ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0); break;
    case Unreadable::Folder: fs::create_directory(input); break;
    case Unreadable::Device: input = "/dev/zero"; break;
    }
    // An earlier run's outputs, and what a device's name would make of one.
    testsupport::WriteFileBytes(m_out + "notes.zix", std::string(method.name).substr(0, 4) + std::string(1608, 'r'));
    testsupport::WriteFileBytes(m_out + method.trace, "(0,0,a)\n(1,1,b)\n");
    const auto before = FolderContents(m_out);

    AnswerInputDialog(input, m_out);
    if (method.typedInput != 0) scripts.When(method.stepDialog, [](Dialog& running) { PressEscape(running); });
    RunMainDialog([&](Dialog& running) {
        Click(running, method.button);
        Click(running, kUlaznaDatoteka);
        Click(running, kStvaranjeKompresirane);
        Click(running, kIspisUTekst);
        Click(running, kRazivuvudu);
    });

    std::vector<int> seen = {kMain, kInput};
    if (method.typedInput != 0) seen.push_back(method.stepDialog);
    EXPECT_EQ(scripts.Seen(), seen);
    EXPECT_EQ(Lines(boxes.Calls()), Lines({{"Ne mogu otvoriti datoteku " + input, "PROBLEM", MessageIcon::None}}));
    EXPECT_EQ(FolderContents(m_out), before);
    if (c.kind == Unreadable::Folder) {
        EXPECT_TRUE(fs::is_empty(input));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnreadableInputs, ::testing::ValuesIn(kUnreadableInputs),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// "Do kraja" in the LZ77 step dialog while the file size limit stops both
// outputs part of the way: each is said once, keeps its whole records and
// lines, and the coding runs on to the end of its input.
TEST_F(Commands, Lz77RunsToTheEndPastTheFileSizeLimit) {
    constexpr std::size_t kLimit = 4096;  // ulimit -f 4
    // Letters in no pattern, so that almost every step codes one of them.
    std::string text(3000, ' ');
    std::uint32_t state = 12345;
    for (char& letter : text) {
        state = state * 1103515245u + 12345u;
        letter = static_cast<char>('a' + (state >> 16) % 26);
    }
    testsupport::WriteFileBytes(m_in + "ulaz.txt", text);
    const Outputs whole = Reference(kLZ77, "ulaz.txt", text);
    ASSERT_GT(whole.compressed.size(), kLimit);
    ASSERT_GT(whole.trace.size(), kLimit);

    AnswerInputDialog(m_in + "ulaz.txt", m_out);
    scripts.When(kLZ77.stepDialog, [](Dialog& running) {
        Click(running, resource::IDC_LZ77K_DO_KRAJA);
        if (running.GetResult() == 0) PressEscape(running);
    });
    {
        testsupport::FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.Lowered());
        RunMainDialog([&](Dialog& running) {
            Click(running, kLZ77.button);
            Click(running, kUlaznaDatoteka);
            Click(running, kStvaranjeKompresirane);
            Click(running, kIspisUTekst);
            Click(running, kRazivuvudu);
        });
    }

    // The trace's lines are longer than the records, so it reaches the limit
    // first; the end of the input is reached all the same.
    EXPECT_EQ(Lines(boxes.Calls()),
              Lines({{"Ne mogu pisati u datoteku " + m_out + kLZ77.trace, "PROBLEM", MessageIcon::None},
                     {"Ne mogu pisati u datoteku " + m_out + "ulaz.zix", "PROBLEM", MessageIcon::None},
                     kLZ77.codingEnd}));
    const std::string compressed = ReadFileBytes(m_out + "ulaz.zix");
    const std::string trace = ReadFileBytes(m_out + kLZ77.trace);
    EXPECT_LE(compressed.size(), kLimit);
    EXPECT_GT(compressed.size(), kLimit - fileformat::kLZ77.recordSize);
    EXPECT_EQ((compressed.size() - fileformat::kTagSize) % fileformat::kLZ77.recordSize, 0u);
    EXPECT_EQ(compressed, whole.compressed.substr(0, compressed.size()));
    EXPECT_LE(trace.size(), kLimit);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
    EXPECT_EQ(trace, whole.trace.substr(0, trace.size()));
}

// "Dekompresija" on one picked file: which dialog opens, what is said. The
// name picked can be changed in the input dialog before OK.
struct Recognition {
    const char* name;
    std::string bytes;
    std::vector<int> seen;   // after the main and the input dialog
    bool notCompressed;      // "Izabrana datoteka nije kompresirana!"
    bool missing = false;    // no file at all
    const char* typedName = nullptr;  // typed over the picked name
};

void PrintTo(const Recognition& c, std::ostream* os) { *os << c.name; }

const std::vector<Recognition> kRecognitions = {
    {"lz77_tag", "LZ77", {resource::IDD_LZ77D}, false},
    {"lz78_tag", "LZ78", {resource::IDD_LZ78D}, false},
    {"lzw_tag_with_its_blank", "LZW ", {resource::IDD_LZWD}, false},
    {"lzw_then_a_zero_byte", std::string("LZW\0", 4), {}, true},
    {"lzw_then_another_byte", "LZW_", {}, true},
    {"lower_case_tag", "lz78", {}, true},
    {"zero_byte_inside_a_tag", std::string("LZ\0" "8", 4), {}, true},
    {"three_bytes_of_a_tag", "LZ7", {}, true},
    {"empty_file", "", {}, true},
    // A file that cannot be opened is said once, as such.
    {"missing_file", "", {}, false, true},
    {"name_cleared_after_the_pick", "LZ78", {}, false, false, ""},
    {"absolute_name_typed_over_the_pick", "lz78", {resource::IDD_LZ78D}, false, false, "{ref}lz78.zix"},
};

class Recognitions : public Commands, public ::testing::WithParamInterface<Recognition> {};

TEST_P(Recognitions, OpenTheDecompressionDialogOfTheTag) {
    const Recognition& c = GetParam();
    if (!c.missing) testsupport::WriteFileBytes(m_in + "datoteka.zix", c.bytes);
    testsupport::WriteFileBytes(m_ref + "lz78.zix", "LZ78");
    std::string typedName;
    if (c.typedName != nullptr) {
        typedName = c.typedName;
        if (typedName.rfind("{ref}", 0) == 0) typedName.replace(0, 5, m_ref);
    }
    files.Pick(m_in + "datoteka.zix");
    scripts.When(kInput, [&](Dialog& running) {
        Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        if (c.typedName != nullptr) guitest::TypeText(running, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, typedName);
        Click(running, toolkit::IDOK);
    });
    for (const int id : c.seen) scripts.When(id, [](Dialog& running) { PressEscape(running); });
    RunMainDialog([](Dialog& running) { Click(running, kDekompresija); });

    std::vector<int> seen = {kMain, kInput};
    seen.insert(seen.end(), c.seen.begin(), c.seen.end());
    EXPECT_EQ(scripts.Seen(), seen);
    std::vector<MessageBoxCall> shown;
    if (c.missing) shown.push_back({"Ne mogu otvoriti datoteku " + m_in + "datoteka.zix", "PROBLEM", MessageIcon::None});
    if (c.typedName != nullptr && typedName.empty()) shown.push_back({"Ne mogu otvoriti datoteku ", "PROBLEM", MessageIcon::None});
    if (c.notCompressed) shown.push_back({"Izabrana datoteka nije kompresirana!", "DEKOMPRESIJA", MessageIcon::None});
    EXPECT_EQ(Lines(boxes.Calls()), Lines(shown));
}

INSTANTIATE_TEST_SUITE_P(Files, Recognitions, ::testing::ValuesIn(kRecognitions),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A file whose restored text would pass the decompression dialogs' limit,
// made here in the shape of a bomb (every LZ78 record or LZW code extends the
// newest entry; LZ77 records of the longest length): its dialog says so under
// its own caption and does not open, and the main dialog goes on.
struct OverTheLimit {
    const char* name;
    std::string bytes;
    MessageBoxCall said;
};

void PrintTo(const OverTheLimit& c, std::ostream* os) { *os << c.name; }

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::vector<OverTheLimit> OverTheLimitCases() {
    std::string lz77 = "LZ77" + LittleEndian(0, 4) + "a\xCC";
    for (int record = 0; record < 130; ++record) lz77 += LittleEndian(1, 2) + LittleEndian(32767, 2) + "a\xCC";
    std::string lz78 = "LZ78";
    std::string lzw = "LZW " + LittleEndian('a', 4);
    for (std::uint32_t k = 0; k < 800; ++k) {
        lz78 += LittleEndian(k, 4) + "a\xCC\xCC\xCC";
        lzw += LittleEndian(256 + k, 4);
    }
    return {
        {"lz77", lz77, {"Generirani niz bio bi dulji od 4194304 znakova!", "LZ77  Dekompresija", MessageIcon::Exclamation}},
        {"lz78", lz78, {"Generirani niz bio bi dulji od 262144 znakova!", "LZ78 Dekompresija", MessageIcon::None}},
        {"lzw", lzw, {"Generirani niz bio bi dulji od 262144 znakova!", "LZW Dekompresija", MessageIcon::None}},
    };
}

class OverTheLimitFiles : public Commands, public ::testing::WithParamInterface<OverTheLimit> {};

TEST_P(OverTheLimitFiles, AreRefusedBeforeTheirDialogOpens) {
    const OverTheLimit& c = GetParam();
    testsupport::WriteFileBytes(m_in + "bomba.zix", c.bytes);
    AnswerInputDialog(m_in + "bomba.zix");
    RunMainDialog([](Dialog& running) { Click(running, kDekompresija); });
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput}));
    EXPECT_EQ(Lines(boxes.Calls()), Lines({c.said}));
}

INSTANTIATE_TEST_SUITE_P(Files, OverTheLimitFiles, ::testing::ValuesIn(OverTheLimitCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Commands, DetectMethodClosesTheFileAgain) {
    testsupport::WriteFileBytes(m_in + "a.zix", "LZW rest");
    CKompresijaDlg dialog;
    EXPECT_EQ(dialog.DetectMethod(m_in + "a.zix"), 3);
    EXPECT_FALSE(dialog.m_datoteka.IsOpen());
    EXPECT_TRUE(boxes.Calls().empty());
}

// A named pipe picked for decompression is refused like a file that cannot
// be opened, at once: opening it must not wait for a writer that never comes.
// That one fault is said once.
TEST_F(Commands, PickedPipeIsRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo((m_in + "cijev.zix").c_str(), 0600), 0);
    AnswerInputDialog(m_in + "cijev.zix");
    RunMainDialog([](Dialog& running) { Click(running, kDekompresija); });
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput}));
    EXPECT_EQ(Lines(boxes.Calls()),
              Lines({{"Ne mogu otvoriti datoteku " + m_in + "cijev.zix", "PROBLEM", MessageIcon::None}}));
}

}  // namespace
