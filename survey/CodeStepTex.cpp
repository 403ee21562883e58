// The LaTeX sheets of `zix -k sf|huffman -f tex` and of `zix -w`. The key:
// the steps of one code to work through with a pencil, then the finished
// codes of both side by side with their cost. The worksheet: the table of
// symbols, then the steps with the answers left out. The bytes are set as
// the dictionary methods' sheets set them (TexBytes.h, Windows-1250 in T1
// Latin Modern); the widths are counted in typewriter characters so that
// 254 symbols fit A4 in portrait, with a place to break a line after every
// symbol of a group.

#include <cmath>
#include <cstdio>

#include "CodeStepTable.h"
#include "TexBytes.h"

namespace survey {
namespace {

// The wide flag is declared because TexDataByte takes it as an argument; its value is dropped
// here, since the columns are sized by counting characters.
std::string TexSymbol(std::uint8_t symbol) {
    bool wide = false;
    return TexDataByte(symbol, wide);
}

// A threshold is 0.5 halved: written as the power of two it is.
std::string TexThreshold(float threshold) {
    // frexp splits a value into a mantissa from 0.5 up to but not including 1 and a power of two,
    // so a pure power of two has a mantissa of exactly 0.5 and equals 2^(exponent - 1). For 0.125
    // it gives 0.5 and -2, printed as 2^{-3}. The conversion from float to double is exact, so
    // comparing with == is sound.
    int exponent = 0;
    const double mantissa = std::frexp(static_cast<double>(threshold), &exponent);
    if (mantissa == 0.5) return "$2^{" + std::to_string(exponent - 1) + "}$";
    // Reached by a value that is no power of two, zero included, whose mantissa is 0.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(threshold));
    return text;
}

// Each group is a half-open range of row indexes, so the row at end belongs to the next group.
// Rows 0..2 and 2..3 holding a, b and r become a, b, the rule, r. The empty braces after \brk and
// \grp end the macro name; without them a following letter would be read as part of it.
std::string TexGroups(const shannonfano::SymbolTable& table, const std::vector<shannonfano::TableRange>& groups) {
    std::string cell = "\\ttfamily ";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) cell += "\\grp{}";
        for (std::size_t k = groups[g].begin; k < groups[g].end; ++k) cell += TexSymbol(table.rows[k].symbol) + "\\brk{}";
    }
    return cell;
}

// Node numbers run through the table's rows first and then through the merged nodes in the order
// of their steps. With 5 leaves, node 4 is the last symbol, node 5 is \#1 and node 7 is \#3.
std::string TexNode(const shannonfano::HuffmanSteps& steps, int node) {
    const auto leaves = static_cast<int>(steps.table().rows.size());
    if (node < leaves) return "\\texttt{" + TexSymbol(steps.table().rows[static_cast<std::size_t>(node)].symbol) + "}";
    return "\\#" + std::to_string(node - leaves + 1);
}

// Declares the lengths and macros that the rest of the sheet relies on, so it must be written
// before anything else. \cw is only created here and is still 0pt: a caller has to measure it
// before the first table with a p{..\cw} column. \grp switches to the roman font inside its own
// braces, so the typewriter font of the cell continues after the rule.
void WritePreamble(std::ostream& out) {
    out << "\\documentclass[10pt]{article}\n"
           "\\usepackage[a4paper,margin=15mm]{geometry}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage[cp1250]{inputenc}\n"
           "\\usepackage{lmodern}\n"
           "\\usepackage{textcomp}\n"
           "\\usepackage{array}\n"
           "\\usepackage{booktabs}\n"
           "\\usepackage{longtable}\n"
           "\\newlength{\\cw}\n"
           "\\newcommand{\\brk}{\\hspace{0pt}}\n"
           "\\newcommand{\\grp}{{\\rmfamily\\,\\vrule\\,}\\hspace{0pt}}\n"
           "\\newcommand{\\ctl}[1]{{\\setlength{\\fboxsep}{0.6pt}\\fbox{\\normalfont\\tiny\\sffamily #1}}}\n"
           "\\setlength{\\tabcolsep}{4pt}\n"
           "\\pagestyle{plain}\n";
}

