#pragma once
// Reading what a student types for a step, in the notation the dialogs show:
// an LZ77 triple "(2,1,b)", an LZ78 pair "(3,a)" (or "3  a" as the LZ78
// dialog writes it), an LZW code "258", or a text of characters. Blanks
// around numbers and commas are accepted, and the parentheses may be left
// out. The answer arrives as UTF-8; a character is one byte of the data
// (Windows-1250), typed as itself, as the symbol a display draws for it
// (ByteSymbols.h), or as one of the escapes \n \t \r \0 \\ \xHH.

#include <optional>
#include <string>

namespace exercise {

struct TripleAnswer {
    long offset = 0;
    long length = 0;
    unsigned char next = 0;
};

struct PairAnswer {
    long index = 0;
    unsigned char character = 0;
};

// The bytes of a typed text, or nothing when a character is outside the
// code page, an escape is broken or the UTF-8 is not valid.
std::optional<std::string> ReadText(const std::string& typed);

// One typed character; blanks around it are dropped, a field of blanks only
// is the blank itself.
std::optional<unsigned char> ReadCharacter(const std::string& typed);

// A decimal number from 0 to 99999999, with blanks around it.
std::optional<long> ReadNumber(const std::string& typed);

std::optional<TripleAnswer> ReadTriple(const std::string& typed);
std::optional<PairAnswer> ReadPair(const std::string& typed);
std::optional<long> ReadCode(const std::string& typed);

// Whether `text` is valid UTF-8.
bool IsUtf8(const std::string& text);
// The Windows-1250 bytes of the data as UTF-8, the form that the readers
// above take.
std::string Utf8FromBytes(const std::string& bytes);

// How a text of bytes is written back in an answer: printable characters as
// themselves, the others as their escape, so that it reads back as it was.
std::string WrittenText(const std::string& bytes);

}  // namespace exercise
