/*
 * Grades one typed answer against the step that the coder or decoder takes, and turns the result
 * into a line of Croatian text. Check picks a checker by direction and method: compression answers
 * are read as a triple, a pair or a code, decompression answers as a text of bytes. A checker
 * names one wrong part and picks the hint by the kind of mistake. Nothing is kept between calls,
 * so a hint rests on the ExpectedStep and the answer alone.
 */
#include "Checker.h"

#include <optional>

#include "AnswerText.h"

namespace exercise {
namespace {

Verdict Right() { return Verdict{Outcome::Right, Part::None, {}, {}}; }
Verdict Wrong(Part part, std::string hint) { return Verdict{Outcome::Wrong, part, std::move(hint), {}}; }
Verdict Unreadable(const ExpectedStep& expected) { return Verdict{Outcome::Unreadable, Part::None, {}, AnswerForm(expected)}; }

// compare() clips the range to the text, so a text shorter than `start` gives false and an empty
// `start` gives true.
bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// How many characters a copy from `offset` back matches the look-ahead: it
// may run on into the look-ahead itself, as the decoder copies.
long MatchAt(const std::string& coded, const std::string& ahead, long offset) {
    const std::string all = coded + ahead;
    // The caller turns away offset 0 and offsets past the coded part, so `start` is an index into
    // `all`. With coded "ab", ahead "ababx" and offset 2, `all` is "abababx": four characters
    // agree, the last two read from the look-ahead itself, and 'x' ends the match.
    const auto start = static_cast<long>(coded.size()) - offset;
    long length = 0;
    while (static_cast<std::size_t>(length) < ahead.size() &&
           all[static_cast<std::size_t>(start + length)] == ahead[static_cast<std::size_t>(length)]) {
        ++length;
    }
    return length;
}

// The hint for a wrong offset or length of an LZ77 triple.
std::string LZ77MatchHint(const ExpectedStep& expected, const TripleAnswer& answer) {
    const auto codedSize = static_cast<long>(expected.coded.size());
    const auto longest = static_cast<long>(expected.ahead.size()) - 1;  // one character stays for the triple
    if (expected.length == 0) {
        if (codedSize == 0) return "Kodirani dio je jos prazan: nema se gdje traziti podudaranje.";
        return "Nijedan znak kodiranog dijela ne pocinje podudaranje s ostatkom teksta.";
    }
    if (answer.offset == 0 || answer.length == 0) return "U kodiranom dijelu postoji podudaranje s pocetkom ostatka teksta.";
    // This test must come before MatchAt, where an offset beyond the coded part would give a
    // negative start.
    if (answer.offset > codedSize) {
        return "Pomak vodi ispred pocetka kodiranog dijela (u njemu je " + std::to_string(codedSize) + " znakova).";
    }
    if (answer.length > longest) return "Iza podudaranja mora ostati barem jedan znak za trojku.";
    const long there = MatchAt(expected.coded, expected.ahead, answer.offset);
    if (there == 0) return "Na tom pomaku ne pocinje podudaranje.";
    if (answer.length > there) return "Na tom pomaku podudaranje nije toliko dugo.";
    if (answer.length < expected.length) {
        // The hint about running on fits when the expected copy is longer than its offset and the
        // answer stopped within its own. After "ab" with "ababx" ahead, (2,4,x) is expected; a
        // typed (2,2,a) has 4 > 2 and 2 <= 2, so it applies.
        if (expected.length > expected.offset && answer.length <= answer.offset) {
            return "Postoji duze podudaranje: kopija smije prijeci u dio koji se upravo kodira.";
        }
        return "Postoji duze podudaranje.";
    }
    if (answer.length == expected.length) return "Od jednako dugih podudaranja uzima se najblize.";
    return "To podudaranje nije najduze moguce.";
}

Verdict CheckLZ77Triple(const ExpectedStep& expected, const std::string& typed) {
    const std::optional<TripleAnswer> answer = ReadTriple(typed);
    if (!answer) return Unreadable(expected);
    const bool offsetRight = answer->offset == expected.offset;
    const bool lengthRight = answer->length == expected.length;
    if (offsetRight && lengthRight) {
        if (answer->next == expected.next) return Right();
        return Wrong(Part::Next, "Sljedeci znak je prvi znak ostatka iza podudaranja.");
    }
    // Both lengths are 0 and the fully right match was handled above, so the offset is what
    // differs.
    if (expected.length == 0 && answer->length == 0) return Wrong(Part::Offset, "Kad nema podudaranja, pomak je 0.");
    return Wrong(offsetRight ? Part::Length : Part::Offset, LZ77MatchHint(expected, *answer));
}

// The hint for an LZ78 entry number or LZW code that names `named` (nothing:
// not in the dictionary) where the longest entry at the start of the text
// was wanted.
std::string EntryHint(const std::optional<std::string>& named, const std::string& wanted, const std::string& ahead,
                      const char* what) {
    // The order of the tests matters. Once `named` is known to begin the look-ahead, its size
    // decides: shorter means a longer entry was missed, equal means the same word stands under two
    // numbers, longer means no character is left after it. With "aa" ahead and entries "a" and
    // "aa", LZ78 wants "a", and naming "aa" reaches the last hint.
    if (!named) return std::string("Rijec s tim ") + what + " jos nije u rjecniku.";
    if (!StartsWith(ahead, *named)) return std::string("Rijec s tim ") + what + " nije pocetak teksta koji se kodira.";
    if (named->size() < wanted.size()) return "U rjecniku postoji duza rijec koja je pocetak teksta koji se kodira.";
    if (named->size() == wanted.size()) return std::string("Ista rijec ima i visi ") + what + ": uzima se najvisi.";
    return "Tekst zavrsava unutar te rijeci: iza rijeci iz rjecnika mora ostati znak.";
}

// The LZ78 entry that the step's index names; empty for 0 (or a number the
// dictionary does not hold, which no step of a coder or a decoder has).
std::string NumberedEntry(const ExpectedStep& expected) {
    // Entry numbers count from 1 but the vector from 0, so index 3 reads dictionary[2].
    if (expected.index <= 0 || static_cast<std::size_t>(expected.index) > expected.dictionary.size()) return {};
    return expected.dictionary[static_cast<std::size_t>(expected.index - 1)];
}

Verdict CheckLZ78Pair(const ExpectedStep& expected, const std::string& typed) {
    const std::optional<PairAnswer> answer = ReadPair(typed);
    if (!answer) return Unreadable(expected);
    if (answer->index != expected.index) {
        // 0 names the empty word and a number up to the dictionary's size an entry; a larger one
        // leaves this unset, which EntryHint reports as not in the dictionary yet.
        std::optional<std::string> named;
        if (answer->index == 0) {
            named = std::string();
        } else if (static_cast<std::size_t>(answer->index) <= expected.dictionary.size()) {
            named = expected.dictionary[static_cast<std::size_t>(answer->index - 1)];
        }
        const std::string wanted = NumberedEntry(expected);
        if (named && named->empty()) return Wrong(Part::Index, "U rjecniku postoji rijec koja je pocetak teksta koji se kodira.");
        return Wrong(Part::Index, EntryHint(named, wanted, expected.ahead, "brojem"));
    }
    if (answer->character == expected.character) return Right();
    return Wrong(Part::Character, "Znak para je znak koji u tekstu slijedi iza rijeci iz rjecnika.");
}

Verdict CheckLZWCode(const ExpectedStep& expected, const std::string& typed) {
    const std::optional<long> answer = ReadCode(typed);
    if (!answer) return Unreadable(expected);
    if (*answer == expected.code) return Right();
    const auto size = static_cast<long>(expected.dictionary.size());
    // LZW codes count from 0 and this is the dictionary before the step, so the code equal to its
    // size belongs to the entry being made.
    if (*answer == size) return Wrong(Part::Code, "Taj kod ima rijec koju ovaj korak tek stvara; u rjecniku je jos nema.");
    std::optional<std::string> named;
    if (*answer < size) named = expected.dictionary[static_cast<std::size_t>(*answer)];
    const std::string wanted = expected.code >= 0 && expected.code < size ? expected.dictionary[static_cast<std::size_t>(expected.code)] : std::string();
    return Wrong(Part::Code, EntryHint(named, wanted, expected.ahead, "kodom"));
}

Verdict CheckLZ77Added(const ExpectedStep& expected, const std::string& text) {
    const std::string& wanted = expected.added;
    if (text == wanted) return Right();
    // The sizes are compared first because the range comparisons below count on equal lengths.
    // Check has refused an empty text, so back() has a character to read.
    if (text.size() != wanted.size()) {
        return Wrong(Part::Added, "Zapis dodaje duljina + 1 znakova: kopirane znakove i sljedeci znak.");
    }
    // The texts differ, so equal last characters put the mistake in the copied part. After "ab",
    // (2,4,c) adds "ababc": "abxxc" has its first 2 characters right and gets the hint about
    // running on, "xxabc" the one about where the copy starts, and "ababd" the one about the last
    // character.
    if (text.back() == wanted.back() || text.compare(0, text.size() - 1, wanted, 0, wanted.size() - 1) != 0) {
        if (expected.length > expected.offset &&
            text.compare(0, static_cast<std::size_t>(expected.offset), wanted, 0, static_cast<std::size_t>(expected.offset)) == 0) {
            return Wrong(Part::Added, "Kopija prelazi u znakove koje upravo dodaje: nastavlja se od njih.");
        }
        return Wrong(Part::Added, "Kopija pocinje " + std::to_string(expected.offset) + " znakova prije kraja dosadasnjeg teksta.");
    }
    return Wrong(Part::Added, "Zadnji dodani znak je znak iz zapisa.");
}

Verdict CheckLZ78Entry(const ExpectedStep& expected, const std::string& text) {
    if (text == expected.entry) return Right();
    if (expected.index == 0) return Wrong(Part::Entry, "Broj 0 oznacava praznu rijec: nova rijec je samo znak para.");
    const std::string named = NumberedEntry(expected);
    // A text that begins with the named word and has the right size can differ in its last
    // character alone, which the final hint covers.
    if (!StartsWith(text, named) || text.size() != expected.entry.size()) {
        return Wrong(Part::Entry, "Nova rijec je rijec " + std::to_string(expected.index) + " iz rjecnika i jos jedan znak.");
    }
    return Wrong(Part::Entry, "Nova rijec zavrsava znakom para.");
}

Verdict CheckLZWEntry(const ExpectedStep& expected, const std::string& text) {
    // An empty entry marks the first code: there is no previous string to extend, so the text it
    // adds is compared instead.
    if (expected.entry.empty()) {
        if (text == expected.added) return Right();
        return Wrong(Part::Added, "Prvi kod je iz pocetne tablice: daje jedan znak, a nova rijec jos ne nastaje.");
    }
    if (text == expected.entry) return Right();
    // The code names the entry made in this very step: after "a" that entry is "aa". A hint about
    // the word behind the code would point to one the dictionary does not hold yet.
    if (static_cast<std::size_t>(expected.code) == expected.dictionary.size()) {
        return Wrong(Part::Entry, "Kod oznacava upravo rijec koju ovaj korak stvara: ona pocinje prethodnom rijeci.");
    }
    if (!StartsWith(text, expected.previous)) return Wrong(Part::Entry, "Nova rijec pocinje prethodnom rijeci.");
    return Wrong(Part::Entry, "Nova rijec je prethodna rijec i prvi znak rijeci s kodom " + std::to_string(expected.code) + ".");
}

}  // namespace

const char* PartName(Part part) {
    switch (part) {
    case Part::Offset: return "pomak";
    case Part::Length: return "duljina";
    case Part::Next: return "sljedeci znak";
    case Part::Index: return "broj rijeci";
    case Part::Character: return "znak";
    case Part::Code: return "kod";
    case Part::Added: return "dodani tekst";
    case Part::Entry: return "nova rijec";
    case Part::None: break;
    }
    return "";
}

std::string Verdict::Text() const {
    switch (outcome) {
    case Outcome::Right: return "Tocno";
    case Outcome::Unreadable: return "Ne razumijem odgovor: " + form;
    case Outcome::Wrong: break;
    }
    // The adjective must agree in gender: "duljina" and "nova rijec" are feminine, the other names
    // masculine. A new Part with a feminine name has to be added here.
    const bool feminine = part == Part::Length || part == Part::Entry;
    return std::string("Netocno: ") + (feminine ? "pogresna je " : "pogresan je ") + PartName(part) + ". " + hint;
}

std::string AnswerForm(const ExpectedStep& expected) {
    if (expected.direction == Direction::Decompression) {
        if (expected.method == kMethodLZ77) return "upisite znakove koje zapis dodaje";
        // LZ78 steps carry an entry, so an empty one here means the first LZW code.
        return expected.entry.empty() ? "upisite znakove koje kod dodaje" : "upisite novu rijec rjecnika";
    }
    switch (expected.method) {
    case kMethodLZ77: return "upisite trojku (pomak,duljina,znak)";
    case kMethodLZ78: return "upisite par (broj,znak)";
    default: return "upisite kod (broj)";
    }
}

Verdict Check(const ExpectedStep& expected, const std::string& typed) {
    if (expected.direction == Direction::Compression) {
        switch (expected.method) {
        case kMethodLZ77: return CheckLZ77Triple(expected, typed);
        case kMethodLZ78: return CheckLZ78Pair(expected, typed);
        default: return CheckLZWCode(expected, typed);
        }
    }
    const std::optional<std::string> text = ReadText(typed);
    // An empty text is refused here, which lets CheckLZ77Added call back() on it.
    if (!text || text->empty()) return Unreadable(expected);
    switch (expected.method) {
    case kMethodLZ77: return CheckLZ77Added(expected, *text);
    case kMethodLZ78: return CheckLZ78Entry(expected, *text);
    default: return CheckLZWEntry(expected, *text);
    }
}

}  // namespace exercise