// Writes the key's legend as one description list: the items of the chosen method, then the item
// on bytes that both share. The \small set inside the list ends with it, which is why the callers
// set the size again for the tables.
void WriteLegend(CodeMethod method, std::ostream& out) {
    out << "\\begin{description}\\setlength{\\itemsep}{0pt}\\small\n";
    if (method == CodeMethod::ShannonFano) {
        out << "\\item[step] one pass of ulvent's construction, one press of \\emph{Korak}; the last step gives the "
               "shortest codewords to the most probable symbols\n"
               "\\item[threshold] shared by all groups, halved each pass: a group is scanned adding up its "
               "probabilities until the sum is no longer below it, and splits there (bit 0 before, bit 1 after); a "
               "group whose scan reaches its end stays whole\n"
               "\\item[groups] the groups after the step, in table order, parted by a rule\n"
               "\\item[splits] for each group of more than one symbol before the step: how many of its symbols get "
               "the bit 0 (its size when it stays whole)\n"
               "\\item[bits] the bits of the text with the codewords so far\n";
    } else {
        out << "\\item[step] one merge of the two lightest nodes, one press of \\emph{Korak}; step $k$ makes the "
               "node \\#$k$\n"
               "\\item[0, 1] the node taken first (the 0 branch) and the other: the lighter first; among equal "
               "weights a leaf before a merged node, leaves by byte value, merged nodes by age\n"
               "\\item[bits] the bits so far: each merge adds one bit to every symbol below it\n";
    }
    out << "\\item[bytes] bytes above 127 are read as Windows-1250; a boxed name is a control byte "
           "(\\ctl{LF} line feed, \\ctl{TAB}), a boxed hex value a byte that prints as nothing\n"
           "\\end{description}\n";
}

// Writes one row per step, of two kinds: a pass with its threshold, groups and splits, or the
// reassignment by length with the codewords it moves.
void WriteShannonFanoSteps(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::ShannonFanoSteps& sf = steps.shannonFano;
    // longtable repeats what stands before \endhead on each page and puts the "continued" line at
    // the foot of pages that are not the last. The empty \endlastfoot keeps that line off the last
    // page, where the \bottomrule written after the rows closes the table.
    out << "\\begin{longtable}{rr>{\\raggedright\\arraybackslash}p{50\\cw}>{\\raggedright\\arraybackslash}p{16\\cw}r}\n"
           "\\toprule\nstep & threshold & groups & splits & bits \\\\\n\\midrule\n\\endhead\n"
           "\\midrule\n\\multicolumn{5}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    for (std::size_t step = 1; step <= sf.stepCount(); ++step) {
        out << step << " & ";
        // This row has no threshold, groups or splits of its own, so one cell spans these three
        // columns. Its width of 74 characters covers the 50 and 16 of the two text columns and
        // some of the space beside them.
        if (sf.isReassignment(step)) {
            out << "\\multicolumn{3}{>{\\raggedright\\arraybackslash}p{74\\cw}}{by length: ";
            // Without this text the cell would end at its colon when the reassignment changes
            // nothing.
            if (sf.moves().empty()) out << "no codeword moves";
            for (std::size_t m = 0; m < sf.moves().size(); ++m) {
                const shannonfano::CodewordMove& move = sf.moves()[m];
                out << (m > 0 ? ", " : "") << "\\texttt{" << TexSymbol(steps.table.rows[move.position].symbol)
                    << "} \\texttt{" << shannonfano::CodewordText(move.before) << "}\\,$\\to$\\,\\texttt{"
                    << shannonfano::CodewordText(move.after) << "}";
            }
            if (sf.givesLoneSymbolBit()) out << "; the lone symbol gets the codeword \\texttt{0}";
            out << "}";
        } else {
            // Steps count from 1 and passes from 0. The lookup stays behind the isReassignment
            // test, because the row for the reassignment is filled from moves() instead.
            const shannonfano::SplitPass& pass = sf.passes()[step - 1];
            // The row shows two moments: the groups are those after the pass, while the splits
            // below belong to the groups before it.
            out << TexThreshold(pass.threshold) << " & " << TexGroups(steps.table, sf.groupsAfter(step)) << " & ";
            bool first = true;
            // splits runs parallel to groupsBefore and holds row indexes of the whole table, so
            // subtracting the group's begin turns one into a count. A group of rows 3..8 split at
            // 5 prints 2. Groups of one symbol cannot split and are passed over; since group 0 may
            // be among them, the flag and not g decides where a blank goes.
            for (std::size_t g = 0; g < pass.groupsBefore.size(); ++g) {
                if (pass.groupsBefore[g].size() < 2) continue;
                out << (first ? "" : " ") << pass.splits[g] - pass.groupsBefore[g].begin;
                first = false;
            }
        }
        // Both kinds of row have filled four columns by now, so this cell lands under "bits"
        // either way.
        out << " & " << sf.bitsAfter(step) << " \\\\\n";
    }
    out << "\\bottomrule\n\\end{longtable}\n";
}

