#pragma once
// Reading an LZ77 compressed file back, one 6-byte record per step: after the
// tag "LZ77" each record is offset (int16 LE), length (int16 LE), the next
// character and a reserved byte. A record copies `length` characters from
// `offset` characters back in the text made so far (the copy may run into
// what it has just appended) and then appends the next character.
//
// The file comes from outside, so every record is checked against the text
// before it is used: a short record or one that points before the start of
// the text ends the decoding with a message. LoadFile reads the records once
// and refuses a file whose text would pass MaxDecodedText (DecodeStep.h);
// the text's room is reserved then, so a step never moves the whole text.
// The whole text is kept, and the shown copy is extended by each step rather
// than copied anew.
//
// A step back (Back) undoes the newest step from what the records and the
// text already hold: the text loses that record's characters, the shown
// record becomes the one before. ToEnd takes every remaining step at once.
//
// No window here: the decompression dialog inherits this class, runs Step on
// each press of "Korak" and shows what it reports (DecodeStep.h).

#include <cstddef>
#include <string>

#include "BinaryFile.h"
#include "CodingCost.h"
#include "DecodeStep.h"
#include "ZixFormat.h"

class LZ77Decoder {
public:
    // The buffer size N of the coder's runs, the one the cost line counts
    // offsets and lengths against (the file does not carry it).
    static constexpr int kBufferSize = fileformat::kLZ77DefaultBufferSize;

    // Opens m_strFile and checks its tag; true when decoding may start.
    bool LoadFile();
    // Reads the next record and applies it to the text; the step that ends
    // the decoding closes the file.
    DecodeResult Step();
    // Undoes the newest step, also the one that ended the decoding (the file
    // is then opened again); nothing before the first step.
    DecodeResult Back();
    // Every remaining step, as one.
    DecodeResult ToEnd();
    // Applies m_triple to the text; false (text unchanged) when the record
    // does not fit the text made so far.
    bool DecodeStep();
    void CloseFile() { m_file.Close(); }

    std::size_t StepsTaken() const { return m_nSteps; }
    bool HasEnded() const { return m_bEnd; }
    // LoadFile refused the file: its text would be longer than MaxDecodedText.
    bool RefusedAsTooLong() const { return m_bTooLong; }

    std::string m_strFile;
    dialogbase::BinaryFile m_file;
    long long m_nFileLength = 0;
    long long m_nBytesRead = 0;  // the tag included
    LZ77Triple m_triple;         // the last complete record read
    std::string m_strText;       // every byte value, zero included, is a character
    long long m_nTextLength = 0;
    std::string m_strTriple;      // m_triple as "(offset,length,next)"
    std::string m_strGenerated;   // m_strText for the window, extended by each step
    std::string m_strCost;        // the cost line of the records decoded so far

private:
    static bool RecordFitsText(const LZ77Triple& triple, std::size_t textLength);
    // The length of the text that the records give up to the first one that
    // does not fit, or past the limit when they would give more.
    std::size_t TextBound() const;
    // One step; `show` makes the shown record and the step's text, which a
    // run to the end makes once for all its steps.
    DecodeResult StepOnce(bool show);
    void End(DecodeResult& result, const char* text);
    LZ77Triple RecordAt(std::size_t index) const;
    void ShowCost();

    std::string m_records;        // every byte after the tag, as LoadFile read them
    std::size_t m_nDecoded = 0;   // records applied to the text
    std::size_t m_nSteps = 0;     // steps taken, the one that ended included
    bool m_bLoaded = false;
    bool m_bTooLong = false;
    bool m_bEnd = false;  // the decoding has ended: the file's end, or damage, was reached
    fileformat::ByteCounts m_counts;     // of m_strText
};
