#pragma once
// The shape of zix's fuzz targets: arbitrary bytes coded by zix as a whole
// file and decoded again, and held against the step coders run to their
// end. The input must come back; where a step dialog codes the input whole
// (LZ77 always, LZ78 and LZW up to 256 bytes without a zero byte) the
// compressed file and the trace must be the step coder's own; LZ78 and LZW
// must also match one run of the step coder on the whole input given as
// its text, zero bytes included.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>

#include "Codec.h"
#include "CoderRuns.h"
#include "FuzzSupport.h"
#include "SilentSeams.h"

namespace fuzzsupport {

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct StepOutput {
    std::string compressed;
    std::string trace;
};

// The step coder handed `input` as an input file; with `wholeText`, the
// file's first bytes are then replaced by all of `input`, as a typed text
// is given.
template <typename Coder>
StepOutput StepCode(const fileformat::MethodFormat& format, const std::string& input, bool wholeText) {
    static const ScratchFolder folder;
    SilenceDialogSeams();
    folder.write("input.txt", reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    CodingRequest request;
    request.inputFolder = folder.prefix();
    request.inputName = "input.txt";
    request.outputDirectory = folder.prefix();
    request.createCompressed = true;
    request.writeTrace = true;
    {
        Coder coder;
        PrepareCoder(coder, request);
        if constexpr (!std::is_same_v<Coder, LZ77Coder>) {
            if (wholeText) coder.m_strInput = input;
        }
        CodeToEnd(coder);
    }
    return {ReadWhole(folder.file(fileformat::CompressedName("input.txt"))), ReadWhole(folder.file(format.traceName))};
}

template <typename Coder>
void RequireZixRoundTrip(const fileformat::MethodFormat& format, const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const wholefile::CompressedBytes ours = wholefile::CompressBytes(format, input);
    const wholefile::RestoredBytes restored = wholefile::DecompressBytes(ours.file);
    Require(restored.report.ok(), "zix refuses the file it wrote");
    Require(restored.text == input, "the round trip changed the input");

    const bool codedWhole = format.method == kMethodLZ77 || (size <= fileformat::kFileInputLimit && TypedText(data, size).size() == size);
    if (codedWhole) {
        const StepOutput step = StepCode<Coder>(format, input, false);
        Require(ours.file == step.compressed, "the compressed file differs from the step coder's");
        Require(ours.trace == step.trace, "the trace differs from the step coder's");
    }
    if (format.method != kMethodLZ77) {
        const StepOutput step = StepCode<Coder>(format, input, true);
        Require(ours.file == step.compressed, "the compressed file differs from one run of the step coder");
        Require(ours.trace == step.trace, "the trace differs from one run of the step coder");
    }
}

}  // namespace fuzzsupport
