#pragma once
// LZW coder, one code per step, so that the step dialog can show each one.
//
// The dictionary starts with the 256 one-byte strings (code = byte value) and
// grows by one entry per step, without a limit and without a reset. A step
// extends the pending string while the dictionary holds it and returns the
// code of the longest match; the entry it leaves to append is the match plus
// the character that broke it. The last step of a run appends its match alone,
// a repeat of an earlier entry. When the breaking character was the last one
// of the string, one more step reads nothing and codes that pending character.
//
// Files written while coding, each code at once (nothing is buffered): the
// compressed file, every code as a 4-byte record after the tag "LZW "
// (ZixFormat.h; the initial table is not stored), and the trace
// "LZWOutput.txt", one line "%d \n" per code. A typed string's compressed
// file is "LZWOutput.zix" in the current directory.
//
// Every press of "Korak" is kept in a journal with what it takes to undo it
// (the position, the pending string, the outputs' lengths), so that a press
// of "Korak natrag" costs about what a step costs, however many came before.

#include <cstdint>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "CoderFiles.h"
#include "CodingCost.h"
#include "PhraseDictionary.h"
#include "StepJournal.h"
#include "ZixFormat.h"

// What one coding press of "Korak" produced, for the step dialog to show.
struct LZWStep {
    int code = -1;           // the code written
    int codedLength = 0;     // characters of the input that this code stands for
};

class LZWCoder : public TextCoder {
public:
    static constexpr int kInitialTableSize = fileformat::kLZWFirstFreeCode;

    // Reads the input file (when `m_strInFile` is set), creates the outputs
    // that were asked for and builds the initial table. Every failure is
    // reported where it happens; the run goes on without the failed piece.
    // An input file that cannot be read creates no outputs at all.
    void PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace);

    void BuildInitialTable();
    // The highest code whose entry equals `phrase`, or -1.
    int FindPhrase(const std::string& phrase) const;
    // One coding step: returns the code and, in `next`, the character that
    // ended the match (the pending character when the step read nothing).
    int NextCode(char& next);
    // Appends `m_strPrefix` as a new entry.
    void AddPrefix();
    // Writes `code` to whichever output file is open.
    void WriteCode(int code);
    // Both also forget the journal: without the entries no step can be taken back.
    void ClearDictionary();
    // Keeps the initial table and drops every entry made by coding.
    void ClearCodedEntries();

    // One coding press of "Korak": NextCode, AddPrefix, WriteCode when an
    // output is on, and the breaking character becomes the pending string.
    LZWStep CodeNextStep();
    // The press after the last code: closes the files and makes the coder
    // ready for another string; a step back takes it back.
    void EndRun();
    // "Do kraja": every press of "Korak" from wherever the run stands, the
    // one that ends it included. `onStep(step)` follows each code;
    // `beforeEnd()` comes before the end closes the files, where the dialog
    // shows its end message over the finished state. False when there is
    // nothing to press: an empty string, or the run has ended.
    template <typename OnStep, typename BeforeEnd>
    bool CodeToEnd(OnStep onStep, BeforeEnd beforeEnd) {
        m_nLength = static_cast<int>(m_strInput.size());
        if (m_strInput.empty() || m_bRunEnded) return false;
        while (!m_bEnd) onStep(CodeNextStep());
        beforeEnd();
        EndRun();
        return true;
    }

    // One press of "Korak natrag": takes back the last press, a code with
    // its entry and what it wrote, or the end of the run (the files are
    // reopened). False when there is nothing to take back.
    bool StepBack();
    bool CanStepBack() const { return !m_journal.empty(); }
    // The run's end has been pressed (and not taken back).
    bool RunEnded() const { return m_bRunEnded; }
    // The codes made so far and what they cost.
    std::uint64_t Records() const { return m_nRecords; }
    fileformat::CostFigures Cost() const;

    PhraseDictionary m_dictionary;
    std::string m_strPrefix;

private:
    struct Undo {
        int pos = 0;  // m_nPos before the press
        std::string prefix;  // m_strPrefix before the press
        std::size_t coded = 0;  // m_nCoded before the press
        bool endOfRun = false;
        OutputMarks outputs;
    };
    bool HasMoreInput() const;
    char ReadChar();

    StepJournal<Undo> m_journal;
    fileformat::ByteCounts m_coded;     // the string's bytes that the codes so far stand for
    std::size_t m_nCoded = 0;    // how many: they are the string's first ones
    std::uint64_t m_nRecords = 0;
    bool m_bRunEnded = false;
};
