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
// LoadFile reads the codes once and refuses a file whose text would pass
// MaxDecodedText (DecodeStep.h); the text's room is reserved then, so a
// step never moves the whole text.
//
// A step back (Back) drops the entry the newest code made and the string it
// appended; the previous string, the entry being built, the shown code and
// the selection become those of the code before. The end puts the
// dictionary aside instead of freeing it, so that a step back can leave the
// end again; ClearDictionary frees it for good.

#include <cstddef>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "CodingCost.h"
#include "DecodeStep.h"
#include "ZixFormat.h"

class LZWDecoder {
public:
    static constexpr int kInitialTableSize = fileformat::kLZWFirstFreeCode;

    // Opens `m_strFile` and checks its header; true when decoding can start.
    // Failures are shown in message boxes. Builds the initial table in every case.
    bool LoadFile();
    // Reads and decodes the next code. After the end, or on a damaged file,
    // a step does nothing.
    DecodeResult Step();
    // Undoes the newest step, also the one that ended the decoding (the file
    // is then opened again); nothing before the first step.
    DecodeResult Back();
    // Every remaining step, as one.
    DecodeResult ToEnd();
    void ClearDictionary();

    std::size_t StepsTaken() const { return m_nSteps; }
    // LoadFile refused the file: its text would be longer than MaxDecodedText.
    bool RefusedAsTooLong() const { return m_bTooLong; }

    std::string m_strFile;
    dialogbase::BinaryFile m_file;
    std::vector<std::string> m_dictionary;
    bool m_bFirst = true;
    bool m_bEnd = false;
    std::string m_strPrevious;
    std::string m_strEntry;
    std::string m_strGenerated;
    std::string m_strCode;
    std::string m_strCost;  // the cost line of the codes decoded so far

private:
    // Whether `code` may follow when the dictionary holds `size` entries.
    static bool IsValidCode(int code, std::size_t size, bool first);
    // The length of the text that the codes give up to the first damaged
    // one, or past the limit when they would give more.
    std::size_t TextBound() const;
    DecodeResult StepOnce();
    int CodeAt(std::size_t index) const;
    void DecodeCode(int code, DecodeResult& step);
    // The line of the list that code number `index` (from 0) leaves
    // selected, -1 for none.
    int SelectionAfter(std::size_t index) const;
    // Ends the decoding with `text`: closes the file and puts the dictionary aside.
    // Ends the decoding with `text`; the dictionary is set aside.
    void End(DecodeResult& step, const char* text);
    bool AtEndOfFile() const;
    void ShowCost();

    std::string m_records;       // every byte after the header, as LoadFile read them
    std::size_t m_nDecoded = 0;  // codes decoded
    std::size_t m_nSteps = 0;    // steps taken, the one that ended included
    bool m_bLoaded = false;
    bool m_bTooLong = false;
    std::vector<std::string> m_setAside;  // the dictionary while the decoding has ended
    fileformat::ByteCounts m_counts;             // of m_strGenerated
};
