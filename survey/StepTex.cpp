// The LaTeX sheet of `zix -k ... -f tex`: a step table to print and work
// through with a pencil.
//
// The suite's texts are Windows-1250, so the document reads its bytes with
// inputenc's cp1250 and sets them in T1-encoded Latin Modern, where the
// Croatian letters are glyphs of their own. In typewriter type every
// ASCII sign sits at its own code, so LaTeX's reserved signs are taken by
// their codes, and the blank at code 32 is the visible blank: it stands
// only for a blank of the data, while the fields of a record get cells of
// their own. A byte that prints as nothing (a control byte, no-break space,
// soft hyphen) or that Windows-1250 leaves undefined is shown boxed, by its
// name or its hex value.
//
// The table is a longtable on A4 (LZ77 in landscape, for its window), with
// widths counted in typewriter characters, so that the longest cells of a
// 256-byte input fit; a line may break after a boxed symbol, which is wider
// than a character, and the coded part's column leaves room for one box in
// a line of 64 bytes.

#include <array>
#include <cstdio>
#include <string_view>

#include "CodingCost.h"
#include "StepTable.h"
#include "TexBytes.h"

namespace survey {
namespace {

// Bytes of one line of LZ77's coded part, counted from its end.
constexpr std::size_t kWindowLine = 64;

constexpr std::array<const char*, 32> kControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

std::string Boxed(const std::string& label) { return "\\ctl{" + label + "}"; }

std::string HexBoxed(unsigned char byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", byte);
    return Boxed(hex);
}

// Bytes above 127 that cp1250.def leaves undefined, or that print as no
// mark (no-break space, soft hyphen).
bool PrintsNothingInCp1250(unsigned char byte) {
    switch (byte) {
    case 0x81: case 0x83: case 0x88: case 0x90: case 0x98: case 0xA0: case 0xAD: return true;
    default: return false;
    }
}

// One byte of the data in typewriter type; `wide` is set when it is shown
// boxed, wider than a character.
std::string TexByte(unsigned char byte, bool& wide) {
    wide = false;
    if (byte < 0x20) {
        wide = true;
        return Boxed(kControlNames[byte]);
    }
    if (byte == 0x7F) {
        wide = true;
        return Boxed("DEL");
    }
    if (PrintsNothingInCp1250(byte)) {
        wide = true;
        return HexBoxed(byte);
    }
    switch (byte) {
    // Reserved by LaTeX, or a ligature's first half in T1 (-- ,, `` '' !` ?` << >>).
    case ' ': case '\\': case '{': case '}': case '^': case '~': case '<': case '>': case '_': case '"': case '-':
    case '`': case '\'': case '$': case '&': case '#': case '%': case ',': case '!': case '?':
        return "\\char" + std::to_string(byte) + "{}";
    // cp1250.def gives these signs in math mode only.
    case 0xAC: return "\\textlnot{}";
    case 0xB1: return "\\textpm{}";
    case 0xB5: return "\\textmu{}";
    case 0xD7: return "\\texttimes{}";
    case 0xF7: return "\\textdiv{}";
    // Latin Modern's typewriter has no trade mark sign.
    case 0x99: return "{\\rmfamily\\texttrademark}";
    default: return std::string(1, static_cast<char>(byte));
    }
}

// `text` for a cell; a line may break after every byte when
// `breakAnywhere`, else only after a boxed one.
std::string TexText(std::string_view text, bool breakAnywhere) {
    std::string tex;
    for (const char c : text) {
        bool wide = false;
        tex += TexByte(static_cast<unsigned char>(c), wide);
        if (wide || breakAnywhere) tex += "\\brk{}";
    }
    return tex;
}

// LZ77's coded part in lines of kWindowLine bytes flush right, so that an
// offset is counted from the right end: the last byte is at offset 1, the
// one above it at offset 1 + kWindowLine. The match's bytes inside the
// coded part are underlined.
std::string WindowCell(const StepRow& row) {
    const std::string& window = row.window;
    const std::int64_t offset = row.numbers.empty() ? 0 : row.numbers[0];
    const std::int64_t length = row.numbers.size() < 2 ? 0 : row.numbers[1];
    std::size_t matchFrom = window.size();
    std::size_t matchTo = window.size();
    if (offset > 0 && length > 0 && static_cast<std::uint64_t>(offset) <= window.size()) {
        matchFrom = window.size() - static_cast<std::size_t>(offset);
        matchTo = matchFrom + std::min(static_cast<std::size_t>(length), static_cast<std::size_t>(offset));
    }
    std::string cell = "\\ttfamily ";
    std::size_t lineEnd = window.size() % kWindowLine;
    if (lineEnd == 0) lineEnd = kWindowLine;
    for (std::size_t k = 0; k < window.size(); ++k) {
        if (k == lineEnd) {
            // A paragraph each: \newline's \hfil would centre a short line.
            cell += "\\par ";
            lineEnd += kWindowLine;
        }
        bool wide = false;
        const std::string byte = TexByte(static_cast<unsigned char>(window[k]), wide);
        cell += k >= matchFrom && k < matchTo ? "\\match{" + byte + "}" : byte;
        if (wide) cell += "\\brk{}";
    }
    return cell;
}

std::string InputCell(const StepRow& row) {
    return "\\ttfamily " + TexText(row.input, true) + (row.inputCut ? "\\ldots" : "");
}

std::string CharacterCell(const StepRow& row) {
    if (!row.character) return "";
    bool wide = false;
    return "\\texttt{" + TexByte(*row.character, wide) + "}";
}

std::string Number(const StepRow& row, std::size_t k) {
    return k < row.numbers.size() ? std::to_string(row.numbers[k]) : "";
}

// What the sheet shows of one method: its columns, their headings and the
// legend's lines for them.
struct SheetLayout {
    bool landscape = false;
    const char* columns;
    const char* headings;
    int columnCount;
    const char* legend;
};

SheetLayout LayoutOf(const fileformat::MethodFormat& format) {
    if (format.method == kMethodLZ77) {
        return {true, "r>{\\raggedleft\\arraybackslash}p{70\\cw}>{\\raggedright\\arraybackslash}p{28\\cw}rrcrr",
                "step & coded part & input still to code & offset & length & next & bits & packed", 8,
                "\\item[coded part] the buffer's coded part before the step, where the offset counts back, in lines "
                "of 64 bytes flush right: its last byte is at offset 1, the byte above it at offset 65; the bytes "
                "of the match are underlined\n"
                "\\item[offset, length, next] the triple of the step: how far back the match starts, how many bytes "
                "it takes, and the byte after it (the match may run on into the input still to code)\n"};
    }
    if (format.method == kMethodLZ78) {
        return {false,
                "r>{\\raggedright\\arraybackslash}p{28\\cw}rcr>{\\raggedright\\arraybackslash}p{24\\cw}rr",
                "step & input still to code & index & char & entry & phrase & bits & packed", 8,
                "\\item[index, char] the pair of the step: the dictionary entry that the match is (0: none) and "
                "the byte after it\n"
                "\\item[entry, phrase] the dictionary entry that the step adds, and its phrase\n"};
    }
    return {false, "r>{\\raggedright\\arraybackslash}p{28\\cw}rr>{\\raggedright\\arraybackslash}p{24\\cw}rr",
            "step & input still to code & code & entry & phrase & bits & packed", 7,
            "\\item[code] the code of the step: a byte below 256, an entry of the dictionary from 256 on\n"
            "\\item[entry, phrase] the dictionary entry that the step adds, and its phrase\n"};
}

void WritePreamble(const SheetLayout& layout, std::ostream& out) {
    out << "\\documentclass[10pt]{article}\n"
           "\\usepackage[a4paper,"
        << (layout.landscape ? "landscape," : "")
        << "margin=15mm]{geometry}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage[cp1250]{inputenc}\n"
           "\\usepackage{lmodern}\n"
           "\\usepackage{textcomp}\n"
           "\\usepackage{array}\n"
           "\\usepackage{booktabs}\n"
           "\\usepackage{longtable}\n"
           "\\newlength{\\cw}\n"
           "\\newcommand{\\brk}{\\hspace{0pt}}\n"
           "\\newcommand{\\ctl}[1]{{\\setlength{\\fboxsep}{0.6pt}\\fbox{\\normalfont\\tiny\\sffamily #1}}}\n"
           "\\newcommand{\\match}[1]{\\underline{\\vphantom{g}#1}}\n"
           "\\setlength{\\tabcolsep}{4pt}\n"
           "\\pagestyle{plain}\n";
}

void WriteLegend(const SheetLayout& layout, const fileformat::MethodFormat& format, std::ostream& out) {
    out << "\\begin{description}\\setlength{\\itemsep}{0pt}\\small\n"
           "\\item[step] one press of \\emph{Korak} in the step dialog"
        << (format.method == kMethodLZ77 ? " (buffer N = 256, coded part W = 128)" : "") << "\n"
        << "\\item[input still to code] its first " << kShownInput << " bytes, \\ldots\\ when more follows\n"
        << layout.legend << "\\item[bits] the record's width in the file, " << format.recordSize << " bytes\n"
        << "\\item[packed] the bits of the same record with each field only as wide as the values it can take "
           "at that step\n"
           "\\item[bytes] \\texttt{\\char32} is a blank of the data; bytes above 127 are read as Windows-1250; "
           "a boxed name is a control byte (\\ctl{LF} line feed, \\ctl{CR} carriage return, \\ctl{TAB}, "
           "\\ctl{NUL} the byte 0), a boxed hex value a byte that prints as nothing (\\ctl{A0} no-break space, "
           "\\ctl{AD} soft hyphen) or that Windows-1250 leaves undefined\n"
           "\\end{description}\n";
}

}  // namespace

void WriteStepTex(const std::vector<StepRow>& rows, const fileformat::MethodFormat& format, const std::string& name,
                  std::ostream& out) {
    const SheetLayout layout = LayoutOf(format);
    std::uint64_t fixedSum = fileformat::kTagBits;
    std::uint64_t packedSum = fileformat::kTagBits;
    for (const StepRow& row : rows) {
        fixedSum += row.fixedBits;
        packedSum += row.packedBits;
    }
    WritePreamble(layout, out);
    out << "\\begin{document}\n"
           "\\noindent\\textbf{"
        << format.name << " step by step}: \\texttt{" << TexText(name, true) << "}, " << rows.size()
        << (rows.size() == 1 ? " step\n" : " steps\n");
    WriteLegend(layout, format, out);
    out << "\\small\\settowidth{\\cw}{\\ttfamily 0}\n"
        << "\\begin{longtable}{" << layout.columns << "}\n"
        << "\\toprule\n"
        << layout.headings << " \\\\\n\\midrule\n\\endhead\n"
        << "\\midrule\n\\multicolumn{" << layout.columnCount << "}{r}{\\emph{continued}} \\\\\n\\endfoot\n"
        << "\\endlastfoot\n";
    for (const StepRow& row : rows) {
        out << row.step << " & ";
        if (format.method == kMethodLZ77) {
            out << WindowCell(row) << " & " << InputCell(row) << " & " << Number(row, 0) << " & " << Number(row, 1)
                << " & " << CharacterCell(row);
        } else {
            out << InputCell(row) << " & " << Number(row, 0) << " & ";
            if (format.method == kMethodLZ78) out << CharacterCell(row) << " & ";
            out << (row.entry ? std::to_string(*row.entry) : "") << " & \\ttfamily " << TexText(row.phrase, true);
        }
        out << " & " << row.fixedBits << " & " << row.packedBits << " \\\\\n";
    }
    out << "\\midrule\n"
        << "\\multicolumn{" << layout.columnCount - 2 << "}{l}{all " << rows.size()
        << " records with the 32-bit tag} & " << fixedSum << " & " << packedSum << " \\\\\n"
        << "\\bottomrule\n\\end{longtable}\n\\end{document}\n";
}

std::string TexDataByte(unsigned char byte, bool& wide) { return TexByte(byte, wide); }

std::string TexDataText(std::string_view text, bool breakAnywhere) { return TexText(text, breakAnywhere); }

}  // namespace survey
