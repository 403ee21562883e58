// The file names of a run, and the combinations of them that would destroy
// a file: each output replaces any file of its name, so one that is the
// input would lose the input, and the report would overwrite an input or
// output that shares its name.

#include "Console.h"
#include "SafeOutput.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

void ShannonFanoCoder::setFileNames(bool compressing, std::string_view infile, std::string_view outfile) {
    sourceName = compressing ? infile : std::string_view{};
    compressedName = compressing ? outfile : infile;
    restoredName = compressing ? std::string_view{} : outfile;
}

void ShannonFanoCoder::refuseClashingFiles(bool compressing) const {
    const std::string& input = compressing ? sourceName : compressedName;
    const std::string& output = compressing ? compressedName : restoredName;
    using safe_output::FileIdentity;
    const std::string reportName = kReportName;
    const FileIdentity inputFile = FileIdentity::OfName(input);
    const FileIdentity outputFile = FileIdentity::OfName(output);
    const FileIdentity reportFile = FileIdentity::OfName(reportName);
    // The report's name is kept for the report in both modes, so that no run
    // mistakes one for an input or puts something else in its place.
    if (inputFile.IsSameFileAs(reportFile)) abortWithError(input, "the input file is the report file " + reportName);
    if (outputFile.IsSameFileAs(reportFile)) abortWithError(output, "the output file is the report file " + reportName);
    // An input that is not there is reported as missing when it is read.
    if (inputFile.exists() && outputFile.IsSameFileAs(inputFile)) {
        abortWithError(output, "the output file is the same file as the input file");
    }
}

}  // namespace ulvent
