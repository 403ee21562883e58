// Arbitrary bytes as a compressed file: zix's whole-file decoder must
// accept exactly what the step decoders accept (LoadFile, then every step
// to the end without a damaged record) and give the same text, and refuse
// everything else. A file the step decoders refuse because its text would
// pass their limit must be one that zix refuses or restores to such a text.
// A .Z file (its first two bytes 1F 9D), which the step decoders do not
// read, is zix_unix_decode's.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Codec.h"
#include "CoderRuns.h"
#include "FuzzSupport.h"
#include "SilentSeams.h"
#include "UnixCompress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile file;
    fuzzsupport::SilenceDialogSeams();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (wholefile::IsUnixCompressed(bytes)) return 0;
    file.Hold(data, size);
    const DecodeRun step = DecodeWithMethod(fileformat::MethodOfTag(bytes), file.path());
    const bool stepAccepts = step.loaded && !step.damaged;
    const wholefile::RestoredBytes ours = wholefile::DecompressBytes(bytes);
    if (step.tooLong) {
        fuzzsupport::Require(!ours.report.ok() || ours.text.size() > MaxDecodedText(fileformat::MethodOfTag(bytes)),
                             "the step decoders refuse a text within their limit");
        return 0;
    }
    fuzzsupport::Require(ours.report.ok() == stepAccepts, "zix and the step decoders disagree on the file");
    fuzzsupport::Require(ours.report.ok() || !ours.report.problem.empty(), "a refusal without a reason");
    if (stepAccepts) fuzzsupport::Require(ours.text == step.text, "zix restores another text");
    return 0;
}
