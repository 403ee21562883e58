/*
 * Reads a file's leading tag, cuts the string to the bytes really read, and looks up the method by
 * that.
 */
#include "MethodDetector.h"

#include "CoderFiles.h"

int DetectMethodOfFile(dialogbase::BinaryFile& file, const std::string& name) {
    if (!file.Open(name, dialogbase::BinaryFile::Mode::Read)) {
        coderfiles::ReportCannotOpen(name);
        return kFileNotOpened;
    }
    std::string tag(fileformat::kTagSize, '\0');
    tag.resize(file.Read(tag.data(), tag.size()));
    file.Close();
    return fileformat::MethodOfTag(tag);
}
