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

#include <string>

#include "BinaryFile.h"
#include "CoderFiles.h"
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
    // Creates the requested outputs, opens the input and fills the first
    // buffer. False when the input cannot be opened: then there is nothing
    // to code.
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

    // False once there is no look-ahead character left to code (at the end,
    // and at once for an empty input).
    bool HasInputToCode() const { return m_nPos < m_nBufferSize; }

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
};
