#include "MethodDetector.h"

#include "CoderFiles.h"

int DetectMethodOfFile(toolkit::BinaryFile& file, const std::string& name) {
    if (!file.Open(name, toolkit::BinaryFile::Mode::Read)) {
        coderfiles::ReportCannotOpen(name);
        return kFileNotOpened;
    }
    std::string tag(zix::kTagSize, '\0');
    tag.resize(file.Read(tag.data(), tag.size()));
    file.Close();
    return zix::MethodOfTag(tag);
}
