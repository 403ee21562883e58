// The console programs' outputs and verdicts over one table of cases: an
// output that is the input by another spelling, a hard link, a symbolic
// link, a dangling link or a bind mount; standard output appended to the
// input; a second output that cannot be put in place; /dev/stdout into a
// pipe and appended to a file; standard output on a full device. Each case
// is a shell line run in a fresh folder with $ULVENT, $ZIX and $TAMRIC
// standing for the programs, and a check of the folder afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

enum class Needs { Nothing, Mounts };

struct OutputCase {
    const char* name;
    std::string setup;  // makes the files; must succeed
    std::string line;   // the run
    int exitCode;
    std::string err;                 // standard error, exactly
    std::optional<std::string> out;  // standard output, when the case says
    std::string check;               // must succeed afterwards
    Needs needs = Needs::Nothing;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

// Every setup starts from these: in.txt, its compressed files in.sf and
// in.zix, and the older files that a run must not lose.
const std::string kCommonSetup =
    "printf abracadabra >in.txt && \"$ULVENT\" -c in.txt in.sf >/dev/null && rm outputSF.log && "
    "\"$ZIX\" -c lz77 in.txt in.zix && cp in.txt in.orig && mkdir sub && ";

// A bash line with the programs' paths; a failing part of a pipe fails it.
ProcessResult Bash(const TempDir& dir, const std::string& line) {
    const std::string script =
        "set -o pipefail; ULVENT=\"$1\"; ZIX=\"$2\"; TAMRIC=\"$3\"; shift 3; " + line;
    return RunProcess("/bin/bash", {"-c", script, "bash", ULVENT_BINARY, ZIX_BINARY, TAMRIC_BINARY},
                      dir.path().string());
}

// Whether bind mounts can be made here: as root, in a mount namespace of
// the run's own.
std::string WhyNoMounts(const TempDir& dir) {
    if (::geteuid() != 0) return "bind mounts need root";
    const ProcessResult probe = Bash(dir, "touch a b && unshare -m mount --bind a b");
    return probe.exitCode == 0 ? "" : "no mount namespace here: " + probe.err;
}

class OutputCases : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputCases, LoseNothingAndSayWhatWentWrong) {
    const OutputCase& c = GetParam();
    TempDir dir;
    if (c.needs == Needs::Mounts) {
        if (const std::string why = WhyNoMounts(dir); !why.empty()) GTEST_SKIP() << why;
    }
    const ProcessResult setup = Bash(dir, kCommonSetup + (c.setup.empty() ? "true" : c.setup));
    ASSERT_EQ(setup.exitCode, 0) << setup.err;
    // The mounts of a case live in a namespace that ends with the run.
    const std::string line =
        c.needs == Needs::Mounts ? "unshare -m bash -c '" + c.line + "' bash \"$ULVENT\" \"$ZIX\"" : c.line;
    const ProcessResult run = Bash(dir, line);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    if (c.out) {
        EXPECT_EQ(run.out, *c.out);
    }
    const ProcessResult check = Bash(dir, c.check);
    EXPECT_EQ(check.exitCode, 0) << "check failed: " << c.check << "\n" << check.out << check.err;
}

// The older files stay, and no temporary is left.
const std::string kUntouched = "cmp in.txt in.orig && ! ls -A | grep -q -e '^\\.zix-' -e '\\.......$'";

const std::string kUlventSame = ": the output file is the same file as the input file\n";
const std::string kUlventReport = ": the output file is the report file outputSF.log\n";
const std::string kZixSame = ": is the input file itself; it is left as it is\n";
const std::string kZixTraceSame = ": is the compressed file too; give the trace a name of its own\n";
const std::string kFull = ": standard output: cannot write: No space left on device\n";

// zix -c -t reading a FIFO that the line holds open: once both temporaries
// are there, `output`'s place is made a folder, and the input ends.
std::string WhilePendingMakeAFolderOf(const std::string& output) {
    return "\"$ZIX\" -c lz77 -t trace.txt - out.zix <feed & exec 3>feed; "
           "until [ \"$(ls -A | grep -c '^\\.zix-')\" = 2 ]; do sleep 0.01; done; "
           "rm " + output + " && mkdir -p " + output + "/inside && printf abc >&3 && exec 3>&-; wait $!";
}

