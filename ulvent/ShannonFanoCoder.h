#pragma once
// One Shannon-Fano run of ulvent: the code table of the core (counting, the
// construction, the coding in memory) with the files of the run, and the
// operations that compress, expand and report with them.

#include <string>
#include <string_view>

#include "CompressedFile.h"
#include "Files.h"
#include "ShannonFanoTable.h"

namespace ulvent {

using shannonfano::FindByte;
using shannonfano::kEndSymbol;
using shannonfano::kMaxCompressedFileBytes;
using shannonfano::kSourceReadLimit;

// The statistics report, in the current directory.
inline constexpr char kReportName[] = "outputSF.log";

class ShannonFanoCoder : public shannonfano::ShannonFanoTable {
public:
    std::string sourceName;      // the uncompressed input
    std::string compressedName;  // the compressed file
    std::string restoredName;    // the output of an expansion

    // compressing: source infile, compressed outfile; else compressed
    // infile, restored outfile.
    void setFileNames(bool compressing, std::string_view infile, std::string_view outfile);
    // Ends the run with a message, before any file is touched, when the
    // names set would have one file replace another it is made from: an
    // output that is the input, or either of them the report.
    void refuseClashingFiles(bool compressing) const;

    // Builds the table from the file named by sourceName.
    void countSymbols(bool addEndSymbol);

    // Writes compressedName from sourceName with the table built; the file
    // is put in place by writeReport, together with the report.
    void compress();

    // Reads compressedName and writes restoredName.
    void expand();

    // Writes outputSF.log for argument 2 (infile) and 3 (outfile), with the
    // rate of the bytes written to outfile, and puts it in place together
    // with the compressed file.
    void writeReport(int argc, const char* const argv[]);
    // The text of outputSF.log, given the sizes of the two files.
    std::string reportText(std::string_view infile, std::string_view outfile, int infileSize, int outfileSize) const;
};

// Size of the named file in bytes, or -1 (with a message on standard error)
// when it cannot be opened.
int fileSize(const std::string& name);

}  // namespace ulvent
