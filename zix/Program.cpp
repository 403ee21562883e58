/*
 * Carries out one command of the zix program: RunProgram parses the arguments, passes the Command
 * to the function for its mode, and turns what that throws into a message and an exit code. The
 * functions keep no state between them; what they need comes in the Command, and a refused file
 * ends the work with a FileError. Where an output file is made, the order is to check the names,
 * open it, do the work and only then commit it, so a throw on the way skips the commit. Listings,
 * tables and marks go to out, progress and messages to err.
 */
#include "Program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "Codec.h"
#include "CodeSheet.h"
#include "CodeStepTable.h"
#include "CodeSteps.h"
#include "CodingCost.h"
#include "CompressedFile.h"
#include "CommandLine.h"
#include "ExpectedSteps.h"
#include "Files.h"
#include "StepTable.h"
#include "Survey.h"
#include "SurveyReport.h"
#include "UnixCompress.h"
#include "UnixCompressList.h"
#include "TaskGenerator.h"
#include "Worksheet.h"

namespace zix {
namespace {

// A filled worksheet that zix -m cannot read.
class AnswersError : public wholefile::FileError {
public:
    using wholefile::FileError::FileError;
};

// The name of a method that a decoded file or the command named.
const char* MethodName(int method) {
    if (method == wholefile::kMethodUnixCompress) return "lzc";
    // A method with no known format yields an empty string, not a null pointer, so callers can put
    // the result straight into a stream.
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
    // The two are compared by identity, not by the text of their names, since one file can be
    // reached by several paths.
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
    // Reached only when CompressUnix has returned; an exception from it leaves the output
    // uncommitted.
    output.Commit();
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.inputBytes << " bytes coded with lzc into " << report.codes
            << " codes (" << report.clears << " clears), " << command.output << ": " << report.compressedBytes
            << " bytes\n";
    }
}

// The .Z case is split off first and makes no trace. command.method is dereferenced only after
// that branch, so a use of it must not be moved above the test.
void CompressFile(const Command& command, std::ostream& err) {
    if (command.unixCompress) {
        CompressUnixFile(command, err);
        return;
    }
    wholefile::InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    const bool withTrace = !command.trace.empty();
    if (withTrace) {
        // With a trace there are three pairs to keep apart: output and input, trace and input,
        // trace and output. All are tested before either output is opened, so a refusal touches
        // neither of them.
        RefuseInputAsOutput(command.trace, input);
        // Two outputs that both name standard output are caught by name; other pairs are left to
        // the comparison of identities. Without this, trace lines and records would be mixed in
        // one stream.
        const bool bothStandardOutput = wholefile::IsStandardStream(command.trace) && wholefile::IsStandardStream(command.output);
        if (bothStandardOutput || IdentityOfOutput(command.trace).IsSameFileAs(IdentityOfOutput(command.output))) {
            throw wholefile::FileError(OutputLabel(command.trace), "is the compressed file too; give the trace a name of its own");
        }
    }
    OutputFile output(command.output);
    std::optional<OutputFile> trace;
    // Without a trace the optional stays empty, and both Compress and CommitTogether are given a
    // null pointer in its place.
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

// The restored bytes go through the progress sink into the output while the input is still being
// decoded, so a damaged file may be noticed only after much has been written. The commit therefore
// has to wait for the report.
void DecompressFile(const Command& command, std::ostream& err) {
    wholefile::InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    OutputFile output(command.output);
    wholefile::ProgressSink progress(output, command.verbose ? &err : nullptr, input.path(), std::chrono::seconds(1));
    const wholefile::DecodeReport report = Decompress(input, progress, input.size());
    // Decompress tells of a bad input in its report, not by an exception alone, so the report must
    // be tested before the commit. Otherwise a partly restored file would be put in place as if it
    // were whole.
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
    // The count is in bits and is rounded up to whole bytes: 17 bits give (17 + 7) / 8 = 3 bytes,
    // and 16 bits give 23 / 8 = 2.
    return (fileformat::PackedFileBits(*format, report.records, survey::kSurveyBufferSize) + 7) / 8;
}

// Gives three digits after the point, rounded: 2.0 / 3 becomes 0.667. snprintf is told the
// buffer's size, so a very large value is cut short and does not overrun it.
std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Both kinds of listing read from the peeked source and not from the file, because the first two
// bytes have already been taken from the file to tell the kinds apart.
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
    // Tested before the first line is written, so a file that cannot be decoded gives a message
    // and no half listing.
    if (!report.ok()) throw wholefile::FileError(file.path(), report.problem);
    // The ratio is compressed bits over restored bytes: 300 bytes that restore to 1000 give 8 *
    // 300 / 1000 = 2.400. An empty restored file would divide by zero and is shown as n/a.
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
    // The time of the next line lives behind a shared pointer because the lambda is not mutable
    // and the callback may be copied: every copy then sees and moves the same time.
    auto due = std::make_shared<Clock::time_point>(Clock::now() + std::chrono::seconds(1));
    // err is held by reference and must outlive the callback, while path is copied. With a start
    // at 0 s, a call at 0.4 s writes nothing; one at 1.2 s writes a line and sets the next for 2.2
    // s. Both return true.
    return [&err, path, due](const survey::SurveyProgress& progress) {
        const Clock::time_point now = Clock::now();
        if (now < *due) return true;
        *due = now + std::chrono::seconds(1);
        // Passes are counted from 0 in the progress report and from 1 in the message.
        err << "zix: " << path << ": survey pass " << progress.pass + 1 << " of " << survey::kSurveyPasses << " ("
            << progress.what << "): " << progress.bytes;
        // An input size of 0 leaves out the total, so the line never reads as bytes of nothing.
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
    // Stays empty when no curves file was asked for. When one was, it is opened here but committed
    // only after the survey, so a survey that throws does not replace an older file.
    std::optional<OutputFile> curves;
    if (!command.curves.empty()) {
        RefuseInputAsOutput(command.curves, *input);
        curves.emplace(command.curves);
    }
    // Copied now because the opener gives the input away on its first call; after that the pointer
    // is null and the name could not be asked of it.
    const std::string path = input->path();
    // The first call hands over the file already opened for the checks, and the move leaves input
    // null. Each later call therefore opens the file anew by its path and reads from the start.
    // The lambda refers to local variables, so it must not be kept beyond this function.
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

// The two codes of single bytes on what ulvent codes of the file, as many
// bytes as it reads at most; `path` is set to the input's name.
shannonfano::CodeSteps CodeStepsOfInput(const Command& command, std::string& path) {
    wholefile::InputFile input(command.input);
    path = input.path();
    std::vector<std::uint8_t> head;
    unsigned char block[65536];
    // Each read asks for no more than what is left to the limit: with 100 bytes left it asks for
    // 100, not 65536. The size is tested first, so a full head ends the loop without another read.
    for (std::size_t got; head.size() < shannonfano::kSourceReadLimit &&
                          (got = input.Read(block, std::min(sizeof block, shannonfano::kSourceReadLimit - head.size()))) > 0;) {
        head.insert(head.end(), block, block + got);
    }
    const shannonfano::CodeStepsText source = shannonfano::CodeStepsInput(head);
    if (!source.refusal.empty()) throw wholefile::FileError(input.path(), source.ulventReason);
    return shannonfano::MakeCodeSteps(source.text, false);
}

// Whatever is not Huffman counts as Shannon-Fano, CodeSteps::None included, so callers must have
// ruled out None beforehand. StepsOfFile, SheetOfFile and MarkFile do so before they take the path
// that leads here.
survey::CodeMethod CodeMethodOf(const Command& command) {
    return command.code == CodeSteps::Huffman ? survey::CodeMethod::Huffman : survey::CodeMethod::ShannonFano;
}

// -k sf and -k huffman: the steps of the two codes.
void CodeStepsOfFile(const Command& command, std::ostream& out) {
    std::string path;
    // This call also fills path, which is needed for the TeX form; the CSV form carries no file
    // name.
    const shannonfano::CodeSteps steps = CodeStepsOfInput(command, path);
    if (command.format == TableFormat::Tex) {
        survey::WriteCodeStepTex(steps, CodeMethodOf(command), path, out);
    } else {
        survey::WriteCodeStepCsv(steps, CodeMethodOf(command), out);
    }
}

// -w sf and -w huffman.
void CodeWorksheetOfFile(const Command& command, std::ostream& out) {
    std::string path;
    const shannonfano::CodeSteps steps = CodeStepsOfInput(command, path);
    if (command.format == TableFormat::Tex) {
        survey::WriteCodeWorksheetTex(steps, CodeMethodOf(command), path, out);
    } else {
        exercise::WriteSheetCsv(exercise::CodeWorksheet(steps, CodeMethodOf(command)), out);
    }
}

// The steps of a code are split off first, as they need no command.method. For the dictionary
// methods the whole text is held in memory, which the limit on its length keeps small.
void StepsOfFile(const Command& command, std::ostream& out) {
    if (command.code != CodeSteps::None) {
        CodeStepsOfFile(command, out);
        return;
    }
    wholefile::InputFile input(command.input);
    std::string text;
    unsigned char block[4096];
    // Reading goes on while the text is within the limit, so a longer file ends with more than the
    // limit in text, by at most one block. That is enough for the refusal below without reading
    // the rest.
    for (std::size_t got; text.size() <= survey::kStepTableLimit && (got = input.Read(block, sizeof block)) > 0;) {
        text.append(reinterpret_cast<const char*>(block), got);
    }
    // The larger of the two sizes counts. For a long file the reading stopped early and
    // input.size() has the true length; if a stream reports 0 but 500 bytes were read, 500 is
    // used.
    const std::string refusal = survey::StepTableRefusal(*command.method, std::max<std::uint64_t>(input.size(), text.size()), text);
    if (!refusal.empty()) throw wholefile::FileError(input.path(), refusal);
    const std::vector<survey::StepRow> rows = survey::StepRows(*command.method, input.path(), text);
    if (command.format == TableFormat::Tex) {
        survey::WriteStepTex(rows, *command.method, input.path(), out);
    } else {
        survey::WriteStepCsv(rows, out);
    }
}

// The text of a short infile for the exercise commands, checked as -k checks it.
std::string ReadExerciseText(const Command& command, wholefile::InputFile& input) {
    std::string text;
    unsigned char block[4096];
    // The loop stops just past the limit, never more than one block over it, so that an overlong
    // text is still recognised as such.
    for (std::size_t got; text.size() <= survey::kStepTableLimit && (got = input.Read(block, sizeof block)) > 0;) {
        text.append(reinterpret_cast<const char*>(block), got);
    }
    const std::string refusal = survey::StepTableRefusal(*command.method, std::max<std::uint64_t>(input.size(), text.size()), text);
    if (!refusal.empty()) throw wholefile::FileError(input.path(), refusal);
    return text;
}

// The decoding of a compressed infile, step by step, as the decompression
// dialog of the command's method takes it.
exercise::StepKey DecodingKey(const Command& command) {
    if (wholefile::IsStandardStream(command.input)) {
        throw wholefile::FileError(command.input, "the decoder reads a compressed file by its name: give a file, not standard input");
    }
    wholefile::InputFile input(command.input);
    // The tag decides whether the file belongs to the command's method. The view made of it is
    // only as long as what was read, so a file shorter than a tag is not compared by bytes it does
    // not have.
    unsigned char tag[fileformat::kTagSize] = {};
    const std::size_t got = input.Read(tag, sizeof tag);
    const int method = fileformat::MethodOfTag(std::string_view(reinterpret_cast<const char*>(tag), got));
    if (method != command.method->method) {
        throw wholefile::FileError(input.path(), std::string("is not a compressed file of ") + command.method->name);
    }
    // The largest file is the tag and the limit's number of records. With 6-byte LZ77 records, a
    // limit of 100 would allow 600 bytes after the tag. The size is tested before the decoding, so
    // a huge file costs only the reading of its tag.
    const std::uint64_t mostBytes = fileformat::kTagSize + survey::kStepTableLimit * command.method->recordSize;
    if (input.size() > mostBytes) {
        throw wholefile::FileError(input.path(), "is " + std::to_string(input.size()) + " bytes long; a step table is made for at most " +
                                                     std::to_string(survey::kStepTableLimit) + " records");
    }
    // The decoder is given the path and not the open input, which is why standard input was turned
    // away above. Its own complaints come back in key.problem.
    exercise::StepKey key = exercise::DecompressionKey(command.method->method, input.path());
    if (!key.problem.empty()) throw wholefile::FileError(input.path(), key.problem);
    return key;
}

// The method, the title and the worksheet flag matter to the TeX form only; the CSV form is made
// from the sheet alone.
void WriteSheet(const Command& command, const exercise::Sheet& sheet, const std::string& title, bool worksheet, std::ostream& out) {
    if (command.format == TableFormat::Tex) {
        exercise::WriteSheetTex(sheet, *command.method, title, worksheet, out);
    } else {
        exercise::WriteSheetCsv(sheet, out);
    }
}

// zix -k -d and zix -w: the key of a decoding, and the worksheets.
void SheetOfFile(const Command& command, std::ostream& out) {
    if (command.code != CodeSteps::None) {
        CodeWorksheetOfFile(command, out);
        return;
    }
    // RunProgram sends two modes here, and this flag tells them apart: true asks for a sheet to
    // fill in, false for the key with its answers.
    const bool worksheet = command.mode == Mode::Worksheet;
    if (command.ofCompressed) {
        WriteSheet(command, exercise::DecompressionSheet(DecodingKey(command), worksheet), command.input, worksheet, out);
        return;
    }
    wholefile::InputFile input(command.input);
    const std::string text = ReadExerciseText(command, input);
    WriteSheet(command, exercise::CompressionSheet(*command.method, input.path(), text, worksheet), input.path(), worksheet, out);
}

void GenerateTask(const Command& command, std::ostream& out, std::ostream& err) {
    std::uint64_t number = 0;
    if (command.task.empty()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The remainder keeps the number to at most nine digits: 1700000123456789 microseconds
        // give 123456789.
        number = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) % 1000000000U;
        // The chosen number goes to err, so the task on out stays clean of it while the user can
        // still ask for the same task again.
        err << "zix: task " << number << "\n";
    } else {
        number = std::stoull(command.task);  // the command line let only digits through
    }
    out << exercise::GenerateTask(command.method->method, number);
}

// The filled worksheet, up to one byte more than the marking reads, so
// that it can tell a file that is too long.
std::string ReadAnswers(const Command& command, std::string& path) {
    wholefile::InputFile answers(command.answers);
    path = answers.path();
    std::string csv;
    unsigned char block[4096];
    // Whole blocks are appended, so a file that is too long leaves csv over kLargestAnswers by up
    // to 4096 bytes. The size passing the limit is the sign that the marking needs.
    for (std::size_t got; csv.size() <= exercise::kLargestAnswers && (got = answers.Read(block, sizeof block)) > 0;) {
        csv.append(reinterpret_cast<const char*>(block), got);
    }
    return csv;
}

// zix -m: 0 every step right, 1 one wrong (or a row missing, extra or out of
// place), 2 the answers cannot be read.
int MarkFile(const Command& command, std::ostream& out) {
    // Either branch works out the right steps first and reads the answers last, so a bad infile is
    // reported before the answers are opened. ReadAnswers also sets answersPath, which the error
    // below needs.
    exercise::Marking marking;
    std::string answersPath;
    if (command.code != CodeSteps::None) {
        std::string path;
        const shannonfano::CodeSteps steps = CodeStepsOfInput(command, path);
        marking = exercise::MarkCodeAnswers(steps, CodeMethodOf(command), ReadAnswers(command, answersPath));
    } else {
        exercise::StepKey key;
        if (command.ofCompressed) {
            key = DecodingKey(command);
        } else {
            wholefile::InputFile input(command.input);
            const std::string text = ReadExerciseText(command, input);
            key = exercise::CompressionKey(command.method->method, input.path(), text);
            if (!key.problem.empty()) throw wholefile::FileError(input.path(), key.problem);
        }
        marking = exercise::MarkAnswers(key, command.ofCompressed ? exercise::Direction::Decompression : exercise::Direction::Compression,
                                        ReadAnswers(command, answersPath));
    }
    // The separate type lets RunProgram return kExitUnreadableAnswers. The refusals of the infile
    // are plain FileErrors and give kExitFailed.
    if (!marking.problem.empty()) throw AnswersError(answersPath, marking.problem);
    for (const std::string& line : marking.lines) out << line << "\n";
    out << "score: " << marking.right << " of " << marking.steps << "\n";
    return marking.allRight() ? kExitDone : kExitWrongAnswers;
}

}  // namespace

// Nothing is run when the command line has an error; the message and the usage go to err.
// Otherwise one function does the work, and only the marking sets an exit code other than
// kExitDone by returning.
int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedCommand parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        err << "zix: " << parsed.error << "\n" << kUsage;
        return kExitUsage;
    }
    const Command& command = parsed.command;
    int exitCode = kExitDone;
    try {
        switch (command.mode) {
        case Mode::Help: out << kUsage; break;
        case Mode::Compress: CompressFile(command, err); break;
        case Mode::Decompress: DecompressFile(command, err); break;
        case Mode::List: ListFile(command, out, err); break;
        case Mode::Survey: SurveyFile(command, out, err); break;
        case Mode::Steps:
            // The key of a decoding is laid out as a sheet, like a worksheet, so this half of the
            // steps mode shares SheetOfFile.
            if (command.ofCompressed) {
                SheetOfFile(command, out);
            } else {
                StepsOfFile(command, out);
            }
            break;
        case Mode::Generate: GenerateTask(command, out, err); break;
        case Mode::Worksheet: SheetOfFile(command, out); break;
        case Mode::Mark: exitCode = MarkFile(command, out); break;
        }
    } catch (const AnswersError& error) {
        // Handlers are tried in order and AnswersError derives from FileError, so this one must
        // stay before the next or it would never be chosen.
        err << "zix: " << error.file() << ": " << error.what() << "\n";
        return kExitUnreadableAnswers;
    } catch (const wholefile::FileError& error) {
        err << "zix: " << error.file() << ": " << error.what() << "\n";
        return kExitFailed;
    } catch (const std::bad_alloc&) {
        err << "zix: " << command.input << ": not enough memory\n";
        return kExitFailed;
    }
    // Writes to out may sit in a buffer, and a full disk or closed pipe can show only at the
    // flush. The stream is therefore tested after it, and a failure here overrides the mark's exit
    // code.
    out.flush();
    if (!out) {
        err << "zix: standard output: cannot write\n";
        return kExitFailed;
    }
    return exitCode;
}

}  // namespace zix
