/*
 * Runs the coders and decoders without a window. A request is copied into a coder's members, its
 * files are prepared, and the text is then coded to the end or one step a call; the method number
 * picks the class. Preparing must come before the first step.
 */
#include "CoderRuns.h"

bool PrepareCoder(LZ77Coder& coder, const CodingRequest& request) {
    coder.m_strInFile = request.inputName;
    coder.m_strInFolder = request.inputFolder;
    coder.m_nWindowSize = request.windowSize;
    coder.m_nBufferSize = request.bufferSize;
    // The order of the arguments differs from that for LZ78 and LZW, where the folder comes first
    // and the trace flag last. Both flags are bool, so swapping them would compile unnoticed.
    return coder.PrepareFiles(request.writeTrace, request.createCompressed, request.outputDirectory);
}

namespace {

// LZ78 and LZW are handed over alike; only the text's source differs.
template <typename Coder>
void PrepareDictionaryCoder(Coder& coder, const CodingRequest& request) {
    coder.m_strInFile = request.inputName;
    coder.m_strInFolder = request.inputFolder;
    coder.PrepareFiles(request.outputDirectory, request.createCompressed, request.writeTrace);
    // Set after PrepareFiles, and only without an input name; otherwise the text stays as
    // PrepareFiles left it.
    if (request.inputName.empty()) coder.m_strInput = request.typedText;
}

template <typename Coder, typename Step>
bool CodeOneDictionaryStep(Coder& coder, Step step) {
    // Worked out anew at each step, so the length fits the text even when that was set after the
    // preparation.
    coder.m_nLength = static_cast<int>(coder.m_strInput.size());
    if (coder.m_strInput.empty() || coder.RunEnded()) return false;
    // The call after the last coding step codes nothing: it ends the run and still returns true.
    // EndRun clears m_bEnd and the position, so from then on RunEnded alone has to turn calls
    // away.
    if (coder.m_bEnd) {
        coder.EndRun();
    } else {
        step();
    }
    return true;
}

}  // namespace

void PrepareCoder(LZ78Coder& coder, const CodingRequest& request) { PrepareDictionaryCoder(coder, request); }
void PrepareCoder(LZWCoder& coder, const CodingRequest& request) { PrepareDictionaryCoder(coder, request); }

// The dialogs' own "Do kraja", without a window to show the steps in.
void CodeToEnd(LZ77Coder& coder, const std::function<void(const LZ77Step&)>& onStep) {
    coder.CodeToEnd([&](const LZ77Step& step) {
        // Calling an empty std::function throws, so a caller that wants no steps reported is
        // checked for here.
        if (onStep) onStep(step);
    });
}

void CodeToEnd(LZ78Coder& coder, const std::function<void(const LZ78Pair&)>& onStep) {
    coder.CodeToEnd(
        [&](const LZ78Pair& pair) {
            if (onStep) onStep(pair);
        },
        [] {});
}

void CodeToEnd(LZWCoder& coder, const std::function<void(const LZWStep&)>& onStep) {
    coder.CodeToEnd(
        [&](const LZWStep& step) {
            if (onStep) onStep(step);
        },
        [] {});
}

bool CodeOneStep(LZ77Coder& coder) {
    if (coder.CodingEnded()) return false;
    coder.CodeNextStep();
    return true;
}

bool CodeOneStep(LZ78Coder& coder) {
    return CodeOneDictionaryStep(coder, [&] { coder.CodeNextPhrase(); });
}

bool CodeOneStep(LZWCoder& coder) {
    return CodeOneDictionaryStep(coder, [&] { coder.CodeNextStep(); });
}

void CodeWithMethod(int method, const CodingRequest& request) {
    switch (method) {
    case kMethodLZ77: {
        LZ77Coder coder;
        // Only this coder tells whether its preparation succeeded; the other two are run
        // regardless.
        if (PrepareCoder(coder, request)) CodeToEnd(coder);
        break;
    }
    case kMethodLZ78: {
        LZ78Coder coder;
        PrepareCoder(coder, request);
        CodeToEnd(coder);
        break;
    }
    case kMethodLZW: {
        LZWCoder coder;
        PrepareCoder(coder, request);
        CodeToEnd(coder);
        break;
    }
    default: break;
    }
}

DecodeRun DecodeWithMethod(int method, const std::string& file) {
    switch (method) {
    case kMethodLZ77: {
        LZ77Decoder decoder;
        return DecodeToEnd(decoder, file);
    }
    case kMethodLZ78: {
        LZ78Decoder decoder;
        return DecodeToEnd(decoder, file);
    }
    case kMethodLZW: {
        LZWDecoder decoder;
        return DecodeToEnd(decoder, file);
    }
    // An unknown method decodes nothing and gives a default result.
    default: return {};
    }
}
