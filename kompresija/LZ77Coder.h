#pragma once
// The LZ77 coder of Razivuvudu: a buffer of N characters slides over the input
// file. Its front (0 .. m_nPos-1) is the coded part that matches are searched
// in, the rest is the look-ahead. Every step turns the start of the
// look-ahead into one triple (offset, length, next character); while more
// input remains the buffer keeps at most W coded characters, once the input
// has run out the coded part grows to the whole buffer.
//
// Each step can append to two files in the output folder (ZixFormat.h): the
// compressed file, one 6-byte record per step after the tag "LZ77", and the
// trace LZ77Output.txt, one line "(offset,length,next)" per step, next
// written as '\0' when it is the byte 0.
//
// The coder knows nothing of windows; the step dialog inherits it and only
// shows its members. The caller sets m_strInFile, m_nBufferSize and
// m_nWindowSize (N > W >= 0) before PrepareFiles.
//
// Every press of "Korak" is kept in a journal with what it takes to undo it
// (the triple, where the press began, the characters a slide dropped from
// the buffer's front and how many it read in, what it wrote), so that a
// press of "Korak natrag" costs about what a step costs, however many steps
// came before.

#include <cstdint>
#include <string>

#include "BinaryFile.h"
#include "CoderFiles.h"
#include "CodingCost.h"
#include "StepJournal.h"
#include "ZixFormat.h"

// What one press of "Korak" did, for the step dialog to show.
struct LZ77Step {
    bool coded = false;       // a triple was coded (false only for an empty input)
    bool ended = false;       // the whole input is coded and the files are closed
    bool showsMatch = false;  // the match lies wholly in the coded part
    int matchStart = 0;       // where the match starts in the buffer now, after the slide
};

class LZ77Coder : public CoderOutputs, public CoderInput {
public:
    // Opens the input, creates the requested outputs and fills the first
    // buffer. False when the input cannot be opened (or is no regular
    // file): then there is nothing to code, and no output has been created
    // or cut.
    bool PrepareFiles(bool writeTrace, bool createCompressed, const std::string& outputDirectory);
    void LoadFirstBuffer();
    // The longest match for the look-ahead, the nearest of equal ones; it may
    // run on into the look-ahead but always leaves one character after it.
    void FindMatch(int& offset, int& length);
    // One triple from the start of the look-ahead; does nothing when the
    // look-ahead is empty.
    void CodeStep();
    // Slides the buffer after a step; true when the whole input is coded.
    bool AdvanceWindow();
    void SlideBuffer(int count);
    void WriteTriple();

    // One press of "Korak": CodeStep, AdvanceWindow and WriteTriple, then
    // CloseFiles once the input is coded. An empty input ends at once.
    LZ77Step CodeNextStep();
    // "Do kraja": every press of "Korak" up to the one that ends the coding
    // (after the end, that one press, which finds the end again); `onStep`
    // follows each step that coded a triple. Answers the last press's step.
    template <typename OnStep>
    LZ77Step CodeToEnd(OnStep onStep) {
        for (;;) {
            const LZ77Step step = CodeNextStep();
            if (step.coded) onStep(step);
            if (step.ended) return step;
        }
    }
    LZ77Step CodeToEnd() {
        return CodeToEnd([](const LZ77Step&) {});
    }

    // False once there is no look-ahead character left to code (at the end,
    // and at once for an empty input).
    bool HasInputToCode() const { return m_nPos < m_nBufferSize; }

    // One press of "Korak natrag": takes back the last press, the files'
    // bytes included (reopening them if the end closed them). False when
    // there is nothing to take back.
    bool StepBack();
    bool CanStepBack() const { return !m_journal.empty(); }
    // What the newest press in the journal showed (coded is false when there
    // is none, or when it was the press that found nothing left to code).
    LZ77Step LastStep() const;
    // The press that ends the coding has been made (and not taken back).
    bool CodingEnded() const { return m_bEnd; }
    // The triples made so far and what they cost, fields as wide as the
    // buffer size the run was set up with.
    std::uint64_t Records() const { return m_nRecords; }
    // N as handed over for the run, before a short input shrank it.
    int RunBufferSize() const { return m_nRunBufferSize; }
    fileformat::CostFigures Cost() const;
    int m_nBufferSize = 0;      // N; shrinks only when the input runs out
    int m_nWindowSize = 0;      // W
    std::string m_strBuffer;    // always exactly N characters
    int m_nPos = 0;             // coded characters at the front of the buffer
    long long m_nBytesRead = 0;  // input bytes read so far
    bool m_bInputEnd = false;
    LZ77Triple m_triple;
    std::string m_strOutput;  // the last triple as text

private:
    // The buffer's character at `position` (0 <= position < m_nBufferSize).
    char CharAt(int position) const { return m_strBuffer[static_cast<std::size_t>(position)]; }

    // What one press did, in 24 bytes: "Do kraja" on a long input makes one
    // for every triple. Everything else the press changed follows from it
    // and from the state after the press: the triple before is the previous
    // press's, the buffer's size is its string's, and the outputs' lengths
    // before are those after less what the press wrote. The characters a
    // slide dropped are kept together in m_dropped.
    struct Undo {
        LZ77Triple triple;              // what the press coded (nothing for the press that ends)
        std::int32_t posBefore = 0;     // coded characters before the press
        std::uint32_t dropped = 0;      // characters its slide dropped from the front, the last ones of m_dropped
        std::uint32_t appended = 0;     // characters its slide read in at the end
        std::uint8_t zixWritten = 0;    // bytes it added to the compressed file
        std::uint8_t txtWritten = 0;    // and to the trace
        std::uint8_t flags = 0;         // kCoded, kInputEndBefore, kZixBefore, kTxtBefore
    };
    static_assert(sizeof(Undo) <= 24);
    static constexpr std::uint8_t kCoded = 1;
    static constexpr std::uint8_t kInputEndBefore = 2;
    static constexpr std::uint8_t kZixBefore = 4;  // the output was on before the press
    static constexpr std::uint8_t kTxtBefore = 8;

    // Makes the input's bytes from `position` on available in m_ahead and
    // answers how many of the `count` wanted are there (fewer at its end).
    std::size_t ReadAhead(long long position, std::size_t count);

    std::string m_ahead;  // input bytes read ahead of the buffer, from m_aheadStart
    long long m_aheadStart = 0;
    StepJournal<Undo> m_journal;
    std::string m_dropped;
    long long m_zixLength = 0;  // the outputs' lengths after the newest press in the journal
    long long m_txtLength = 0;
    int m_nRunBufferSize = 0;  // N as handed over, before a short input shrinks it
    fileformat::ByteCounts m_coded;
    std::uint64_t m_nRecords = 0;
    bool m_bEnd = false;  // the run has ended: the end of the input is coded, the files closed
};
