#pragma once
// What ulvent writes to the console, and its ways of ending a run.
//
// The fixed texts go to standard output, each line ended with a newline and
// a flush. Problems that the program finds in its inputs and outputs go to
// standard error as "ulvent: <file>: <what is wrong>" and end the run with
// exit code 1.

#include <string>
#include <string_view>

#include "CodingError.h"

namespace ulvent {

inline constexpr std::string_view kBannerRule = "      *-------------------------------------------------------*";
inline constexpr std::string_view kBannerTitle = "      *                SHANNON-FANO CODE GENERATOR            *";
inline constexpr std::string_view kReportingLine = "   Reporting statistics and metrics of Shannon-Fano coding: ";

// "    Input file: <infile> ......  Output file: <outfile>"
std::string FileNamesLine(std::string_view infile, std::string_view outfile);

// Has the end of the program check standard output: whatever is left is
// flushed and the stream closed, and when any write to it failed (a full
// disk, /dev/full) "ulvent: standard output: cannot write: <reason>" goes
// to standard error and the exit code is 1. Called once, first in main.
void CheckStandardOutputAtExit();

// Writes the text as it stands and flushes.
void WriteText(std::string_view text);
// Writes the text, a newline, and flushes.
void WriteLine(std::string_view text);

// Thrown by the in-memory coding of the core; the file operations turn it
// into a message naming the file.
using shannonfano::CodingError;

// The missing-input message on standard output, then exit code 1. When the
// open failed for another reason than a missing file (`openError`, an
// errno value), that reason follows on standard error as
// "ulvent: <name>: cannot read file: <reason>".
[[noreturn]] void abortMissingFile(const std::string& name, int openError);

// "ulvent: <name>: <problem>" on standard error, then exit code 1.
[[noreturn]] void abortWithError(const std::string& name, const std::string& problem);

// "ulvent: <name>: warning: <note>" on standard error; the run goes on.
void warn(const std::string& name, const std::string& note);

}  // namespace ulvent
