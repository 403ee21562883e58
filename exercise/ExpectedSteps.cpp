/*
 * Works out the right answers for an exercise by running the program's own coders and decoders and
 * noting each step. A step must hold what the student sees before it as well as what it produces:
 * LZ77 compression reads the coder before the step is taken, while the LZ78 and LZW callbacks run
 * after it and work back to the earlier state. Decompression goes through DecodeKey, which follows
 * the text so far and lets a function for each method fill in the rest.
 */
#include "ExpectedSteps.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "AnswerText.h"
#include "CoderRuns.h"
#include "MessageBox.h"
#include "TraceLines.h"

namespace exercise {
namespace {

// Every entry but the newest: the dictionary before the step that made it.
std::vector<std::string> AllButNewest(const std::vector<std::string>& entries) {
    // The guard is needed because end() - 1 is not valid for an empty vector.
    if (entries.empty()) return {};
    return {entries.begin(), entries.end() - 1};
}

std::vector<std::string> EntriesOf(const PhraseDictionary& dictionary) { return {dictionary.begin(), dictionary.end()}; }

// The decoders and coders report a file they cannot use in a message box;
// without a window its text becomes the key's problem.
class BoxCatcher {
public:
    // The handler holds a pointer to this object, so the object must not be copied, and the
    // destructor puts the earlier handler back. The first box's text is kept and later ones are
    // dropped. m_text is declared before m_previous, so it exists when the handler is set.
    BoxCatcher()
        : m_previous(dialogbase::SetMessageBoxHandler([this](const dialogbase::MessageBoxCall& call) {
              if (m_text.empty()) m_text = call.text;
          })) {}
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;
    ~BoxCatcher() { dialogbase::SetMessageBoxHandler(std::move(m_previous)); }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    dialogbase::MessageBoxHandler m_previous;
};

ExpectedStep StepOf(int method, Direction direction, std::size_t number) {
    ExpectedStep step;
    step.method = method;
    step.direction = direction;
    step.step = number;
    return step;
}

}  // namespace

StepKey LZ77CompressionKey(const std::string& path, int bufferSize, int windowSize) {
    StepKey key;
    const BoxCatcher boxes;
    LZ77Coder coder;
    CodingRequest request;
    request.inputName = path;
    request.bufferSize = bufferSize;
    request.windowSize = windowSize;
    if (!PrepareCoder(coder, request)) {
        key.problem = boxes.text().empty() ? "cannot be opened" : boxes.text();
        return key;
    }
    for (;;) {
        ExpectedStep step = StepOf(kMethodLZ77, Direction::Compression, key.steps.size() + 1);
        // The state is copied before CodeNextStep moves the position on: with buffer "ababx" and
        // position 2, coded is "ab" and ahead is "abx".
        const auto position = static_cast<std::size_t>(coder.m_nPos);
        const auto size = static_cast<std::size_t>(coder.m_nBufferSize);
        step.coded = coder.m_strBuffer.substr(0, position);
        step.ahead = position < size ? coder.m_strBuffer.substr(position, size - position) : std::string();
        const LZ77Step taken = coder.CodeNextStep();
        // A step may both code and end, so it is stored before the loop stops; a call that codes
        // nothing adds no step.
        if (taken.coded) {
            step.offset = coder.m_triple.offset;
            step.length = coder.m_triple.length;
            step.next = static_cast<unsigned char>(coder.m_triple.next);
            step.record = coder.m_strOutput;
            key.steps.push_back(std::move(step));
        }
        if (taken.ended || !taken.coded) break;
    }
    return key;
}

StepKey LZ78CompressionKey(const std::string& text) {
    StepKey key;
    LZ78Coder coder;
    CodingRequest request;
    request.typedText = text;
    PrepareCoder(coder, request);
    // Where the current step began. The callback sees the coder after its step, so m_nPos is saved
    // for the next one. For "aab" the pairs (0,a) and (1,b) have "aab" and "ab" ahead.
    std::size_t position = 0;
    CodeToEnd(coder, [&](const LZ78Pair& pair) {
        ExpectedStep step = StepOf(kMethodLZ78, Direction::Compression, key.steps.size() + 1);
        step.index = pair.index;
        step.character = static_cast<unsigned char>(pair.character);
        step.record = fileformat::LZ78PairText(pair.index, step.character);
        step.ahead = text.substr(position);
        // The coder's dictionary already holds this step's entry, which has to be left out for the
        // hints.
        step.dictionary = AllButNewest(EntriesOf(coder.m_dictionary));
        step.entry = pair.phrase;
        position = static_cast<std::size_t>(coder.m_nPos);
        key.steps.push_back(std::move(step));
    });
    // The compression's answer is the record, not the entry.
    for (ExpectedStep& step : key.steps) step.added.clear();
    return key;
}

StepKey LZWCompressionKey(const std::string& text) {
    StepKey key;
    LZWCoder coder;
    CodingRequest request;
    request.typedText = text;
    PrepareCoder(coder, request);
    std::size_t position = 0;
    CodeToEnd(coder, [&](const LZWStep& taken) {
        ExpectedStep step = StepOf(kMethodLZW, Direction::Compression, key.steps.size() + 1);
        step.code = taken.code;
        step.record = std::to_string(taken.code);
        // The bound keeps substr from throwing, should the position pass the end of the text.
        step.ahead = text.substr(std::min(position, text.size()));
        const std::vector<std::string> entries = EntriesOf(coder.m_dictionary);
        step.dictionary = AllButNewest(entries);
        step.entry = entries.back();
        position += static_cast<std::size_t>(taken.codedLength);
        key.steps.push_back(std::move(step));
    });
    return key;
}

StepKey CompressionKey(int method, const std::string& path, const std::string& text) {
    switch (method) {
    case kMethodLZ77: return LZ77CompressionKey(path);
    case kMethodLZ78: return LZ78CompressionKey(text);
    default: return LZWCompressionKey(text);
    }
}

namespace {

template <typename Decoder, typename Fill>
StepKey DecodeKey(int method, const std::string& path, Fill fill) {
    StepKey key;
    const BoxCatcher boxes;
    Decoder decoder;
    std::string text;
    const DecodeRun run = DecodeToEnd(decoder, path, [&](const DecodeResult& result) {
        if (!result.decoded) return;
        ExpectedStep step = StepOf(method, Direction::Decompression, key.steps.size() + 1);
        // The text grows only after fill has run, so each step holds the text without its own
        // addition.
        step.textBefore = text;
        step.added = result.appended;
        fill(step, decoder, result);
        text += result.appended;
        key.steps.push_back(std::move(step));
    });
    if (run.damaged) {
        // Each decoded record has left one step, so after 4 steps the damaged record is 5. The
        // count must be taken before the steps are cleared below.
        key.problem = "is damaged at record " + std::to_string(key.steps.size() + 1);
    } else if (run.tooLong) {
        key.problem = "would give a text longer than the decompression dialog shows";
    } else if (!run.loaded) {
        key.problem = boxes.text().empty() ? "cannot be decoded" : boxes.text();
    }
    if (!key.problem.empty()) key.steps.clear();
    return key;
}

}  // namespace

StepKey DecompressionKey(int method, const std::string& path) {
    // The entries are followed from what each step adds, by the decoders'
    // own rule (LZ78Decoder.h, LZWDecoder.h): the step that ends the
    // decoding sets the decoder's dictionary aside.
    std::vector<std::string> entries;
    switch (method) {
    case kMethodLZ77:
        return DecodeKey<LZ77Decoder>(method, path, [](ExpectedStep& step, const LZ77Decoder& decoder, const DecodeResult&) {
            step.offset = decoder.m_triple.offset;
            step.length = decoder.m_triple.length;
            step.next = static_cast<unsigned char>(decoder.m_triple.next);
            step.record = decoder.m_strTriple;
        });
    case kMethodLZ78:
        return DecodeKey<LZ78Decoder>(method, path, [&entries](ExpectedStep& step, const LZ78Decoder& decoder, const DecodeResult& result) {
            // Every record makes the entry it appends.
            step.record = decoder.m_strPair;
            // Copied before the push_back below, so that the step holds the dictionary without its
            // own entry.
            step.dictionary = entries;
            step.entry = result.appended;
            step.character = static_cast<unsigned char>(step.entry.back());
            const std::optional<PairAnswer> pair = ReadPair(decoder.m_strPair);
            step.index = pair ? static_cast<int>(pair->index) : 0;
            entries.push_back(step.entry);
        });
    default: {
        // A code in the initial table is the value of its single byte, so it is also the index
        // here.
        for (int byte = 0; byte < LZWDecoder::kInitialTableSize; ++byte) entries.emplace_back(1, static_cast<char>(byte));
        std::string previous;
        return DecodeKey<LZWDecoder>(method, path, [&entries, &previous](ExpectedStep& step, const LZWDecoder& decoder, const DecodeResult& result) {
            // Each code after the first makes the previous string and the
            // first character of its own.
            step.record = decoder.m_strCode;
            step.code = static_cast<int>(ReadCode(decoder.m_strCode).value_or(-1));
            step.previous = previous;
            step.dictionary = entries;
            // The first code has no previous string and makes no entry. After "ab", a code that
            // adds "cd" makes "abc". A code for the entry being made fits too: after "a" it adds
            // "aa", and the entry is "aa".
            if (!previous.empty() && !result.appended.empty()) {
                step.entry = previous + result.appended.front();
                entries.push_back(step.entry);
            }
            previous = result.appended;
        });
    }
    }
}

}  // namespace exercise