void WriteHuffmanSteps(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::HuffmanSteps& huffman = steps.huffman;
    out << "\\begin{longtable}{rccrr}\n"
           "\\toprule\nstep & 0 & 1 & weight & bits \\\\\n\\midrule\n\\endhead\n"
           "\\midrule\n\\multicolumn{5}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    // Step k is the merge that makes node \#k, so the printed step number is also the name later
    // rows use for the node. By the legend's rule a merge adds its weight to the bits: weights 1,
    // 1 and 2 merge to 2 and then to 4, for 2 and then 6 bits.
    for (std::size_t step = 1; step <= huffman.stepCount(); ++step) {
        const shannonfano::HuffmanMerge& merge = huffman.merge(step);
        out << step << " & " << TexNode(huffman, merge.zero) << " & " << TexNode(huffman, merge.one) << " & "
            << merge.weight << " & " << huffman.bitsAfter(step) << " \\\\\n";
    }
    // A single leaf needs no merge, so the loop wrote nothing and this line stands in for the
    // rows.
    if (huffman.stepCount() == 0) out << "\\multicolumn{5}{l}{one symbol: nothing to merge} \\\\\n";
    out << "\\bottomrule\n\\end{longtable}\n";
}

// Sets both codes side by side whichever method the sheet is for. The codeword lists of both
// models are read with the table's row index k, so they have to keep the order of
// steps.table.rows.
void WriteCodes(const shannonfano::CodeSteps& steps, std::ostream& out) {
    out << "\\begin{longtable}{rcrrrll}\n"
           "\\toprule\n & symbol & byte & count & probability & Shannon-Fano & Huffman \\\\\n\\midrule\n\\endhead\n"
           "\\midrule\n\\multicolumn{7}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    for (std::size_t k = 0; k < steps.table.rows.size(); ++k) {
        const shannonfano::TableSymbol& row = steps.table.rows[k];
        char probability[32];
        std::snprintf(probability, sizeof probability, "%.6g", static_cast<double>(row.probability));
        // The cast makes the stream print the byte's number; a uint8_t would be written as a
        // character.
        out << k + 1 << " & \\texttt{" << TexSymbol(row.symbol) << "} & " << static_cast<int>(row.symbol) << " & "
            << row.count << " & " << probability << " & \\texttt{"
            << shannonfano::CodewordText(steps.shannonFano.finalCodewords()[k]) << "} & \\texttt{"
            << shannonfano::CodewordText(steps.huffman.codewords()[k]) << "} \\\\\n";
    }
    // The label spans the first five of the seven columns, which puts each total under its own
    // code.
    out << "\\midrule\n\\multicolumn{5}{l}{bits of the text} & " << steps.shannonFano.totalBits() << " & "
        << steps.huffman.totalBits() << " \\\\\n\\bottomrule\n\\end{longtable}\n";
}

// A worksheet row tall enough to write in by hand.
constexpr const char* kWritingStrut = "\\rule[-3mm]{0pt}{9mm}";

