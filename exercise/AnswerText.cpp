/*
 * Reads typed answers (text, a character, a number, a pair, a triple) and writes bytes back as
 * UTF-8 or as escaped text. ReadTriple and ReadPair drop enclosing parentheses, cut the rest into
 * fields and hand these to ReadNumber and ReadCharacter. ReadCharacter relies on ReadText, which
 * decodes escapes and UTF-8 and turns each character into one byte. A reader that cannot accept
 * its input returns nullopt, and one bad field refuses the whole answer.
 */
#include "AnswerText.h"

#include <cstddef>
#include <cstdio>

#include "ByteSymbols.h"

namespace exercise {
namespace {

// The largest value of eight digits, which fits even a 32-bit long, so the sum in ReadNumber
// cannot overflow.
constexpr long kLargestNumber = 99999999;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Text of blanks alone gives an empty string: from climbs to to, and the second loop has nothing
// left.
std::string Trimmed(const std::string& text) {
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// The next UTF-8 character of `text` from `at`, which moves past it; nothing
// for a malformed sequence.
std::optional<char32_t> NextCharacter(const std::string& text, std::size_t& at) {
    // The caller must ensure at < text.size(). On failure at stays where it was, since it moves
    // only after every check has passed.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        value = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
        extra = 1;
        value = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        extra = 2;
        value = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        extra = 3;
        value = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    // At least the lead byte remains, so the subtraction cannot wrap. A sequence cut off by the
    // end of the text is refused before its missing bytes are read.
    if (text.size() - at - 1 < extra) return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto follow = static_cast<unsigned char>(text[at + i]);
        if ((follow & 0xC0U) != 0x80U) return std::nullopt;
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
        value = (value << 6U) | (follow & 0x3FU);
    }
    // Overlong forms are refused, as every UTF-8 reader must.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the number of following bytes: C0 80 would give 0, below the 0x80 that a two-byte
    // form must reach.
    if (value < kSmallest[extra]) return std::nullopt;
    at += extra + 1;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escape at `at` (just after its backslash); moves past it.
std::optional<unsigned char> Escape(const std::string& text, std::size_t& at) {
    if (at == text.size()) return static_cast<unsigned char>('\\');  // a backslash alone is itself
    const char kind = text[at++];
    switch (kind) {
    case 'n': return static_cast<unsigned char>('\n');
    case 't': return static_cast<unsigned char>('\t');
    case 'r': return static_cast<unsigned char>('\r');
    case '0': return static_cast<unsigned char>(0);
    case '\\': return static_cast<unsigned char>('\\');
    case 'x': case 'X': {
        // Exactly two digits are taken, and any after them are ordinary text: \x414 reads as the
        // byte 0x41 and then the character 4.
        if (text.size() - at < 2) return std::nullopt;
        const int high = HexDigit(text[at]);
        const int low = HexDigit(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        at += 2;
        return static_cast<unsigned char>(high * 16 + low);
    }
    default: return std::nullopt;
    }
}

// The part of `typed` inside its parentheses, when it has both.
std::string WithoutParentheses(const std::string& typed) {
    const std::string text = Trimmed(typed);
    // Both ends must match, so an answer such as 3,) keeps its last character. The size test also
    // keeps front and back off an empty string.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return typed;  // the fields drop their own blanks; a blank character stays
}

}  // namespace

// Empty input gives an empty string, not nullopt. One bad escape or one character without a byte
// refuses the whole text.
std::optional<std::string> ReadText(const std::string& typed) {
    std::string bytes;
    for (std::size_t at = 0; at < typed.size();) {
        if (typed[at] == '\\') {
            ++at;
            const std::optional<unsigned char> byte = Escape(typed, at);
            if (!byte) return std::nullopt;
            bytes += static_cast<char>(*byte);
            continue;
        }
        const std::optional<char32_t> character = NextCharacter(typed, at);
        if (!character) return std::nullopt;
        const int byte = fileformat::ByteOfCharacter(*character);
        if (byte < 0) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::optional<unsigned char> ReadCharacter(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    const std::string text = Trimmed(typed);
    if (text.empty()) return static_cast<unsigned char>(typed[0]);  // a blank or a tab typed alone
    const std::optional<std::string> bytes = ReadText(text);
    // The length is checked after decoding, so an escape such as \x41 counts as one character.
    if (!bytes || bytes->size() != 1) return std::nullopt;
    return static_cast<unsigned char>((*bytes)[0]);
}

std::optional<long> ReadNumber(const std::string& typed) {
    const std::string text = Trimmed(typed);
    // The limit counts leading zeros too, so nine digits are refused whatever their value. A sign
    // fails the digit test below.
    if (text.empty() || text.size() > 8) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= kLargestNumber ? std::optional<long>(value) : std::nullopt;
}

std::optional<TripleAnswer> ReadTriple(const std::string& typed) {
    const std::string text = WithoutParentheses(typed);
    // The character comes last and may itself be a comma.
    const std::size_t first = text.find(',');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = text.find(',', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::optional<long> offset = ReadNumber(text.substr(0, first));
    const std::optional<long> length = ReadNumber(text.substr(first + 1, second - first - 1));
    // Everything after the second comma is the character: (4,2,,) loses its parentheses and gives
    // 4, 2 and a comma.
    const std::optional<unsigned char> next = ReadCharacter(text.substr(second + 1));
    if (!offset || !length || !next) return std::nullopt;
    return TripleAnswer{*offset, *length, *next};
}

std::optional<PairAnswer> ReadPair(const std::string& typed) {
    const std::string text = WithoutParentheses(typed);
    std::size_t split = text.find(',');
    // Without a comma this wraps to 0, but the branch below then either sets it again or returns.
    std::size_t characterFrom = split + 1;
    if (split == std::string::npos) {
        // "3  a", as the LZ78 dialog writes a pair: the number, blanks, the character.
        std::size_t start = 0;
        while (start < text.size() && IsBlank(text[start])) ++start;
        split = start;
        while (split < text.size() && text[split] >= '0' && text[split] <= '9') ++split;
        // Refuses text with no leading number, with nothing after the number, or with something
        // other than a blank right behind it.
        if (split == start || split == text.size() || !IsBlank(text[split])) return std::nullopt;
        // The loop below stops at the last character at the latest, so a number followed only by
        // blanks still leaves one blank for ReadCharacter to accept as the character.
        characterFrom = split;
        while (characterFrom + 1 < text.size() && IsBlank(text[characterFrom])) ++characterFrom;
    }
    const std::optional<long> index = ReadNumber(text.substr(0, split));
    const std::optional<unsigned char> character = ReadCharacter(text.substr(characterFrom));
    if (!index || !character) return std::nullopt;
    return PairAnswer{*index, *character};
}

std::optional<long> ReadCode(const std::string& typed) { return ReadNumber(WithoutParentheses(typed)); }

// Empty text counts as valid. The loop ends because each successful read moves at by at least one
// byte.
bool IsUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!NextCharacter(text, at)) return false;
    }
    return true;
}

std::string Utf8FromBytes(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const char32_t character = fileformat::CodePageCharacter(static_cast<unsigned char>(c));
        // Up to three bytes are written per character, enough for values below 0x10000. For
        // example, 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        if (character < 0x80) {
            text += static_cast<char>(character);
        } else if (character < 0x800) {
            text += static_cast<char>(0xC0U | (character >> 6U));
            text += static_cast<char>(0x80U | (character & 0x3FU));
        } else {
            text += static_cast<char>(0xE0U | (character >> 12U));
            text += static_cast<char>(0x80U | ((character >> 6U) & 0x3FU));
            text += static_cast<char>(0x80U | (character & 0x3FU));
        }
    }
    return text;
}

// Uses only escapes that Escape can read. The backslash itself is doubled, so that one in the data
// is not taken for the start of an escape.
std::string WrittenText(const std::string& bytes) {
    std::string written;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '\n': written += "\\n"; continue;
        case '\t': written += "\\t"; continue;
        case '\r': written += "\\r"; continue;
        case 0: written += "\\0"; continue;
        case '\\': written += "\\\\"; continue;
        default: break;
        }
        if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            // Two digits are always written, matching what Escape consumes: byte 1 before the
            // character 2 becomes \x012 and stays unambiguous.
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            written += hex;
        } else {
            written += c;
        }
    }
    return written;
}

}  // namespace exercise
