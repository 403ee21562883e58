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

#include <string>

#include "BinaryFile.h"
#include "CoderFiles.h"
#include "PhraseDictionary.h"
#include "ZixFormat.h"

// What one coding press of "Korak" produced, for the step dialog to show.
struct LZWStep {
    int code = -1;           // the code written
    int codedLength = 0;     // characters of the input that this code stands for
};

class LZWCoder : public TextCoder {
public:
    static constexpr int kInitialTableSize = zix::kLZWFirstFreeCode;

    // Reads the input file (when `m_strInFile` is set), creates the outputs
    // that were asked for and builds the initial table. Every failure is
    // reported where it happens; the run goes on without the failed piece.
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
    void ClearDictionary();
    // Keeps the initial table and drops every entry made by coding.
    void ClearCodedEntries();

    // One coding press of "Korak": NextCode, AddPrefix, WriteCode when an
    // output is on, and the breaking character becomes the pending string.
    LZWStep CodeNextStep();

    PhraseDictionary m_dictionary;
    std::string m_strPrefix;

private:
    bool HasMoreInput() const;
    char ReadChar();
};