// The worksheet's counterpart of WriteLegend: it tells the reader what to fill in. It has no item
// for bits because the worksheet's step tables have no such column.
void WriteWorksheetLegend(CodeMethod method, std::ostream& out) {
    out << "\\begin{description}\\setlength{\\itemsep}{0pt}\\small\n";
    if (method == CodeMethod::ShannonFano) {
        out << "\\item[step] one pass of ulvent's construction; the last step gives the shortest codewords to the "
               "most probable symbols\n"
               "\\item[threshold] shared by all groups, halved each pass: a group is scanned adding up its "
               "probabilities until the sum is no longer below it, and splits there (bit 0 before, bit 1 after); a "
               "group whose scan reaches its end stays whole\n"
               "\\item[groups] room for the groups after the pass\n"
               "\\item[splits] fill in, for each group of more than one symbol before the pass, in table order: how "
               "many of its symbols get the bit 0 (its size when it stays whole)\n"
               "\\item[codeword] fill in the final code, after the last step\n";
    } else {
        out << "\\item[step] one merge of the two lightest nodes; step $k$ makes the node \\#$k$\n"
               "\\item[0, 1] fill in the node taken first (the 0 branch) and the other, a leaf by its symbol, a "
               "merged node as \\#$k$: the lighter first; among equal weights a leaf before a merged node, leaves "
               "by byte value, merged nodes by age\n"
               "\\item[weight] room for the merged node's weight\n";
    }
    out << "\\item[bytes] bytes above 127 are read as Windows-1250; a boxed name is a control byte "
           "(\\ctl{LF} line feed, \\ctl{TAB}), a boxed hex value a byte that prints as nothing\n"
           "\\end{description}\n";
}

// The table the steps start from; Shannon-Fano's with an empty column for
// the final code.
void WriteSymbolTable(const shannonfano::CodeSteps& steps, CodeMethod method, std::ostream& out) {
    // This flag decides the column list, the heading, the span of the "continued" line and the
    // last cell of each row. The four must agree on 6 or 5 columns, or LaTeX stops at a surplus
    // cell.
    const bool codeword = method == CodeMethod::ShannonFano;
    out << (codeword ? "\\begin{longtable}{rcrrrp{40\\cw}}\n" : "\\begin{longtable}{rcrrr}\n")
        << "\\toprule\n & symbol & byte & count & probability" << (codeword ? " & codeword" : "")
        << " \\\\\n\\midrule\n\\endhead\n\\midrule\n\\multicolumn{" << (codeword ? 6 : 5)
        << "}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    for (std::size_t k = 0; k < steps.table.rows.size(); ++k) {
        const shannonfano::TableSymbol& row = steps.table.rows[k];
        char probability[32];
        std::snprintf(probability, sizeof probability, "%.6g", static_cast<double>(row.probability));
        // The strut is a rule of no width, 9mm high and lowered by 3mm, so it stays invisible but
        // holds the row open. Only the Shannon-Fano table needs it, as the trailing & opens an
        // empty codeword cell there.
        out << (codeword ? kWritingStrut : "") << k + 1 << " & \\texttt{" << TexSymbol(row.symbol) << "} & "
            << static_cast<int>(row.symbol) << " & " << row.count << " & " << probability << (codeword ? " & " : "")
            << " \\\\\n";
    }
    out << "\\bottomrule\n\\end{longtable}\n";
}

// Walks the same solved steps as the key but prints only what is given: the step number and the
// threshold. The groups, the split counts and the moved codewords are left out, since they are the
// answers.
void WriteShannonFanoWorksheetSteps(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::ShannonFanoSteps& sf = steps.shannonFano;
    out << "\\begin{longtable}{rr>{\\raggedright\\arraybackslash}p{56\\cw}>{\\raggedright\\arraybackslash}p{24\\cw}}\n"
           "\\toprule\nstep & threshold & groups & splits \\\\\n\\midrule\n\\endhead\n"
           "\\midrule\n\\multicolumn{4}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    for (std::size_t step = 1; step <= sf.stepCount(); ++step) {
        out << kWritingStrut << step << " & ";
        if (sf.isReassignment(step)) {
            out << "\\multicolumn{3}{>{\\raggedright\\arraybackslash}p{84\\cw}}{by length: write the final "
                   "codewords into the table of symbols}";
        } else {
            // The two separators after the threshold leave the groups and splits cells empty, to
            // complete the four columns.
            out << TexThreshold(sf.passes()[step - 1].threshold) << " & & ";
        }
        out << " \\\\\n";
    }
    out << "\\bottomrule\n\\end{longtable}\n";
}

// Takes just the number of merges from the solved steps, so there are as many empty rows as the
// exercise needs. One symbol gives no merge, and a note takes the place of the rows.
void WriteHuffmanWorksheetSteps(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::HuffmanSteps& huffman = steps.huffman;
    out << "\\begin{longtable}{rp{20\\cw}p{20\\cw}p{16\\cw}}\n"
           "\\toprule\nstep & 0 & 1 & weight \\\\\n\\midrule\n\\endhead\n"
           "\\midrule\n\\multicolumn{4}{r}{\\emph{continued}} \\\\\n\\endfoot\n\\endlastfoot\n";
    for (std::size_t step = 1; step <= huffman.stepCount(); ++step) out << kWritingStrut << step << " & & & \\\\\n";
    if (huffman.stepCount() == 0) out << "\\multicolumn{4}{l}{one symbol: nothing to merge} \\\\\n";
    out << "\\bottomrule\n\\end{longtable}\n";
}

}  // namespace

