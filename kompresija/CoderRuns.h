#pragma once
// The step coders and decoders run to their end without a window, exactly as
// their dialogs step them on each press of "Korak": set up through the same
// hand-over the main dialog uses (CodingRequest, PrepareCoder), then stepped
// through the same calls the dialogs make. The tests, the fuzz targets and
// the screenshots use these; a test of each method checks them against its
// real step dialog, so that the two cannot drift apart. zix compresses and
// restores files with fast coders of its own, which share only the format
// unit (ZixFormat.h, TraceLines.h) with these, and its tests hold its files
// against the runs here; only zix -k's step tables run these drivers.

#include <cstddef>
#include <functional>
#include <string>

#include "LZ77Coder.h"
#include "LZ77Decoder.h"
#include "LZ78Coder.h"
#include "LZ78Decoder.h"
#include "LZWCoder.h"
#include "LZWDecoder.h"

// What the main dialog hands a coder.
struct CodingRequest {
    std::string inputFolder;      // put in front of inputName to open it; "" or ending in '/'
    std::string inputName;        // the input file's bare name; empty for a typed text
    std::string typedText;        // the text typed into the step dialog (LZ78, LZW)
    std::string outputDirectory;  // "" or ending in '/'
    bool createCompressed = false;
    bool writeTrace = false;
    int bufferSize = fileformat::kLZ77DefaultBufferSize;  // LZ77's N and W, as the input dialog gives them
    int windowSize = fileformat::kLZ77DefaultWindowSize;
};

// PrepareFiles with the method's own argument order. LZ77 answers whether
// its step dialog would run; LZ78 and LZW take the typed text afterwards,
// as the user types it into the open dialog.
bool PrepareCoder(LZ77Coder& coder, const CodingRequest& request);
void PrepareCoder(LZ78Coder& coder, const CodingRequest& request);
void PrepareCoder(LZWCoder& coder, const CodingRequest& request);

// Presses "Korak" until the coding has ended and its files are closed, as
// "Do kraja" does from wherever the coding stands: through the coder's own
// CodeToEnd, which the dialog's "Do kraja" calls too. LZ78 and LZW code nothing
// for an empty text, as their dialog refuses it, nor after the end.
void CodeToEnd(LZ77Coder& coder, const std::function<void(const LZ77Step&)>& onStep = {});
void CodeToEnd(LZ78Coder& coder, const std::function<void(const LZ78Pair&)>& onStep = {});
void CodeToEnd(LZWCoder& coder, const std::function<void(const LZWStep&)>& onStep = {});

// One press of "Korak": a step, or for LZ78 and LZW the press after the last
// step that ends the run. False when the press finds nothing to do (an empty
// text, or the coding has ended).
bool CodeOneStep(LZ77Coder& coder);
bool CodeOneStep(LZ78Coder& coder);
bool CodeOneStep(LZWCoder& coder);

// One press of "Korak natrag": the last press taken back, files included.
// False at the start.
template <typename Coder>
bool StepBack(Coder& coder) {
    return coder.StepBack();
}

// Set-up and coding in one, for any method code.
void CodeWithMethod(int method, const CodingRequest& request);

struct DecodeRun {
    bool loaded = false;   // LoadFile accepted the file
    bool tooLong = false;  // LoadFile refused it: its text would pass MaxDecodedText
    bool damaged = false;  // a step found the file damaged
    std::size_t steps = 0;
    std::string text;  // the generated text at the end
};

// LoadFile on `file`, then Step until the decoding ends. Every step reads a
// whole record or ends, so the file's length bounds the steps.
template <typename Decoder>
DecodeRun DecodeToEnd(Decoder& decoder, const std::string& file,
                      const std::function<void(const DecodeResult&)>& onStep = {}) {
    DecodeRun run;
    decoder.m_strFile = file;
    run.loaded = decoder.LoadFile();
    run.tooLong = decoder.RefusedAsTooLong();
    if (!run.loaded) return run;
    for (;;) {
        const DecodeResult result = decoder.Step();
        ++run.steps;
        if (onStep) onStep(result);
        if (result.damaged) run.damaged = true;
        if (result.ended) break;
    }
    run.text = decoder.m_strGenerated;
    return run;
}

DecodeRun DecodeWithMethod(int method, const std::string& file);
