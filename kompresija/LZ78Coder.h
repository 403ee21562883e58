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
//   compressed file: "LZ78", then per pair an 8-byte record: index (signed
//                    32-bit little-endian), character, filler CC CC CC;
//   trace LZ78Output.txt: one line "%d  %c \n" per pair.
// The text is typed by the user or is the first 256 bytes of the input file,
// up to its first zero byte.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BinaryFile.h"

struct LZ78Pair {
    std::int32_t index = 0;  // matched entry, 0 for the empty prefix
    char character = 0;      // the character that follows the match
    std::string phrase;      // the new entry: the match followed by the character
};

class LZ78Coder {
public:
    static constexpr std::size_t kMaxInputBytes = 256;
    static constexpr std::size_t kRecordSize = 8;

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

    // The name of the compressed file for an input file name: its last three
    // characters replaced by "zix" (a shorter name gets ".zix" appended).
    static std::string CompressedFileName(const std::string& inputName);

    std::string m_strInput;
    int m_nLength = 0;
    int m_nPos = 0;
    bool m_bEnd = false;
    std::string m_strInFile;
    std::string m_strInFolder;  // put in front of m_strInFile when the input is opened
    bool m_bZix = false;
    bool m_bTxt = false;
    std::string m_strZixPath;
    std::string m_strTxtPath;
    toolkit::BinaryFile m_inFile;
    toolkit::BinaryFile m_zixFile;
    toolkit::BinaryFile m_txtFile;
    std::vector<std::unique_ptr<std::string>> m_dictionary;

private:
    void ReadInputText();
    // Creates `path` for writing unless it names the input file itself;
    // reports a failure and answers whether the file is open.
    bool CreateOutput(toolkit::BinaryFile& file, const std::string& path, bool traceFailure);
};