// Writes the key in the order LaTeX needs: the preamble, the title and legend, the measuring of
// \cw, then the tables. The method picks the title, the legend and the steps; the finished codes
// and their cost are written for both methods.
void WriteCodeStepTex(const shannonfano::CodeSteps& steps, CodeMethod method, const std::string& name,
                      std::ostream& out) {
    const bool shannonFano = method == CodeMethod::ShannonFano;
    const std::size_t stepCount = shannonFano ? steps.shannonFano.stepCount() : steps.huffman.stepCount();
    WritePreamble(out);
    out << "\\begin{document}\n"
           "\\noindent\\textbf{"
        << (shannonFano ? "Shannon-Fano" : "Huffman") << " step by step}: \\texttt{" << TexDataText(name, true)
        << "}, " << steps.table.rows.size() << (steps.table.rows.size() == 1 ? " symbol, " : " symbols, ")
        << steps.table.totalCount << " bytes, " << stepCount << (stepCount == 1 ? " step\n" : " steps\n");
    WriteLegend(method, out);
    // \cw becomes the width of one typewriter character at \small, so 50\cw holds 50 of them. It
    // must be measured after \small, the size the tables are set in, and before the first table
    // that uses it.
    out << "\\small\\settowidth{\\cw}{\\ttfamily 0}\n";
    if (shannonFano) {
        WriteShannonFanoSteps(steps, out);
    } else {
        WriteHuffmanSteps(steps, out);
    }
    out << "\\noindent\\textbf{The finished codes} (symbols in ulvent's order: falling probability, equal "
           "probabilities by byte value)\n";
    WriteCodes(steps, out);
    // The cost lines take the bits of the payload together with the table, and the last line
    // compares the two codes. These totals are the same ones that close the table above.
    out << "\\noindent Shannon-Fano: " << shannonfano::CostLine(steps.shannonFano.totalBits(), steps.table)
        << "\\\\\nHuffman: " << shannonfano::CostLine(steps.huffman.totalBits(), steps.table) << "\\\\\n"
        << shannonfano::DifferenceLine(steps) << "\n\\end{document}\n";
}

// Shares the preamble and the form of the title with the key but never calls WriteCodes or the
// cost lines, which would give the answers away. The steps passed in are already solved and serve
// for the table, the thresholds and the number of rows.
void WriteCodeWorksheetTex(const shannonfano::CodeSteps& steps, CodeMethod method, const std::string& name,
                           std::ostream& out) {
    const bool shannonFano = method == CodeMethod::ShannonFano;
    const std::size_t stepCount = shannonFano ? steps.shannonFano.stepCount() : steps.huffman.stepCount();
    WritePreamble(out);
    out << "\\begin{document}\n"
           "\\noindent\\textbf{"
        << (shannonFano ? "Shannon-Fano" : "Huffman") << " worksheet}: \\texttt{" << TexDataText(name, true) << "}, "
        << steps.table.rows.size() << (steps.table.rows.size() == 1 ? " symbol, " : " symbols, ")
        << steps.table.totalCount << " bytes, " << stepCount << (stepCount == 1 ? " step\n" : " steps\n");
    WriteWorksheetLegend(method, out);
    // The width is measured before the table of symbols here, because Shannon-Fano's codeword
    // column is already 40\cw wide.
    out << "\\small\\settowidth{\\cw}{\\ttfamily 0}\n"
           "\\noindent\\textbf{The table of symbols} (in ulvent's order: falling probability, equal "
           "probabilities by byte value)\n";
    WriteSymbolTable(steps, method, out);
    out << "\\noindent\\textbf{The steps}\n";
    if (shannonFano) {
        WriteShannonFanoWorksheetSteps(steps, out);
    } else {
        WriteHuffmanWorksheetSteps(steps, out);
    }
    out << "\\end{document}\n";
}

}  // namespace survey
