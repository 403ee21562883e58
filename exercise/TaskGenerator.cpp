#include "TaskGenerator.h"

#include "ExpectedSteps.h"

namespace exercise {
namespace {

// xorshift64*, seeded through splitmix64 so that near numbers give unlike texts.
class TaskRandom {
public:
    explicit TaskRandom(std::uint64_t seed) {
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        m_state = (z ^ (z >> 31U)) | 1U;
    }
    // A number from 0 to bound - 1 (bound is small: the bias is negligible
    // and, above all, the same everywhere).
    std::uint64_t Below(std::uint64_t bound) { return (Next() >> 32U) % bound; }

private:
    std::uint64_t Next() {
        m_state ^= m_state >> 12U;
        m_state ^= m_state << 25U;
        m_state ^= m_state >> 27U;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    std::uint64_t m_state;
};

// LZ77's greedy steps as its step coder takes them on a short text: the
// longest match, the nearest of equal ones, leaving one character for the
// triple. Within the dialog's buffer of 256 every earlier character may be
// matched, which holds for every task.
bool LZ77Overlaps(const std::string& text) {
    const std::size_t size = text.size();
    for (std::size_t position = 0; position < size;) {
        std::size_t bestLength = 0;
        std::size_t bestOffset = 0;
        for (std::size_t offset = 1; offset <= position; ++offset) {
            std::size_t length = 0;
            while (position + length + 1 < size && text[position - offset + length] == text[position + length]) ++length;
            if (length > bestLength) {
                bestLength = length;
                bestOffset = offset;
            }
        }
        if (bestLength > bestOffset) return true;
        position += bestLength + 1;
    }
    return false;
}

bool LZ78EndsInsidePhrase(const std::string& text) {
    const StepKey key = LZ78CompressionKey(text);
    if (key.steps.empty()) return false;
    const ExpectedStep& last = key.steps.back();
    for (const std::string& entry : last.dictionary) {
        if (entry == last.entry) return true;
    }
    return false;
}

bool LZWNamesItsOwnEntry(const std::string& text) {
    const StepKey key = LZWCompressionKey(text);
    // The decoder makes the coder's entry of step k - 1 at step k.
    for (std::size_t k = 1; k < key.steps.size(); ++k) {
        if (static_cast<std::size_t>(key.steps[k].code) == key.steps[k - 1].dictionary.size()) return true;
    }
    return false;
}

}  // namespace

bool HoldsInstructiveCase(int method, const std::string& text) {
    switch (method) {
    case kMethodLZ77: return LZ77Overlaps(text);
    case kMethodLZ78: return LZ78EndsInsidePhrase(text);
    default: return LZWNamesItsOwnEntry(text);
    }
}

const char* FallbackTask(int method) { return method == kMethodLZ78 ? "aabaabaabaab" : "abababababab"; }

std::string GenerateTask(int method, std::uint64_t number) {
    TaskRandom random(number * 4 + static_cast<std::uint64_t>(method));
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const std::size_t letters = 2 + random.Below(3);
        const std::size_t length = kShortestTask + random.Below(kLongestTask - kShortestTask + 1);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + random.Below(letters));
        bool everyLetter = true;
        for (std::size_t letter = 0; letter < letters; ++letter) {
            everyLetter = everyLetter && text.find(static_cast<char>('a' + letter)) != std::string::npos;
        }
        if (everyLetter && HoldsInstructiveCase(method, text)) return text;
    }
    return FallbackTask(method);
}

}  // namespace exercise
