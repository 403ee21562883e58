#pragma once
// The zix program: runs the command of a command line and reports.
// Every message goes to standard error as "zix: <file>: <what is wrong>";
// a run is quiet unless -v asks for one progress line. Exit codes: 0 done,
// 1 a file was refused or failed (nothing is left behind), 2 wrong
// arguments (the usage follows on standard error). zix -m exits 1 when a
// step is wrong and 2 when the answers cannot be read.

#include <ostream>
#include <string>
#include <vector>

namespace zix {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// zix -m: a step of the worksheet is wrong; its answers cannot be read.
inline constexpr int kExitWrongAnswers = 1;
inline constexpr int kExitUnreadableAnswers = 2;

// `arguments` excludes the program's name.
int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zix
