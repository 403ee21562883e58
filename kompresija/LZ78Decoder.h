#pragma once
// LZ78 decoder: reads the compressed file of LZ78Coder one record per step
// and rebuilds the dictionary and the text, so that a dialog can show every
// step. It only reads; the text is never written to a file.
//
// Every record comes from outside, so a step uses it only when all eight
// bytes arrived and its index names the empty prefix or an entry that already
// exists; anything else is reported as a damaged file and ends the decoding.
// LoadFile reads the records once and refuses a file whose text would pass
// MaxDecodedText (DecodeStep.h): a file whose every record extends the
// newest entry gives a text that grows with the square of its records. The
// text's room is reserved then, so a step never moves the whole text.
//
// Every record makes one entry and appends it to the text, so a step back
// (Back) drops the newest entry and as many characters; the shown pair and
// the selection become those of the record before. The end puts the
// dictionary aside instead of freeing it, so that a step back can leave the
// end again; ClearDictionary frees it for good.

#include <cstddef>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "CodingCost.h"
#include "DecodeStep.h"
#include "ZixFormat.h"

class LZ78Decoder {
public:
    LZ78Decoder() = default;
    LZ78Decoder(const LZ78Decoder&) = delete;
    LZ78Decoder& operator=(const LZ78Decoder&) = delete;
    virtual ~LZ78Decoder() = default;

    // Opens m_strFile and checks its tag. True leaves the file open just
    // after the tag; false has reported why and left it closed.
    bool LoadFile();

    // Decodes the next record. Once a step has ended the decoding, further
    // steps answer `ended` again and do nothing else.
    DecodeResult Step();
    // Undoes the newest step, also the one that ended the decoding (the file
    // is then opened again); nothing before the first step.
    DecodeResult Back();
    // Every remaining step, as one.
    DecodeResult ToEnd();

    void ClearDictionary();

    std::size_t StepsTaken() const { return m_nSteps; }
    bool HasEnded() const { return m_bEnd; }
    // LoadFile refused the file: its text would be longer than MaxDecodedText.
    bool RefusedAsTooLong() const { return m_bTooLong; }

    std::string m_strFile;
    dialogbase::BinaryFile m_file;
    std::vector<std::string> m_dictionary;  // entry k at position k - 1
    std::string m_strGenerated;
    std::string m_strPair;
    std::string m_strCost;  // the cost line of the records decoded so far

private:
    static bool IndexNamesEntry(std::int32_t index, std::size_t entries);
    // The length of the text that the records give up to the first damaged
    // one, or past the limit when they would give more.
    std::size_t TextBound() const;
    DecodeResult StepOnce();
    LZ78Pair RecordAt(std::size_t index) const;
    // Ends the decoding with `message`; the dictionary is set aside.
    void End(DecodeResult& step, const char* message);
    void ShowCost();

    std::string m_records;       // every byte after the tag, as LoadFile read them
    std::size_t m_nDecoded = 0;  // records decoded, one entry each
    std::size_t m_nSteps = 0;    // steps taken, the one that ended included
    bool m_bLoaded = false;
    bool m_bTooLong = false;
    bool m_bEnd = false;  // the decoding has ended: the file's end, or damage, was reached
    std::vector<std::string> m_setAside;  // the dictionary while the decoding has ended
    fileformat::ByteCounts m_counts;             // of m_strGenerated
};
