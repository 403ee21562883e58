#include "Program.h"

#include <cstdio>
#include <new>
#include <optional>

#include "Codec.h"
#include "CommandLine.h"
#include "Files.h"

namespace zix {
namespace {

const char* MethodName(int method) {
    switch (method) {
    case kMethodLZ77: return "LZ77";
    case kMethodLZ78: return "LZ78";
    default: return "LZW";
    }
}

// An output must never be the input it is made from: refused before any
// file is created.
void RefuseInputAsOutput(const std::string& output, const InputFile& input) {
    if (IsSameFile(output, input)) throw FileError(output, "is the input file itself; it is left as it is");
}

void CompressFile(const Command& command, std::ostream& err) {
    InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    const bool withTrace = !command.trace.empty();
    if (withTrace) {
        RefuseInputAsOutput(command.trace, input);
        if (NameTheSameFile(command.trace, command.output)) {
            throw FileError(command.trace, "is the compressed file too; give the trace a name of its own");
        }
    }
    OutputFile output(command.output);
    std::optional<OutputFile> trace;
    if (withTrace) trace.emplace(command.trace);
    const CompressReport report =
        Compress(*command.method, input, output, withTrace ? &*trace : nullptr, input.size(), input.path());
    // Both are checked complete before either replaces a file.
    if (trace) trace->Close();
    output.Close();
    if (trace) trace->Commit();
    output.Commit();
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.inputBytes << " bytes coded with "
            << MethodName(command.method->method) << " into " << report.records << " records, " << command.output
            << ": " << report.compressedBytes << " bytes\n";
    }
}

void DecompressFile(const Command& command, std::ostream& err) {
    InputFile input(command.input);
    RefuseInputAsOutput(command.output, input);
    OutputFile output(command.output);
    ProgressSink progress(output, command.verbose ? &err : nullptr, input.path(), std::chrono::seconds(1));
    const DecodeReport report = Decompress(input, progress, input.size());
    if (!report.ok()) throw FileError(input.path(), report.problem);
    output.Commit();
    if (command.verbose) {
        err << "zix: " << input.path() << ": " << report.records << " " << MethodName(report.method)
            << " records restored, " << command.output << ": " << report.restoredBytes << " bytes\n";
    }
}

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

void ListFile(const Command& command, std::ostream& out, std::ostream& err) {
    InputFile input(command.input);
    ByteCounter counter;
    ProgressSink progress(counter, command.verbose ? &err : nullptr, input.path(), std::chrono::seconds(1));
    FileFigures figures;
    figures.report = Decompress(input, progress, input.size());
    if (figures.report.ok()) figures.entropy = OrderZeroEntropy(counter.counts());
    const DecodeReport& report = figures.report;
    if (!report.ok()) throw FileError(input.path(), report.problem);
    out << "method: " << MethodName(report.method) << "\n"
        << "records: " << report.records << "\n"
        << "compressed size: " << report.compressedBytes << " bytes\n"
        << "restored size: " << report.restoredBytes << " bytes\n"
        << "bits per input byte: "
        << (report.restoredBytes == 0
                ? std::string("n/a")
                : Fixed3(8.0 * static_cast<double>(report.compressedBytes) / static_cast<double>(report.restoredBytes)))
        << "\n"
        << "order-0 entropy: " << Fixed3(figures.entropy) << " bits per byte\n";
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
        }
    } catch (const FileError& error) {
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
