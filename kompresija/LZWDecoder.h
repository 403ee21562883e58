#pragma once
// LZW decoder, one code per step, for the decompression dialog.
//
// Reads the file the LZW coder writes: the header "LZW ", then 32-bit
// little-endian codes up to the end of the file. The dictionary is rebuilt
// from the same 256-entry initial table; each code after the first creates
// the entry previous string + first character of the current one, so the
// entries come out as the coder made them, one code later. A code equal to
// the dictionary size names the entry being created by that very code.
//
// A file the coder never writes is reported and ends the decoding: a partly
// present code, a negative code, a first code outside the initial table, or
// a later code beyond the dictionary. Nothing outside the dictionary is read.

#include <string>
#include <vector>

#include "BinaryFile.h"
#include "DecodeStep.h"
#include "ZixFormat.h"

class LZWDecoder {
public:
    static constexpr int kInitialTableSize = zix::kLZWFirstFreeCode;

    // Opens `m_strFile` and checks its header; true when decoding can start.
    // Failures are shown in message boxes. Builds the initial table in every case.
    bool LoadFile();
    // Reads and decodes the next code. After the end, or on a damaged file,
    // a step does nothing.
    DecodeResult Step();
    void ClearDictionary();

    std::string m_strFile;
    toolkit::BinaryFile m_file;
    std::vector<std::string> m_dictionary;
    bool m_bFirst = true;
    bool m_bEnd = false;
    std::string m_strPrevious;
    std::string m_strEntry;
    std::string m_strGenerated;
    std::string m_strCode;

private:
    enum class Read { Code, EndOfFile, Damaged };
    Read ReadCode(int& code);
    bool IsValidCode(int code) const;
    void DecodeCode(int code, DecodeResult& step);
    // Ends the decoding with `text`: closes the file and frees the dictionary.
    void End(DecodeResult& step, const char* text);
    bool AtEndOfFile() const;
};
