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

#include <string>

#include "BinaryFile.h"
#include "CoderFiles.h"
#include "PhraseDictionary.h"
#include "ZixFormat.h"

class LZ78Coder : public TextCoder {
public:
    LZ78Coder() = default;
    LZ78Coder(const LZ78Coder&) = delete;
    LZ78Coder& operator=(const LZ78Coder&) = delete;
    virtual ~LZ78Coder() = default;

    // Reads the input file's text (when m_strInFile is set) and creates the
    // requested outputs in `outputDirectory` (empty: the current directory).
    // Each failure is reported and switches only that piece off.
    void PrepareFiles(const std::string& outputDirectory, bool createCompressed, bool writeTrace);

    // Codes one phrase from m_nPos; requires m_nPos < m_nLength.
    void NextPhrase(LZ78Pair& out);
    // Position (0-based) of the highest entry equal to `phrase`, or -1.
    int FindPhrase(const std::string& phrase) const;
    void AddPhrase(const LZ78Pair& pair);
    // Appends the pair to the trace (if m_bTxt), then to the compressed file (if m_bZix).
    void WritePair(const LZ78Pair& pair);
    void ClearDictionary();

    // One coding press of "Korak": NextPhrase, AddPhrase, and WritePair when
    // an output is on. Requires m_nPos < m_nLength.
    LZ78Pair CodeNextPhrase();

    PhraseDictionary m_dictionary;
};
