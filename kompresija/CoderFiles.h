#pragma once
// How the three dictionary coders, their decoders and the recognition of a
// compressed file open and create files, and how they report a failure; the
// input, the two outputs and the end of a run that the coders share, and the
// one way a decoder ends its run.
//
// A coder's output is created anew in the output folder, unless it would be
// the very input it is made from (creating it would wipe out the data about
// to be coded): that is refused like a file that cannot be created. A
// failure is reported in a box, "Ne mogu otvoriti datoteku " + path with
// the caption "PROBLEM"; for a compressed file the diagnostic trace also
// gets "File could not be opened " and the cause. That output is then off
// and the coding goes on without it. Every write is checked: the first one
// that fails is reported once ("Ne mogu pisati u datoteku " + path), the
// output is cut back to its whole records and lines and switched off, so
// that a full disk or the file size limit never passes unnoticed.
//
// The outputs are created only once the input has been opened: an input
// that is missing, unreadable or no regular file leaves the outputs of an
// earlier run as they were.
//
// A coder that takes a step back gives each output the length it had before
// that step (reopening it if the end of the run or a failed write closed
// it), so that the files on disk are those of a run stopped one step
// earlier.

#include <cstddef>
#include <string>

#include "BinaryFile.h"
#include "DecodeStep.h"
#include "MessageBox.h"
#include "ZixFormat.h"

namespace coderfiles {

// The one report of a file that cannot be opened or created.
void ReportCannotOpen(const std::string& path);
// The diagnostic line of a failed open: "File could not be opened <cause>\n".
void TraceCannotOpen(int cause);
// The report of an output whose write failed.
void ReportCannotWrite(const std::string& path);

enum class OutputKind { Compressed, Trace };

enum class TagCheck { Opened, CannotOpen, Foreign };

// Opens a compressed file for decoding and checks that its tag is the
// method's. Opened leaves the file just after the tag. A foreign file is
// reported ("Izabrana datoteka nije kompresirana <method> metodom", caption
// "<method> Format") and closed; CannotOpen reports nothing and gives the
// cause, since the decoders report it each in their own way.
TagCheck OpenCompressed(dialogbase::BinaryFile& file, const std::string& path, const fileformat::MethodFormat& format,
                        int* cause = nullptr);

// How every decoder ends its run: no further step, the file closed, and
// `text` shown in a box with the decoder's caption and icon.
void EndDecoding(DecodeResult& result, dialogbase::BinaryFile& file, const char* text, const char* caption,
                 dialogbase::MessageIcon icon);

}  // namespace coderfiles

// One output of a coder: the compressed file or the readable trace.
class CoderOutput {
public:
    // Creates `path` unless it names the same file as `inputPath` (empty:
    // there is no input file, as for a typed text). True when the output is
    // open; a failure has been reported.
    bool Create(const std::string& path, const std::string& inputPath, coderfiles::OutputKind kind);
    // Creates the method's compressed file and writes its tag.
    bool CreateCompressed(const std::string& path, const std::string& inputPath, const fileformat::MethodFormat& format) {
        return Create(path, inputPath, coderfiles::OutputKind::Compressed) && Write(format.tag, fileformat::kTagSize);
    }

    // Writes every byte; false when the output is closed or the write failed.
    // The first failure is reported and closes the output, cut back to the
    // bytes of the writes before it.
    bool Write(const void* data, std::size_t count);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }

    bool IsOpen() const { return m_file.IsOpen(); }
    void Close() { m_file.Close(); }

    // The bytes written since the output was created or last restored.
    long long Length() const { return m_length; }
    // Gives the output back its first `length` bytes and keeps it open for
    // the writes that follow; false when it cannot be reopened or cut
    // (reported once, and the output is then closed).
    bool RestoreLength(long long length);

private:
    dialogbase::BinaryFile m_file;
    std::string m_path;
    long long m_length = 0;
};

// Which outputs were on, and how long they were, before a step.
struct OutputMarks {
    bool zix = false;
    bool txt = false;
    long long zixLength = 0;
    long long txtLength = 0;
};

// The input file of a coder, as the main dialog hands it over.
class CoderInput {
public:
    std::string m_strInFile;    // the bare name; also names the compressed file; empty for a typed text
    std::string m_strInFolder;  // put in front of m_strInFile to open it (empty: the current directory)
    dialogbase::BinaryFile m_inFile;

protected:
    // Where the input is read from; empty when there is no input file.
    std::string InputPath() const { return m_strInFile.empty() ? std::string() : m_strInFolder + m_strInFile; }
    // The text that LZ78 and LZW code from a file: its first
    // fileformat::kFileInputLimit bytes, up to the first zero byte, as a text would
    // end. A file that cannot be opened is reported and leaves `text` as it
    // is; false then.
    bool ReadFileInput(std::string& text);
};

// The two outputs that every coder may write, under the members' names that
// the coders share.
class CoderOutputs {
public:
    // Creates the outputs that were asked for, the compressed file first;
    // `inputName` empty means a typed text, `inputPath` is where the input
    // is read from (never overwritten).
    void CreateOutputs(const fileformat::MethodFormat& format, const std::string& outputDirectory,
                       const std::string& inputName, const std::string& inputPath, bool createCompressed,
                       bool writeTrace);
    // Closes the trace, then the compressed file, each when it is on.
    void CloseFiles();

    OutputMarks MarkOutputs() const { return {m_bZix, m_bTxt, m_zixFile.Length(), m_txtFile.Length()}; }
    // Puts the outputs back as `marks` found them: an output that was on
    // holds its bytes of then again and is open; one that was off stays off.
    void RestoreOutputs(const OutputMarks& marks);

    bool m_bZix = false;  // the compressed file is written
    bool m_bTxt = false;  // the readable trace is written
    std::string m_strZixPath;
    std::string m_strTxtPath;
    CoderOutput m_zixFile;
    CoderOutput m_txtFile;
};

// What LZ78 and LZW share beside their files: the text coded one step per
// press of "Korak", and the press after the last step.
class TextCoder : public CoderOutputs, public CoderInput {
public:
    // Closes the files and makes the coder ready for another text.
    void EndRun();

    std::string m_strInput;
    int m_nLength = 0;
    int m_nPos = 0;
    bool m_bEnd = false;
};
