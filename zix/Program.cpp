#include "Program.h"

#include <chrono>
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

// Passes the restored text on and, with -v, tells on standard error how
// much has been restored, once a second at most: a small file says nothing
// until its closing line, a large one (a text of gigabytes from a file of
// a megabyte) shows it is moving.
class ProgressSink : public ByteSink {
public:
    ProgressSink(ByteSink& next, std::ostream* err, std::string name)
        : m_next(next), m_err(err), m_name(std::move(name)), m_due(Clock::now() + kEvery) {}

    void Write(const unsigned char* data, std::size_t count) override {
        m_next.Write(data, count);
        m_total += count;
        if (m_err == nullptr) return;
        const Clock::time_point now = Clock::now();
        if (now < m_due) return;
        m_due = now + kEvery;
        *m_err << "zix: " << m_name << ": " << m_total << " bytes restored so far\n" << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kEvery = std::chrono::seconds(1);
    ByteSink& m_next;
    std::ostream* m_err;  // null without -v
    std::string m_name;
    Clock::time_point m_due;
    std::uint64_t m_total = 0;
};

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
    ProgressSink progress(output, command.verbose ? &err : nullptr, input.path());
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
    ProgressSink progress(counter, command.verbose ? &err : nullptr, input.path());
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
