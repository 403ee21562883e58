#pragma once
// The table of texts that the step models are held to: the worked examples
// of ulvent's code, ties, one and two symbols, many distinct symbols and
// very unequal counts (long codewords).

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace codesteps_test {

struct TextCase {
    std::string name;
    std::string text;
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

inline std::string Repeated(char c, std::size_t times) { return std::string(times, c); }

// Every byte value 1 to 254, value v (v % 7 + 1) times.
inline std::string ManyDistinct() {
    std::string text;
    for (int v = 1; v < 255; ++v) text += std::string(static_cast<std::size_t>(v % 7 + 1), static_cast<char>(v));
    return text;
}

// Counts falling like powers of two: the deepest codewords.
inline std::string Skewed() {
    std::string text;
    std::size_t count = 1;
    for (int v = 'a'; v <= 'p'; ++v, count = count * 2 > 30000 ? count : count * 2) text += std::string(count, static_cast<char>(v));
    return text;
}

// Random bytes 1 to 254 of a random skewed distribution, fixed seed.
inline std::string RandomText(unsigned seed, std::size_t size, int values) {
    std::mt19937 random(seed);
    std::geometric_distribution<int> pick(0.08);
    std::string text;
    for (std::size_t k = 0; k < size; ++k) text += static_cast<char>(1 + pick(random) % values);
    return text;
}

inline std::string Sample() {
    std::ifstream in(std::string(SAMPLES_DIR) + "/sample.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<TextCase> TextCases() {
    std::vector<TextCase> cases = {
        {"abracadabra", "abracadabra"},
        {"abc", "abc"},
        {"ab", "ab"},
        {"aaabbc", "aaabbc"},
        {"abcd", "abcd"},
        {"one_symbol", "aaaa"},
        {"one_byte", "z"},
        {"two_symbols_unequal", "aaaaaaaab"},
        {"ties_in_pairs", "ddccbbaa"},
        {"ties_of_three", "xyzxyzxyzw"},
        {"end_byte_cuts", std::string("abca\xff") + "zzzz"},
        {"blanks_and_lines", "to be or\nnot to be\n"},
        {"many_distinct", ManyDistinct()},
        {"skewed", Skewed()},
        {"sample", Sample()},
    };
    for (unsigned seed = 1; seed <= 12; ++seed) {
        cases.push_back({"random_" + std::to_string(seed), RandomText(seed, 200 + seed * 977, 3 + static_cast<int>(seed) * 21)});
    }
    return cases;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace codesteps_test
