// Turns the program's icon into C++ arrays of ready pixels at the sizes a
// window's icon is shown in, so that the program does not decode a PNG
// before its first window appears. Run by the build:
//   razivuvudu_raw_icon razivuvudu.png IconPixels.cpp

#include <QImage>

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> <output.cpp>\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Made by razivuvudu_raw_icon from razivuvudu.png; do not edit.\n"
           "#include \"IconPixels.h\"\n\nnamespace resource {\n\n";
    const int sizes[] = {16, 24, 32, 48, 64};
    for (const int side : sizes) {
        const QImage scaled = icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << "static const unsigned int kIcon" << side << "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const unsigned int*>(scaled.constScanLine(y));
            for (int x = 0; x < side; ++x) out << (x % 8 == 0 ? "\n    " : " ") << "0x" << std::hex << line[x] << "u,";
        }
        out << std::dec << "\n};\n\n";
    }
    out << "const IconPixels kWindowIcons[] = {";
    for (const int side : sizes) out << "\n    {" << side << ", kIcon" << side << "},";
    out << "\n};\nconst int kWindowIconCount = " << std::size(sizes) << ";\n\n}  // namespace resource\n";
    return out ? 0 : 1;
}
