#include "Program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "Codec.h"
#include "CodeStepTable.h"
#include "CodeSteps.h"
#include "CodingCost.h"
#include "CompressedFile.h"
#include "CommandLine.h"
#include "Files.h"
#include "StepTable.h"
#include "Survey.h"
#include "SurveyReport.h"
#include "UnixCompress.h"
#include "UnixCompressList.h"

namespace zix {
namespace {

// The name of a method that a decoded file or the command named.
const char* MethodName(int method) {
    if (method == wholefile::kMethodUnixCompress) return "lzc";
    const fileformat::MethodFormat* format = fileformat::FormatOf(method);
    return format != nullptr ? format->name : "";
}

// How a message names an output: "-" is standard output.
std::string OutputLabel(const std::string& output) {
    return wholefile::IsStandardStream(output) ? "standard output" : output;
}

// An output must never be the input it is made from: refused before any
// file is created. Standard output counts too (zix -c lz77 f - >> f would
// read its own output without end).
void RefuseInputAsOutput(const std::string& output, const wholefile::InputFile& input) {
    if (IdentityOfOutput(output).IsSameFileAs(input.identity())) {
        throw wholefile::FileError(OutputLabel(output), "is the input file itself; it is left as it is");
    }
}

// -c lzc: the .Z file, as compress writes it.
void CompressUnixFile(const Command& command, std::ostream& err) {
    wholefile::InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    OutputFile output(command.output);
    const wholefile::UnixCompressReport report = CompressUnix(input, output, {command.unixBits, command.unixBlockMode});
    output.Commit();
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.inputBytes << " bytes coded with lzc into " << report.codes
            << " codes (" << report.clears << " clears), " << command.output << ": " << report.compressedBytes
            << " bytes\n";
    }
}

void CompressFile(const Command& command, std::ostream& err) {
    if (command.unixCompress) {
        CompressUnixFile(command, err);
        return;
    }
    wholefile::InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    const bool withTrace = !command.trace.empty();
    if (withTrace) {
        RefuseInputAsOutput(command.trace, input);
        const bool bothStandardOutput = wholefile::IsStandardStream(command.trace) && wholefile::IsStandardStream(command.output);
        if (bothStandardOutput || IdentityOfOutput(command.trace).IsSameFileAs(IdentityOfOutput(command.output))) {
            throw wholefile::FileError(OutputLabel(command.trace), "is the compressed file too; give the trace a name of its own");
        }
    }
    OutputFile output(command.output);
    std::optional<OutputFile> trace;
    if (withTrace) trace.emplace(command.trace);
    const wholefile::CompressReport report =
        Compress(*command.method, input, output, withTrace ? &*trace : nullptr, input.size(), input.path());
    // Both are checked complete before either replaces a file, and both
    // replace their files or neither does.
    CommitTogether({&output, trace ? &*trace : nullptr});
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.inputBytes << " bytes coded with "
            << MethodName(command.method->method) << " into " << report.records << " records, " << command.output
            << ": " << report.compressedBytes << " bytes\n";
    }
}

void DecompressFile(const Command& command, std::ostream& err) {
    wholefile::InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    OutputFile output(command.output);
    wholefile::ProgressSink progress(output, command.verbose ? &err : nullptr, input.path(), std::chrono::seconds(1));
    const wholefile::DecodeReport report = Decompress(input, progress, input.size());
    if (!report.ok()) throw wholefile::FileError(input.path(), report.problem);
    output.Commit();
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.records << " " << MethodName(report.method)
            << " records restored, " << command.output << ": " << report.restoredBytes << " bytes\n";
    }
}

// The file's records with every field only as wide as its values; LZ77's
// buffer is the one zix -c codes with.
std::uint64_t PackedBytes(const wholefile::DecodeReport& report) {
    const fileformat::MethodFormat* format = fileformat::FormatOf(report.method);
    if (format == nullptr) return report.compressedBytes;
    return (fileformat::PackedFileBits(*format, report.records, survey::kSurveyBufferSize) + 7) / 8;
}

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

void ListFile(const Command& command, std::ostream& out, std::ostream& err) {
    wholefile::InputFile file(command.input);
    // The first two bytes tell a .Z file, whose listing is its own.
    wholefile::PeekedSource input(file, 2);
    if (wholefile::IsUnixCompressed(input.start())) {
        wholefile::ListUnixCompressed(input, file.path(), file.size(), out, command.verbose ? &err : nullptr);
        return;
    }
    const wholefile::FileFigures figures =
        wholefile::FiguresOf(input, file.size(), command.verbose ? &err : nullptr, file.path());
    const wholefile::DecodeReport& report = figures.report;
    if (!report.ok()) throw wholefile::FileError(file.path(), report.problem);
    out << "method: " << MethodName(report.method) << "\n"
        << "records: " << report.records << "\n"
        << "compressed size: " << report.compressedBytes << " bytes\n"
        << "packed size: " << PackedBytes(report) << " bytes\n"
        << "restored size: " << report.restoredBytes << " bytes\n"
        << "bits per input byte: "
        << (report.restoredBytes == 0
                ? std::string("n/a")
                : Fixed3(8.0 * static_cast<double>(report.compressedBytes) / static_cast<double>(report.restoredBytes)))
        << "\n"
        << "order-0 entropy: " << Fixed3(figures.entropy) << " bits per byte\n"
        << survey::kPackedSentence;
}

