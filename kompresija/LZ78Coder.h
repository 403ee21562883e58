#pragma once
// LZ78 coder: one phrase per step, so that a dialog can show every step.
//
// Each step takes the longest prefix of the rest of the text that is already
// in the dictionary, outputs it as (entry number, next character) and enters
// that prefix plus the character as a new entry. Entries are numbered from 1;
// 0 stands for the empty prefix. When the text ends while the phrase is still
// in the dictionary, the last pair names the phrase without its last
// character and the whole phrase is entered a second time.
//
// Outputs, written as the steps happen (so they are always valid files):
// the compressed file, one 8-byte record per pair after the tag "LZ78"
// (ZixFormat.h), and the trace LZ78Output.txt, one line "%d  %c \n" per pair.
// The text is typed by the user or is the first 256 bytes of the input file,
// up to its first zero byte.
//
// Every press of "Korak" is kept in a journal with what it takes to undo it
// (the position, the outputs' lengths), so that a press of "Korak natrag"
// costs about what a step costs, however many steps came before.

#include <cstdint>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "CoderFiles.h"
#include "CodingCost.h"
#include "PhraseDictionary.h"
#include "StepJournal.h"
#include "ZixFormat.h"

class LZ78Coder : public TextCoder {
public:
    LZ78Coder() = default;
    LZ78Coder(const LZ78Coder&) = delete;
    LZ78Coder& operator=(const LZ78Coder&) = delete;
    virtual ~LZ78Coder() = default;

    // Reads the input file's text (when m_strInFile is set) and creates the
    // requested outputs in `outputDirectory` (empty: the current directory).
    // Each failure is reported and switches only that piece off; an input
    // file that cannot be read creates no outputs at all, so that the text
    // typed instead is coded without files.
    void PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace);

    // Codes one phrase from m_nPos; requires m_nPos < m_nLength.
    void NextPhrase(LZ78Pair& out);
    // Position (0-based) of the highest entry equal to `phrase`, or -1.
    int FindPhrase(const std::string& phrase) const;
    void AddPhrase(const LZ78Pair& pair);
    // Appends the pair to the trace (if m_bTxt), then to the compressed file (if m_bZix).
    void WritePair(const LZ78Pair& pair);
    // Also forgets the journal: without its entries no step can be taken back.
    void ClearDictionary();

    // One coding press of "Korak": NextPhrase, AddPhrase, and WritePair when
    // an output is on. Requires m_nPos < m_nLength.
    LZ78Pair CodeNextPhrase();
    // The press after the last phrase: closes the files and makes the coder
    // ready for another text; a step back takes it back.
    void EndRun();
    // "Do kraja": every press of "Korak" from wherever the run stands, the
    // one that ends it included. `onPhrase(pair)` follows each phrase;
    // `beforeEnd()` comes before the end closes the files, where the dialog
    // shows its end message over the finished state. False when there is
    // nothing to press: an empty text, or the run has ended.
    template <typename OnPhrase, typename BeforeEnd>
    bool CodeToEnd(OnPhrase onPhrase, BeforeEnd beforeEnd) {
        m_nLength = static_cast<int>(m_strInput.size());
        if (m_strInput.empty() || m_bRunEnded) return false;
        while (!m_bEnd) onPhrase(CodeNextPhrase());
        beforeEnd();
        EndRun();
        return true;
    }

    // One press of "Korak natrag": takes back the last press, a phrase with
    // its entry and what it wrote, or the end of the run (the files are
    // reopened). False when there is nothing to take back.
    bool StepBack();
    bool CanStepBack() const { return !m_journal.empty(); }
    // The run's end has been pressed (and not taken back).
    bool RunEnded() const { return m_bRunEnded; }
    // The pairs made so far and what they cost.
    std::uint64_t Records() const { return m_nRecords; }
    fileformat::CostFigures Cost() const;

    PhraseDictionary m_dictionary;

private:
    struct Undo {
        int pos = 0;  // m_nPos before the press
        bool endOfRun = false;
        OutputMarks outputs;
    };

    StepJournal<Undo> m_journal;
    fileformat::ByteCounts m_coded;  // the text's bytes coded so far
    std::uint64_t m_nRecords = 0;
    bool m_bRunEnded = false;
};