const std::vector<OutputCase> kCases = {
    // ---- ulvent
    {"ulvent_other_spelling", "", "\"$ULVENT\" -c in.txt sub/../in.txt >/dev/null", 1,
     "ulvent: sub/../in.txt" + kUlventSame, std::nullopt, kUntouched + " && test ! -e outputSF.log"},
    {"ulvent_hard_link", "ln in.txt hard", "\"$ULVENT\" -c in.txt hard >/dev/null", 1, "ulvent: hard" + kUlventSame,
     std::nullopt, kUntouched + " && test ! -e outputSF.log"},
    {"ulvent_symbolic_link_to_an_output", "echo old >outputSF.log && ln -s outputSF.log log-link",
     "\"$ULVENT\" -c in.txt log-link >/dev/null", 1, "ulvent: log-link" + kUlventReport, std::nullopt,
     kUntouched + " && test \"$(cat outputSF.log)\" = old"},
    {"ulvent_dangling_link_to_an_output", "ln -s outputSF.log log-link", "\"$ULVENT\" -c in.txt log-link >/dev/null",
     1, "ulvent: log-link" + kUlventReport, std::nullopt, kUntouched + " && test ! -e outputSF.log"},
    {"ulvent_bind_mount_of_the_input", "touch out", "mount --bind in.txt out && exec \"$1\" -c in.txt out >/dev/null",
     1, "ulvent: out" + kUlventSame, std::nullopt, kUntouched, Needs::Mounts},
    {"ulvent_standard_output_appended_to_the_input", "",
     "\"$ULVENT\" -c in.txt /dev/stdout >>in.txt", 1, "ulvent: /dev/stdout" + kUlventSame, std::nullopt,
     // Only the console's lines reach the input: the shell's >> asked for them.
     "test \"$(head -c 11 in.txt)\" = abracadabra && ! grep -q -a -F \"$(cat in.sf)\" in.txt"},
    {"ulvent_report_that_cannot_be_replaced", "echo old >out.sf && echo old >outputSF.log && echo other >other",
     "mount --bind other outputSF.log && exec \"$1\" -c in.txt out.sf >/dev/null", 1,
     "ulvent: outputSF.log: cannot create file: Device or resource busy\n", std::nullopt,
     kUntouched + " && test \"$(cat out.sf)\" = old && test \"$(cat outputSF.log)\" = old", Needs::Mounts},
    {"ulvent_dev_stdout_into_a_pipe", "", "\"$ULVENT\" -e in.sf /dev/stdout | cat >got", 0, "", std::nullopt,
     "test \"$(tail -n 1 got)\" = 'abracadabra DONE '"},
    {"ulvent_dev_stdout_appended_to_a_file", "printf 'before\\n' >all",
     "\"$ULVENT\" -e in.sf /dev/stdout >>all", 0, "", std::nullopt,
     "test \"$(head -n 1 all)\" = before && test \"$(tail -n 1 all)\" = 'abracadabra DONE '"},
    {"ulvent_rate_of_a_fifo", "mkfifo pipe", "cat pipe >got & \"$ULVENT\" -c in.txt pipe >/dev/null; s=$?; wait; exit $s",
     0, "", std::nullopt, "cmp got in.sf && grep -q '^ Rate = 20.3636 bps$' outputSF.log"},
    {"ulvent_standard_output_full", "", "\"$ULVENT\" -c in.txt out.sf >/dev/full", 1, "ulvent" + kFull, std::nullopt,
     "cmp out.sf in.sf"},
    // ---- zix
    {"zix_other_spelling", "", "\"$ZIX\" -c lz77 in.txt sub/../in.txt", 1, "zix: sub/../in.txt" + kZixSame,
     std::nullopt, kUntouched},
    {"zix_hard_link", "ln in.txt hard", "\"$ZIX\" -c lz77 in.txt hard", 1, "zix: hard" + kZixSame, std::nullopt,
     kUntouched},
    {"zix_symbolic_link_to_an_output", "echo old >out.zix && ln -s out.zix trace-link",
     "\"$ZIX\" -c lz77 -t trace-link in.txt out.zix", 1, "zix: trace-link" + kZixTraceSame, std::nullopt,
     kUntouched + " && test \"$(cat out.zix)\" = old"},
    {"zix_dangling_link_to_an_output", "ln -s target.zix link.zix", "\"$ZIX\" -c lz77 -t link.zix in.txt target.zix",
     1, "zix: link.zix" + kZixTraceSame, std::nullopt, kUntouched + " && test ! -e target.zix && test -L link.zix"},
    {"zix_bind_mount_of_the_input", "touch out.zix", "mount --bind in.txt out.zix && exec \"$2\" -c lz77 in.txt out.zix",
     1, "zix: out.zix" + kZixSame, std::nullopt, kUntouched, Needs::Mounts},
    {"zix_standard_output_appended_to_the_input", "", "\"$ZIX\" -c lz77 in.txt - >>in.txt", 1,
     "zix: standard output" + kZixSame, std::nullopt, kUntouched},
    {"zix_dev_stdout_appended_to_the_input", "", "\"$ZIX\" -c lz77 in.txt /dev/stdout >>in.txt", 1,
     "zix: /dev/stdout" + kZixSame, std::nullopt, kUntouched},
    {"zix_standard_input_and_output_one_file", "", "\"$ZIX\" -c lz77 - - <in.txt >>in.txt", 1,
     "zix: standard output" + kZixSame, std::nullopt, kUntouched},
    {"zix_trace_that_cannot_be_replaced", "echo old >out.zix && echo old >trace.txt && echo other >other",
     "mount --bind other trace.txt && exec \"$2\" -c lz77 -t trace.txt in.txt out.zix", 1,
     "zix: trace.txt: cannot put the finished file in place: Device or resource busy\n", std::nullopt,
     kUntouched + " && test \"$(cat out.zix)\" = old && test \"$(cat trace.txt)\" = old", Needs::Mounts},
    // zix waits on standard input with both temporaries made; the place of
    // one output then becomes a folder, which no file can be renamed onto.
    // Whichever goes in place first, the other keeps its older file.
    {"zix_trace_whose_place_became_a_folder", "echo old >out.zix && echo old >trace.txt && mkfifo feed",
     WhilePendingMakeAFolderOf("trace.txt"), 1,
     "zix: trace.txt: cannot put the finished file in place: Is a directory\n", std::nullopt,
     kUntouched + " && test \"$(cat out.zix)\" = old && test -d trace.txt"},
    {"zix_compressed_file_whose_place_became_a_folder", "echo old >out.zix && echo old >trace.txt && mkfifo feed",
     WhilePendingMakeAFolderOf("out.zix"), 1,
     "zix: out.zix: cannot put the finished file in place: Is a directory\n", std::nullopt,
     kUntouched + " && test \"$(cat trace.txt)\" = old && test -d out.zix"},
    {"zix_dev_stdout_into_a_pipe", "", "\"$ZIX\" -d in.zix /dev/stdout | cat >got", 0, "", std::nullopt,
     "cmp got in.txt"},
    {"zix_dev_stdout_appended_to_a_file", "printf 'before\\n' >all", "\"$ZIX\" -d in.zix /dev/stdout >>all", 0, "",
     std::nullopt, "test \"$(cat all)\" = \"$(printf 'before\\nabracadabra')\""},
    {"zix_proc_self_fd_appended_to_a_file", "printf 'before\\n' >all", "\"$ZIX\" -d in.zix /proc/self/fd/1 >>all", 0,
     "", std::nullopt, "test \"$(cat all)\" = \"$(printf 'before\\nabracadabra')\""},
    {"zix_standard_output_full", "", "\"$ZIX\" -l in.zix >/dev/full", 1, "zix: standard output: cannot write\n",
     std::nullopt, kUntouched},
    // ---- tamric
    {"tamric_two_folders", "mkdir other", "\"$TAMRIC\" sub other", 0,
     "tamric: sub: Is a directory (compared as empty)\ntamric: other: Is a directory (compared as empty)\n",
     " RESULT: Files are the same! \n", "true"},
    {"tamric_read_error", "touch empty", "\"$TAMRIC\" /proc/self/mem empty", 1,
     "tamric: /proc/self/mem: cannot read after 0 bytes: Input/output error (compared as ending there)\n",
     " RESULT: Files are the same! \n", "true"},
    {"tamric_standard_output_full", "", "\"$TAMRIC\" in.txt in.orig >/dev/full", 1, "tamric" + kFull, std::nullopt,
     "true"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutputCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutputCase>& test) { return test.param.name; });

}  // namespace
