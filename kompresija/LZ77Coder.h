#pragma once
// The LZ77 coder of Razivuvudu: a buffer of N characters slides over the input
// file. Its front (0 .. m_nPos-1) is the coded part that matches are searched
// in, the rest is the look-ahead. Every step turns the start of the
// look-ahead into one triple (offset, length, next character); while more
// input remains the buffer keeps at most W coded characters, once the input
// has run out the coded part grows to the whole buffer.
//
// Each step can append to two files in the output folder:
//   <input name with "zix" for its last three characters>  "LZ77", then one
//       6-byte record per step: offset (int16 LE), length (int16 LE), next,
//       a reserved byte CC;
//   LZ77Output.txt  one line "(offset,length,next)" per step, next written
//       as '\0' when it is the byte 0.
//
// The coder knows nothing of windows; the step dialog inherits it and only
// shows its members. The caller sets m_strInFile, m_nBufferSize and
// m_nWindowSize (N > W >= 0) before PrepareFiles.

#include <cstdint>
#include <string>

#include "BinaryFile.h"

struct LZ77Triple {
    std::int16_t offset = 0;  // back from the first look-ahead character to the match; 0: no match
    std::int16_t length = 0;  // matched characters
    char next = 0;            // the character after the match
};

class LZ77Coder {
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
    void CloseFiles();

    // False once there is no look-ahead character left to code (at the end,
    // and at once for an empty input).
    bool HasInputToCode() const { return m_nPos < m_nBufferSize; }

    std::string m_strInFile;    // input name as handed over; also names the compressed file
    std::string m_strInFolder;  // folder the input is opened in (empty: the current one)
    int m_nBufferSize = 0;      // N; shrinks only when the input runs out
    int m_nWindowSize = 0;      // W
    std::string m_strBuffer;    // always exactly N characters
    int m_nPos = 0;             // coded characters at the front of the buffer
    long long m_nBytesRead = 0;  // input bytes read so far
    bool m_bInputEnd = false;
    LZ77Triple m_triple;
    bool m_bZix = false;
    bool m_bTxt = false;
    std::string m_strZixPath;
    std::string m_strTxtPath;
    toolkit::BinaryFile m_inFile;
    toolkit::BinaryFile m_zixFile;
    toolkit::BinaryFile m_txtFile;
    std::string m_strOutput;  // the last triple as text

private:
    std::string InputPath() const { return m_strInFolder + m_strInFile; }
    // Creates one output file unless it names the input; on failure reports
    // it and returns false. `cause` receives the reason as an errno value.
    bool CreateOutput(toolkit::BinaryFile& file, const std::string& path, int& cause);
};

// The compressed file's name for an input name: its last three characters
// replaced by "zix"; a name shorter than that gets ".zix" appended.
std::string LZ77CompressedName(const std::string& inputName);
