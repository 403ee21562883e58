#include "CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace toolkit {
namespace {

// Control pictures: U+2400 + byte, and U+2421 for delete. The three
// control bytes that texts hold most take arrows instead: the pictures of
// line feed, tab and carriage return are two small letters on a slant,
// which cannot be read at the usual size.
constexpr char16_t kFirstPicture = u'\u2400';
constexpr char16_t kDeletePicture = u'\u2421';
constexpr char16_t kLineFeedSymbol = u'\u21B5';
constexpr char16_t kTabSymbol = u'\u21E5';
constexpr char16_t kCarriageReturnSymbol = u'\u21E4';

// The bytes that Windows-1250 leaves undefined, in order, and the squares
// that show them (one each, so that they still round-trip).
constexpr std::array<unsigned char, 5> kUndefinedBytes = {0x81, 0x83, 0x88, 0x90, 0x98};
constexpr char16_t kFirstUndefinedSymbol = u'\u25A1';

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The position of `byte` in kUndefinedBytes, or -1.
int UndefinedIndex(unsigned char byte) {
    for (std::size_t index = 0; index < kUndefinedBytes.size(); ++index) {
        if (kUndefinedBytes[index] == byte) return static_cast<int>(index);
    }
    return -1;
}

// The byte that a symbol of ScreenCharacter stands for, or -1.
int ByteOfSymbol(char16_t unit) {
    switch (unit) {
    case kLineFeedSymbol: return '\n';
    case kTabSymbol: return '\t';
    case kCarriageReturnSymbol: return '\r';
    case kDeletePicture: return 0x7F;
    default: break;
    }
    if (unit > kFirstPicture && unit < kFirstPicture + 0x20 && unit != kFirstPicture + '\n' &&
        unit != kFirstPicture + '\t' && unit != kFirstPicture + '\r') {
        return unit - kFirstPicture;
    }
    if (unit >= kFirstUndefinedSymbol && unit < kFirstUndefinedSymbol + kUndefinedBytes.size()) {
        return kUndefinedBytes[static_cast<std::size_t>(unit - kFirstUndefinedSymbol)];
    }
    return -1;
}

// The code page as a table of 256 characters, asked of the C library's
// iconv once. The five byte values that Windows-1250 leaves undefined (0x81,
// 0x83, 0x88, 0x90, 0x98) stand for the control character of the same
// number, as on the platform the code page comes from, so that every byte
// still round-trips.
class CodePageTable {
public:
    CodePageTable() {
        iconv_t converter = iconv_open("UTF-16LE", "CP1250");
        for (int byte = 0; byte < 256; ++byte) {
            char16_t unit = static_cast<char16_t>(byte);
            if (converter != reinterpret_cast<iconv_t>(-1) && byte != 0) {
                char in = static_cast<char>(byte);
                char out[4] = {};
                char* inPtr = &in;
                char* outPtr = out;
                size_t inLeft = 1;
                size_t outLeft = sizeof out;
                iconv(converter, nullptr, nullptr, nullptr, nullptr);
                if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == sizeof out - 2) {
                    unit = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                 (static_cast<unsigned char>(out[1]) << 8));
                }
            }
            m_toUnicode[static_cast<std::size_t>(byte)] = unit;
            m_fromUnicode.emplace(unit, static_cast<unsigned char>(byte));
        }
        if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
    }

    char16_t ToUnicode(unsigned char byte) const { return m_toUnicode[byte]; }

    char FromUnicode(char16_t unit) const {
        // The code page keeps the ASCII half as it is.
        if (unit < 0x80) return static_cast<char>(unit);
        if (const int byte = ByteOfSymbol(unit); byte >= 0) return static_cast<char>(byte);
        // The visible blank of a record's character or a list's entry.
        if (unit == kVisibleBlank) return ' ';
        const auto found = m_fromUnicode.find(unit);
        return found == m_fromUnicode.end() ? '?' : static_cast<char>(found->second);
    }

private:
    std::array<char16_t, 256> m_toUnicode{};
    std::unordered_map<char16_t, unsigned char> m_fromUnicode;
};

