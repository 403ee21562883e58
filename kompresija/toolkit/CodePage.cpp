#include "CodePage.h"

#include <iconv.h>

#include <array>
#include <unordered_map>

namespace toolkit {
namespace {

// Control pictures: U+2400 + byte, except that line feed takes U+2424
// SYMBOL FOR NEWLINE (it reads better than the letters LF) and delete U+2421.
constexpr char16_t kFirstPicture = u'\u2400';
constexpr char16_t kLineFeedPicture = u'\u2424';
constexpr char16_t kDeletePicture = u'\u2421';

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The control byte that a control picture stands for, or -1.
int ControlOfPicture(char16_t unit) {
    if (unit == kLineFeedPicture) return '\n';
    if (unit == kDeletePicture) return 0x7F;
    if (unit > kFirstPicture && unit < kFirstPicture + 0x20 && unit != kFirstPicture + '\n') return unit - kFirstPicture;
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
        if (const int control = ControlOfPicture(unit); control >= 0) return static_cast<char>(control);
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
    if (!IsControlByte(byte)) return QChar(Table().ToUnicode(byte));
    if (byte == '\n') return QChar(kLineFeedPicture);
    if (byte == 0x7F) return QChar(kDeletePicture);
    return QChar(static_cast<char16_t>(kFirstPicture + byte));
}

QString ScreenTextFromBytes(std::string_view bytes) {
    const std::size_t end = bytes.find('\0');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = ScreenCharacter(static_cast<unsigned char>(byte));
    return text;
}

std::string BytesFromText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) bytes.push_back(Table().FromUnicode(character.unicode()));
    return bytes;
}

}  // namespace toolkit
