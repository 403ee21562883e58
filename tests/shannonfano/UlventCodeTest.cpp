// The step models against the real ulvent: the code table of its report
// outputSF.log (built with the end symbol) codeword for codeword, and the
// code bits of the compressed file it writes (built without it).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CodeSteps.h"
#include "Inputs.h"
#include "Process.h"
#include "TempDir.h"

namespace {

using codesteps_test::Bytes;
using codesteps_test::TextCase;
using shannonfano::CodewordText;

struct ReportRow {
    int symbol = 0;
    int count = 0;
    std::string codeword;
};

// The symbol lines of outputSF.log: a 14-character label, the count in a
// field of ten, the codeword.
std::vector<ReportRow> ReportRows(const std::string& report, int& total) {
    std::vector<ReportRow> rows;
    std::istringstream lines(report);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line == " --------   --------    ------- ") {
            inTable = true;
            continue;
        }
        if (line.rfind("Total symbol count = ", 0) == 0) {
            total = std::stoi(line.substr(21));
            break;
        }
        if (!inTable) continue;
        ReportRow row;
        const std::string label = line.substr(0, 14);
        if (label.rfind("ASCII ", 0) == 0) {
            row.symbol = std::stoi(label.substr(6, 3));
        } else if (label.rfind("<EOF>", 0) == 0) {
            row.symbol = 255;
        } else {
            row.symbol = static_cast<unsigned char>(label[0]);
        }
        const std::string rest = line.substr(14);
        std::size_t end = rest.find_first_not_of("0123456789");
        row.count = std::stoi(rest.substr(0, end));
        end = rest.find_first_not_of(' ', end);
        row.codeword = end == std::string::npos ? "" : rest.substr(end);
        rows.push_back(row);
    }
    return rows;
}

class AgainstUlvent : public ::testing::TestWithParam<TextCase> {};

TEST_P(AgainstUlvent, ReportTableAndFileCodeMatchTheModels) {
    const std::string& text = GetParam().text;
    testsupport::TempDir dir;
    dir.write("in.txt", text);
    const auto run = testsupport::RunProcess(ULVENT_BINARY, {"-c", "in.txt", "out.sf"}, dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The report: the construction with the end symbol.
    int total = -1;
    const std::vector<ReportRow> rows = ReportRows(dir.read("outputSF.log"), total);
    const shannonfano::CodeSteps report = shannonfano::MakeCodeSteps(Bytes(text), true);
    EXPECT_EQ(total, report.table.totalCount);
    ASSERT_EQ(rows.size(), report.table.rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].symbol, report.table.rows[k].symbol) << "position " << k;
        EXPECT_EQ(rows[k].count, report.table.rows[k].count) << "position " << k;
        EXPECT_EQ(rows[k].codeword, CodewordText(report.shannonFano.finalCodewords()[k])) << "position " << k;
    }

    // The compressed file: its table in the model's order, and its code
    // bits (last byte index times 8 plus the bits of the last byte) those
    // of the model's code without the end symbol.
    const std::string file = dir.read("out.sf");
    const shannonfano::CodeSteps coded = shannonfano::MakeCodeSteps(Bytes(text), false);
    const auto u16 = [&file](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(file.at(at))) |
               static_cast<std::size_t>(static_cast<unsigned char>(file.at(at + 1))) << 8;
    };
    const std::size_t n = u16(0);
    ASSERT_EQ(n, coded.table.rows.size());
    for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(static_cast<unsigned char>(file.at(2 + k)), coded.table.rows[k].symbol);
    const std::size_t codeBits = u16(2 + 3 * n) * 8 + u16(4 + 3 * n);
    EXPECT_EQ(codeBits, coded.shannonFano.totalBits());
}

INSTANTIATE_TEST_SUITE_P(Texts, AgainstUlvent, ::testing::ValuesIn(codesteps_test::TextCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