const CodePageTable& Table() {
    static const CodePageTable table;
    return table;
}

}  // namespace

QString TextFromBytes(std::string_view bytes) {
    const std::size_t end = bytes.find('\0');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) text.append(QChar(Table().ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QChar ScreenCharacter(unsigned char byte) {
    if (const int undefined = UndefinedIndex(byte); undefined >= 0) {
        return QChar(static_cast<char16_t>(kFirstUndefinedSymbol + undefined));
    }
    if (!IsControlByte(byte)) return QChar(Table().ToUnicode(byte));
    switch (byte) {
    case '\n': return QChar(kLineFeedSymbol);
    case '\t': return QChar(kTabSymbol);
    case '\r': return QChar(kCarriageReturnSymbol);
    case 0x7F: return QChar(kDeletePicture);
    default: return QChar(static_cast<char16_t>(kFirstPicture + byte));
    }
}

namespace {

// ScreenCharacter for every byte, worked out once: long texts are shown
// again after every step, and thousands of list lines after "Do kraja".
const std::array<QChar, 256>& ScreenCharacters() {
    static const std::array<QChar, 256> characters = [] {
        std::array<QChar, 256> all{};
        for (std::size_t byte = 0; byte < all.size(); ++byte) all[byte] = ScreenCharacter(static_cast<unsigned char>(byte));
        return all;
    }();
    return characters;
}

}  // namespace

QString ScreenTextFromBytes(std::string_view bytes) {
    const std::size_t end = bytes.find('\0');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    const std::array<QChar, 256>& characters = ScreenCharacters();
    for (const char byte : bytes) *out++ = characters[static_cast<unsigned char>(byte)];
    return text;
}

std::string BytesFromText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) bytes.push_back(Table().FromUnicode(character.unicode()));
    return bytes;
}

QString SpokenWord(QChar shown) {
    if (shown.unicode() == kVisibleBlank) return QStringLiteral("razmak");
    const int byte = ByteOfSymbol(shown.unicode());
    switch (byte) {
    case -1: return {};
    case '\n': return QStringLiteral("novi red");
    case '\t': return QStringLiteral("tabulator");
    case '\r': return QStringLiteral("povratak");
    default: break;
    }
    if (UndefinedIndex(static_cast<unsigned char>(byte)) >= 0) return QStringLiteral("nedefinirani znak %1").arg(byte);
    return QStringLiteral("kontrolni znak %1").arg(byte);
}

namespace {

// Whether SpokenWord has words for `shown`, asked without building them.
bool IsSpokenSymbol(QChar shown) { return shown.unicode() == kVisibleBlank || ByteOfSymbol(shown.unicode()) >= 0; }

// Appends SpokenPiece(previous, shown) to `spoken`: a list line is spoken
// once per line added, so no piece is built on its own.
void AppendSpokenPiece(QString& spoken, QChar previous, QChar shown) {
    // Words are set off by a blank from the character before them, and a
    // character that follows words from them.
    const bool afterSomething = !previous.isNull();
    if (!IsSpokenSymbol(shown)) {
        if (afterSomething && IsSpokenSymbol(previous) && !shown.isSpace()) spoken.append(u' ');
        spoken.append(shown);
        return;
    }
    if (afterSomething && (IsSpokenSymbol(previous) || !previous.isSpace())) spoken.append(u' ');
    spoken.append(SpokenWord(shown));
}

}  // namespace

QString SpokenPiece(QChar previous, QChar shown) {
    QString piece;
    AppendSpokenPiece(piece, previous, shown);
    return piece;
}

QString SpokenText(const QString& shown) {
    // Most lines hold no symbol and are spoken as they are shown.
    if (std::none_of(shown.begin(), shown.end(), IsSpokenSymbol)) return shown;
    QString spoken;
    spoken.reserve(shown.size());
    QChar previous;
    for (const QChar character : shown) {
        AppendSpokenPiece(spoken, previous, character);
        previous = character;
    }
    return spoken;
}

}  // namespace toolkit