// With -v, a line on standard error at most once a second: the pass of the
// survey and how far it has read.
survey::SurveyProgressCallback SurveyProgressLines(const Command& command, const std::string& path, std::ostream& err) {
    if (!command.verbose) return {};
    using Clock = std::chrono::steady_clock;
    auto due = std::make_shared<Clock::time_point>(Clock::now() + std::chrono::seconds(1));
    return [&err, path, due](const survey::SurveyProgress& progress) {
        const Clock::time_point now = Clock::now();
        if (now < *due) return true;
        *due = now + std::chrono::seconds(1);
        err << "zix: " << path << ": survey pass " << progress.pass + 1 << " of " << survey::kSurveyPasses << " ("
            << progress.what << "): " << progress.bytes;
        if (progress.inputBytes > 0) err << " of " << progress.inputBytes;
        err << " bytes read\n" << std::flush;
        return true;
    };
}

void SurveyFile(const Command& command, std::ostream& out, std::ostream& err) {
    // The survey reads its input once per method, which standard input
    // cannot give.
    if (wholefile::IsStandardStream(command.input)) {
        throw wholefile::FileError(command.input, "the survey reads its input more than once: give a file, not standard input");
    }
    // The input is checked, and the curves file created, before the work.
    auto input = std::make_unique<wholefile::InputFile>(command.input);
    std::optional<OutputFile> curves;
    if (!command.curves.empty()) {
        RefuseInputAsOutput(command.curves, *input);
        curves.emplace(command.curves);
    }
    const std::string path = input->path();
    const survey::SourceOpener open = [&]() -> std::unique_ptr<wholefile::ByteSource> {
        if (input) return std::move(input);
        return std::make_unique<wholefile::InputFile>(path);
    };
    const survey::Survey survey = SurveyInput(open, path, SurveyProgressLines(command, path, err));
    if (curves) {
        const std::string text = survey::CurvesCsv(survey);
        curves->Write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        curves->Commit();
    }
    if (command.format == TableFormat::Csv) {
        survey::WriteSurveyCsv(survey, out);
    } else {
        survey::WriteSurveyTable(survey, path, out);
    }
}

// -k sf and -k huffman: the steps of the two codes on what ulvent codes of
// the file, as many bytes as it reads at most.
void CodeStepsOfFile(const Command& command, std::ostream& out) {
    wholefile::InputFile input(command.input);
    std::vector<std::uint8_t> head;
    unsigned char block[65536];
    for (std::size_t got; head.size() < shannonfano::kSourceReadLimit &&
                          (got = input.Read(block, std::min(sizeof block, shannonfano::kSourceReadLimit - head.size()))) > 0;) {
        head.insert(head.end(), block, block + got);
    }
    const shannonfano::CodeStepsText source = shannonfano::CodeStepsInput(head);
    if (!source.refusal.empty()) throw wholefile::FileError(input.path(), source.ulventReason);
    const shannonfano::CodeSteps steps = shannonfano::MakeCodeSteps(source.text, false);
    const survey::CodeMethod method =
        command.code == CodeSteps::Huffman ? survey::CodeMethod::Huffman : survey::CodeMethod::ShannonFano;
    if (command.format == TableFormat::Tex) {
        survey::WriteCodeStepTex(steps, method, input.path(), out);
    } else {
        survey::WriteCodeStepCsv(steps, method, out);
    }
}

void StepsOfFile(const Command& command, std::ostream& out) {
    if (command.code != CodeSteps::None) {
        CodeStepsOfFile(command, out);
        return;
    }
    wholefile::InputFile input(command.input);
    std::string text;
    unsigned char block[4096];
    for (std::size_t got; text.size() <= survey::kStepTableLimit && (got = input.Read(block, sizeof block)) > 0;) {
        text.append(reinterpret_cast<const char*>(block), got);
    }
    const std::string refusal = survey::StepTableRefusal(*command.method, std::max<std::uint64_t>(input.size(), text.size()), text);
    if (!refusal.empty()) throw wholefile::FileError(input.path(), refusal);
    const std::vector<survey::StepRow> rows = survey::StepRows(*command.method, input.path(), text);
    if (command.format == TableFormat::Tex) {
        survey::WriteStepTex(rows, *command.method, input.path(), out);
    } else {
        survey::WriteStepCsv(rows, out);
    }
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedCommand parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        err << "zix: " << parsed.error << "\n" << kUsage;
        return kExitUsage;
    }
    const Command& command = parsed.command;
    try {
        switch (command.mode) {
        case Mode::Help: out << kUsage; break;
        case Mode::Compress: CompressFile(command, err); break;
        case Mode::Decompress: DecompressFile(command, err); break;
        case Mode::List: ListFile(command, out, err); break;
        case Mode::Survey: SurveyFile(command, out, err); break;
        case Mode::Steps: StepsOfFile(command, out); break;
        }
    } catch (const wholefile::FileError& error) {
        err << "zix: " << error.file() << ": " << error.what() << "\n";
        return kExitFailed;
    } catch (const std::bad_alloc&) {
        err << "zix: " << command.input << ": not enough memory\n";
        return kExitFailed;
    }
    out.flush();
    if (!out) {
        err << "zix: standard output: cannot write\n";
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace zix
