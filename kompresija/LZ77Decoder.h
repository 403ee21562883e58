#pragma once
// Reading an LZ77 compressed file back, one 6-byte record per step: after the
// tag "LZ77" each record is offset (int16 LE), length (int16 LE), the next
// character and a reserved byte. A record copies `length` characters from
// `offset` characters back in the text made so far (the copy may run into
// what it has just appended) and then appends the next character.
//
// The file comes from outside, so every record is checked against the text
// before it is used: a short record or one that points before the start of
// the text ends the decoding with a message. The whole text is kept, and
// the shown copy is extended by each step rather than copied anew.
//
// No window here: the decompression dialog inherits this class, runs Step on
// each press of "Korak" and shows what it reports (DecodeStep.h).

#include <string>

#include "BinaryFile.h"
#include "DecodeStep.h"
#include "ZixFormat.h"

class LZ77Decoder {
public:
    // Opens m_strFile and checks its tag; true when decoding may start.
    bool LoadFile();
    // Reads the next record and applies it to the text; the step that ends
    // the decoding closes the file.
    DecodeResult Step();
    // Applies m_triple to the text; false (text unchanged) when the record
    // does not fit the text made so far.
    bool DecodeStep();
    void CloseFile() { m_file.Close(); }

    std::string m_strFile;
    toolkit::BinaryFile m_file;
    long long m_nFileLength = 0;
    long long m_nBytesRead = 0;  // the tag included
    LZ77Triple m_triple;         // the last complete record read
    std::string m_strText;       // every byte value, zero included, is a character
    long long m_nTextLength = 0;
    std::string m_strTriple;      // m_triple as "(offset,length,next)"
    std::string m_strGenerated;   // m_strText for the window, extended by each step

private:
    bool RecordFitsText() const;
    void End(DecodeResult& result, const char* text);
};
