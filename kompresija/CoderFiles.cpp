/*
 * Opens, writes, cuts back and closes the files of the coders, and turns a failure into a box and
 * an output that is off, so that coding can go on. What ties the output methods together is
 * m_length, the bytes of the writes that succeeded: a failed write cuts the file back to it, and a
 * step back sets it to an earlier mark. Create has to come first, since reopening and reporting
 * use the path it stores.
 */
#include "CoderFiles.h"

#include <algorithm>
#include <cerrno>

#include "Format.h"
#include "MessageBox.h"
#include "SafeOutput.h"
#include "Trace.h"

namespace coderfiles {

void ReportCannotOpen(const std::string& path) { dialogbase::MessageBox("Ne mogu otvoriti datoteku " + path, "PROBLEM"); }

void TraceCannotOpen(int cause) { dialogbase::DiagnosticTrace(dialogbase::Format("File could not be opened %d\n", cause)); }

void ReportCannotWrite(const std::string& path) { dialogbase::MessageBox("Ne mogu pisati u datoteku " + path, "PROBLEM"); }

TagCheck OpenCompressed(dialogbase::BinaryFile& file, const std::string& path, const fileformat::MethodFormat& format,
                        int* cause) {
    if (!file.Open(path, dialogbase::BinaryFile::Mode::Read, cause)) return TagCheck::CannotOpen;
    char tag[fileformat::kTagSize] = {};
    const std::size_t got = file.Read(tag, fileformat::kTagSize);
    // The view covers only the bytes that were read, so a file shorter than a tag is judged by
    // what it has and not by the zeros behind it.
    if (fileformat::MethodOfTag(std::string_view(tag, got)) == format.method) return TagCheck::Opened;
    dialogbase::MessageBox(std::string("Izabrana datoteka nije kompresirana ") + format.name + " metodom",
                        std::string(format.name) + " Format");
    file.Close();
    return TagCheck::Foreign;
}

void EndDecoding(DecodeResult& result, dialogbase::BinaryFile& file, const char* text, const char* caption,
                 dialogbase::MessageIcon icon) {
    result.ended = true;
    // The message is left in the result for the caller; no box is opened here.
    result.message = dialogbase::MessageBoxCall{text, caption, icon};
    file.Close();
}

}  // namespace coderfiles

bool CoderOutput::Create(const std::string& path, const std::string& inputPath, coderfiles::OutputKind kind) {
    m_path = path;
    m_length = 0;
    int cause = 0;
    bool created = false;
    // Has to come before the open, which would empty the input. EEXIST then serves as the cause,
    // as no open was tried that could give one.
    if (!inputPath.empty() && safe_output::NameTheSameFile(path, inputPath)) {
        cause = EEXIST;
    } else {
        created = m_file.Open(path, dialogbase::BinaryFile::Mode::CreateWrite, &cause);
    }
    if (!created) {
        coderfiles::ReportCannotOpen(path);
        if (kind == coderfiles::OutputKind::Compressed) coderfiles::TraceCannotOpen(cause);
    }
    return created;
}

void CoderOutputs::CreateOutputs(const fileformat::MethodFormat& format, const std::string& outputDirectory,
                                 const std::string& inputName, const std::string& inputPath, bool createCompressed,
                                 bool writeTrace) {
    // An output that is not asked for keeps its flag and path as they are, so a coder used again
    // carries them over.
    if (createCompressed) {
        m_strZixPath = fileformat::CompressedPath(format, outputDirectory, inputName);
        // The tag is written as part of this call, so a failure there also leaves the flag false.
        m_bZix = m_zixFile.CreateCompressed(m_strZixPath, inputPath, format);
    }
    if (writeTrace) {
        m_strTxtPath = fileformat::TracePath(format, outputDirectory);
        m_bTxt = m_txtFile.Create(m_strTxtPath, inputPath, coderfiles::OutputKind::Trace);
    }
}

bool CoderOutput::Write(const void* data, std::size_t count) {
    if (!m_file.IsOpen()) return false;
    if (m_file.Write(data, count)) {
        // Counted only after the whole write succeeded: if 100 bytes are down and a write of 8
        // stops after 3, the file is cut back to 100.
        m_length += static_cast<long long>(count);
        return true;
    }
    // A write stopped by the file size limit may have put part of its bytes
    // down; the output keeps only whole records and lines, already while
    // the report is on the screen.
    m_file.SetLength(m_length);
    // Once closed, later writes return false at the top, which keeps the report from appearing
    // again.
    m_file.Close();
    coderfiles::ReportCannotWrite(m_path);
    return false;
}

void CoderOutputs::CloseFiles() {
    if (m_bTxt) m_txtFile.Close();
    if (m_bZix) m_zixFile.Close();
}

bool CoderInput::ReadFileInput(std::string& text) {
    if (!m_inFile.Open(InputPath(), dialogbase::BinaryFile::Mode::Read)) {
        coderfiles::ReportCannotOpen(InputPath());
        return false;
    }
    char buffer[fileformat::kFileInputLimit];
    const std::size_t count = m_inFile.Read(buffer, sizeof buffer);
    // Without a zero byte the search gives buffer + count and everything read is kept; the bytes
    // a, b, 0, c give "ab".
    const char* const end = std::find(buffer, buffer + count, '\0');
    text.assign(buffer, static_cast<std::size_t>(end - buffer));
    m_inFile.Close();
    return true;
}

void TextCoder::EndRun() {
    // Only the position and the end mark are reset; the text, its length and the output flags
    // stay.
    m_bEnd = false;
    m_nPos = 0;
    CloseFiles();
}

bool CoderOutput::RestoreLength(long long length) {
    if (m_file.IsOpen() && length == m_length) return true;
    if (!m_file.IsOpen() && !m_file.Open(m_path, dialogbase::BinaryFile::Mode::WriteExisting)) {
        coderfiles::ReportCannotOpen(m_path);
        return false;
    }
    if (!m_file.SetLength(length)) {
        coderfiles::ReportCannotWrite(m_path);
        m_file.Close();
        return false;
    }
    // Set only after the cut succeeded, so it keeps matching the file for the next failed write or
    // step back.
    m_length = length;
    return true;
}

void CoderOutputs::RestoreOutputs(const OutputMarks& marks) {
    // The flag takes the result, so an output switched off since the mark comes on again, and one
    // that cannot be restored goes off.
    if (marks.zix) m_bZix = m_zixFile.RestoreLength(marks.zixLength);
    if (marks.txt) m_bTxt = m_txtFile.RestoreLength(marks.txtLength);
}
