#pragma once
// The survey of one input: what each method makes of it, side by side.
//   Shannon-Fano  the code and file of `ulvent -c` (PrefixCodes.h)
//   Huffman       the optimal prefix code of the same byte counts
//   LZ77, LZ78, LZW  the files `zix -c` writes (LZ77 with N = 256, W = 128),
//                 and their packed sizes by the cost rule of CodingCost.h
//   .Z            the real file of `zix -c lzc` (compress's LZW), beside LZW
//   H0, H1, H2    the text's entropies (TextEntropy.h)
// and the growth of every cost along the input, on a grid of at most
// kCurvePoints input positions: at position x, the bits of the records
// needed to code the first x bytes (a record counts from the moment it
// starts), the payload bits of the first x bytes for the two codes, and x
// times the order-0 entropy of those x bytes.
//
// The input is read several times (once for the counts, once for the
// codes' curves, once by each dictionary coder), so that nothing but the
// first bytes that ulvent reads is held in memory. The memory stays bounded
// whatever the input's size: the order-2 counts are a fixed table of 128 MB
// (only the pages of contexts that occur are touched), and LZ78's and LZW's
// dictionaries, which grow with their input, stop at kSurveyEntryLimit
// entries (about 100 MB of table and 32 MB of entry lengths): from there on
// the survey has no figures of that method, and its figures say which first
// bytes of the input they cover.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ByteIO.h"
#include "PrefixCodes.h"
#include "ZixFormat.h"

namespace survey {

inline constexpr std::size_t kCurvePoints = 2000;
inline constexpr int kSurveyBufferSize = fileformat::kLZ77DefaultBufferSize;  // LZ77's N, as zix -c and the dialogs use it
inline constexpr std::uint64_t kSurveyEntryLimit = std::uint64_t{1} << 23;

struct DictionaryFigures {
    const fileformat::MethodFormat* format = nullptr;
    std::uint64_t records = 0;
    std::uint64_t fileBytes = 0;   // tag and records, as written
    std::uint64_t packedBits = 0;  // tag and records, packed
    // The first input bytes that the records code: all of them, unless the
    // dictionary reached kSurveyEntryLimit first.
    std::uint64_t coveredBytes = 0;
    bool Complete(std::uint64_t inputBytes) const { return coveredBytes == inputBytes; }
};

struct CurvePoint {
    std::uint64_t bytes = 0;                       // input bytes so far
    std::optional<std::uint64_t> shannonFanoBits;  // absent when there is no code
    std::uint64_t huffmanBits = 0;
    std::array<std::uint64_t, 3> records{};  // LZ77, LZ78, LZW: records started before `bytes`
                                             // (beyond a method's coveredBytes: 0, not known)
    double entropyBits = 0;                  // bytes * H0 of these bytes
};

struct Survey {
    std::uint64_t inputBytes = 0;
    ShannonFanoFigures shannonFano;
    std::uint64_t huffmanBits = 0;
    std::array<DictionaryFigures, 3> dictionary;  // LZ77, LZ78, LZW
    std::uint64_t unixCompressBytes = 0;          // the .Z file of zix -c lzc, header included
    double entropy0 = 0;
    double entropy1 = 0;
    double entropy2 = 0;
    std::vector<CurvePoint> curve;  // from 0 to inputBytes, rising
};

// Opens the input anew for each pass; throws FileError if it cannot.
using SourceOpener = std::function<std::unique_ptr<wholefile::ByteSource>()>;

// How far the survey has come: it reads its input in kSurveyPasses passes.
inline constexpr int kSurveyPasses = 5;
struct SurveyProgress {
    int pass = 0;                  // from 0
    const char* what = "";         // what the pass does, in English for the console
    std::uint64_t bytes = 0;       // read in this pass so far
    std::uint64_t inputBytes = 0;  // the input's size; 0 in the first pass, which counts it
};
// Called between blocks of input (at least every InputBuffer::kDefaultCapacity
// bytes); false cancels the survey, which then throws SurveyCancelled.
using SurveyProgressCallback = std::function<bool(const SurveyProgress&)>;

class SurveyCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the survey was cancelled"; }
};

// `name` names the input in a FileError.
Survey SurveyInput(const SourceOpener& open, const std::string& name, const SurveyProgressCallback& progress = {});

}  // namespace survey
