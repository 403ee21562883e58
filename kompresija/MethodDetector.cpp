#include "MethodDetector.h"

#include "MessageBox.h"

int MethodOfTag(const std::string& fourBytes) {
    if (fourBytes.size() != 4) return kNoMethod;
    const std::string tag = fourBytes.substr(0, fourBytes.find('\0'));
    if (tag == "LZ77") return kMethodLZ77;
    if (tag == "LZ78") return kMethodLZ78;
    if (tag == "LZW ") return kMethodLZW;
    return kNoMethod;
}

int DetectMethodOfFile(toolkit::BinaryFile& file, const std::string& name) {
    if (!file.Open(name, toolkit::BinaryFile::Mode::Read)) {
        toolkit::MessageBox("Ne mogu otvoriti datoteku " + name, "PROBLEM");
        return kNoMethod;
    }
    std::string tag(4, '\0');
    tag.resize(file.Read(tag.data(), tag.size()));
    file.Close();
    return MethodOfTag(tag);
}
