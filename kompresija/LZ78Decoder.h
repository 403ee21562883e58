#pragma once
// LZ78 decoder: reads the compressed file of LZ78Coder one record per step
// and rebuilds the dictionary and the text, so that a dialog can show every
// step. It only reads; the text is never written to a file.
//
// Every record comes from outside, so a step uses it only when all eight
// bytes arrived and its index names the empty prefix or an entry that already
// exists; anything else is reported as a damaged file and ends the decoding.

#include <string>
#include <vector>

#include "BinaryFile.h"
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

    void ClearDictionary();

    std::string m_strFile;
    toolkit::BinaryFile m_file;
    std::vector<std::string> m_dictionary;  // entry k at position k - 1
    std::string m_strGenerated;
    std::string m_strPair;

private:
    // Ends the decoding with `message` and frees the dictionary.
    void End(DecodeResult& step, const char* message);
};
