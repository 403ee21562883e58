// ulvent {-c|-e} infile outfile: compresses a text file with a Shannon-Fano
// code built from its own byte statistics, or expands such a file again.
// Compressing also writes the statistics report outputSF.log.

#include <cctype>
#include <csignal>
#include <string_view>

#include "Console.h"
#include "ShannonFanoCoder.h"

namespace {

void WriteUsage() {
    ulvent::WriteText("Usage : ulvent {-c| -e} infile outfile \n");
    ulvent::WriteText("        '-c' is used for compression\n");
    ulvent::WriteText("        '-e' is used for inflation\n");
}

// "-c", "-C" and the like: the option letter without regard to case.
bool IsOption(std::string_view argument, char letter) {
    return argument.size() == 2 && argument[0] == '-' &&
           std::tolower(static_cast<unsigned char>(argument[1])) == letter;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A console text lost to a full disk ends the run with exit code 1.
    ulvent::CheckStandardOutputAtExit();
    // A write past the file size limit then fails with EFBIG and is reported
    // (and its temporary file removed) instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // The working coder compresses or expands; the statistics coder counts
    // the source again with the end symbol added and only writes the report.
    ulvent::ShannonFanoCoder working;
    ulvent::ShannonFanoCoder statistics;

    ulvent::WriteLine(ulvent::kBannerRule);
    ulvent::WriteLine(ulvent::kBannerTitle);
    ulvent::WriteLine(ulvent::kBannerRule);
    if (argc != 4) {
        WriteUsage();
        return 0;
    }
    const std::string_view option = argv[1];
    const std::string_view infile = argv[2];
    const std::string_view outfile = argv[3];

    ulvent::WriteLine("");
    ulvent::WriteLine(ulvent::kReportingLine);
    ulvent::WriteLine(ulvent::FileNamesLine(infile, outfile));
    working.reset();

    if (IsOption(option, 'c')) {
        ulvent::WriteLine(" COMPRESSING ");
        working.setFileNames(true, infile, outfile);
        working.refuseClashingFiles(true);
        working.countSymbols(false);
        working.sortByProbability();
        working.buildCodes();
        working.compress();

        statistics.reset();
        statistics.setFileNames(true, infile, outfile);
        statistics.countSymbols(true);
        statistics.sortByProbability();
        statistics.buildCodes();
        statistics.writeReport(argc, argv);
        return 0;
    }
    if (IsOption(option, 'e')) {
        working.setFileNames(false, infile, outfile);
        working.refuseClashingFiles(false);
        working.expand();
        return 0;
    }
    WriteUsage();
    return 0;
}
