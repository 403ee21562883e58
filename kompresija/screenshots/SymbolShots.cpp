// The symbols of the displays: a text of control bytes, the five bytes that
// Windows-1250 leaves undefined and blanks, coded step by step by LZ78 (the
// fields, the dictionary and a pair whose character is a blank) and by LZ77
// (a triple whose character is a blank). The same pictures at twice the
// size come from running the renderer with QT_SCALE_FACTOR=2. The rows of
// the README's table of symbols are drawn as symbol-*.png.

#include "Screenshots.h"

#include "LZ77KDlg.h"
#include "LZ78KDlg.h"
#include "CodePage.h"
#include "SymbolPainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// LZ78 codes "a", "b", " " and then "a " into the pair (1, blank); the part
// still to code then starts with a blank, and the text ends with one.
const std::string kSymbolText = std::string("ab a  c\x01", 8) + "\x1b\x7f\x81\x83\x88\x90\x98\t\n\r" +
                                std::string("\x02\x03\x04\x1f", 4) + " a\x01" + "b ";

// The characters of `shown` as a field draws them, a few pixels apart, in
// rows of at most `perRow`.
void SaveSymbols(const QString& shown, std::size_t perRow, const std::string& name) {
    const QFont font = QApplication::font();
    const toolkit::SymbolPainter& symbols = toolkit::SymbolPainter::For(font);
    const QFontMetrics metrics(font);
    constexpr int kGap = 4;
    std::vector<QString> rows;
    for (qsizetype start = 0; start < shown.size(); start += static_cast<qsizetype>(perRow)) {
        rows.push_back(shown.mid(start, static_cast<qsizetype>(perRow)));
    }
    int width = 0;
    for (const QString& row : rows) width = std::max(width, symbols.Width(row) + kGap * static_cast<int>(row.size() + 1));
    const int rowHeight = metrics.height() + kGap;
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(width, rowHeight * static_cast<int>(rows.size()) + kGap) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QPalette colours = QApplication::palette();
    image.fill(colours.color(QPalette::Base));
    QPainter painter(&image);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int left = kGap;
        const int baseline = kGap + rowHeight * static_cast<int>(row) + metrics.ascent();
        for (const QChar symbol : rows[row]) {
            left += symbols.DrawCharacter(painter, left, baseline, symbol, colours.color(QPalette::Text),
                                          colours.color(QPalette::Base)) + kGap;
        }
    }
    painter.end();
    screenshots::SaveImage(image, name);
}

void SaveTableOfSymbols() {
    using toolkit::ScreenTextFromBytes;
    SaveSymbols(ScreenTextFromBytes("\n"), 1, "symbol-line-feed");
    SaveSymbols(ScreenTextFromBytes("\t"), 1, "symbol-tab");
    SaveSymbols(ScreenTextFromBytes("\r"), 1, "symbol-carriage-return");
    std::string controls;
    for (int byte = 1; byte < 32; ++byte) {
        if (byte != '\n' && byte != '\t' && byte != '\r') controls.push_back(static_cast<char>(byte));
    }
    controls.push_back('\x7F');
    SaveSymbols(ScreenTextFromBytes(controls), 10, "symbol-controls");
    SaveSymbols(ScreenTextFromBytes("\x81\x83\x88\x90\x98"), 5, "symbol-undefined");
    // No byte's own symbol: a display puts it where a blank must be counted.
    SaveSymbols(QString(QChar(toolkit::kVisibleBlank)), 1, "symbol-blank");
}

const bool registered = screenshots::Register("symbols", [] {
    SaveTableOfSymbols();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("razivuvudu-symbol-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    guitest::MessageBoxRecorder boxes;
    {
        CLZ78KDlg dialog;
        dialog.PrepareFiles(folder.string() + "/", false, false);
        dialog.m_strInput = kSymbolText;
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78K, [](toolkit::Dialog& running) {
            for (int press = 0; press < 4; ++press) guitest::Click(running, CLZ78KDlg::IDC_KORAK);
            screenshots::Snap(running, "symbols-lz78-blank-pair");
            for (int press = 0; press < 10; ++press) guitest::Click(running, CLZ78KDlg::IDC_KORAK);
            screenshots::Snap(running, "symbols-lz78-dictionary");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    {
        std::ofstream(folder / "simboli.txt", std::ios::binary) << kSymbolText;
        CLZ77KDlg dialog;
        dialog.m_strInFile = "simboli.txt";
        dialog.m_strInFolder = folder.string() + "/";
        dialog.m_nWindowSize = fileformat::kLZ77DefaultWindowSize;
        dialog.m_nBufferSize = fileformat::kLZ77DefaultBufferSize;
        if (dialog.PrepareFiles(false, false, folder.string() + "/")) {
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZ77K, [](toolkit::Dialog& running) {
                for (int press = 0; press < 4; ++press) guitest::Click(running, CLZ77KDlg::IDC_KORAK);
                screenshots::Snap(running, "symbols-lz77-blank-triple");
                running.EndDialog(toolkit::IDCANCEL);
            });
            dialog.DoModal();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
});

}  // namespace
