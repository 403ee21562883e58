#pragma once
// LZ78 decoder: reads the compressed file of LZ78Coder one record per step
// and rebuilds the dictionary and the text, so that a dialog can show every
// step. It only reads; the text is never written to a file.
//
// Every record comes from outside, so a step uses it only when all eight
// bytes arrived and its index names the empty prefix or an entry that already
// exists; anything else is reported as a damaged file and ends the decoding.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "MessageBox.h"

// What one step produced, for the dialog to show in this order: the members
// m_strPair and m_strGenerated (already updated), the list line, the
// selection, then the messages.
struct LZ78DecodeStep {
    bool decoded = false;      // a record was read and a dictionary entry made
    std::string listLine;      // the line for the new entry (when decoded)
    int selectLine = -1;       // line to select; -1 clears the selection (when decoded)
    bool finished = false;     // no further step: the file is closed, the dictionary freed
    bool damaged = false;      // the file ended inside a record or named a missing entry
    std::vector<toolkit::MessageBoxCall> messages;
};

class LZ78Decoder {
public:
    LZ78Decoder() = default;
    LZ78Decoder(const LZ78Decoder&) = delete;
    LZ78Decoder& operator=(const LZ78Decoder&) = delete;
    virtual ~LZ78Decoder() = default;

    // Opens m_strFile and checks its tag. True leaves the file open just
    // after the tag; false has reported why and left it closed.
    bool LoadFile();

    // Decodes the next record. Once `finished` was answered, further calls
    // answer it again and do nothing else.
    LZ78DecodeStep DecodeStep();

    void ClearDictionary();

    std::string m_strFile;
    toolkit::BinaryFile m_file;
    std::vector<std::unique_ptr<std::string>> m_dictionary;
    std::string m_strGenerated;
    std::string m_strPair;

private:
    void Finish(LZ78DecodeStep& step, const std::string& message);
};
