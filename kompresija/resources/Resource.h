#pragma once
// Numbers of the program's resources: dialog templates, the icon and the
// string table. Control ids are the dialogs' own business and live with them.

namespace resource {

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_KOMPRESIJA_DIALOG = 102;
inline constexpr int IDD_LZ78K = 103;
inline constexpr int IDD_DATOTEKE = 104;
inline constexpr int IDD_LZW = 106;
inline constexpr int IDD_INIT_TABLE = 107;
inline constexpr int IDD_LZ78D = 108;
inline constexpr int IDD_LZWD = 109;
inline constexpr int IDD_LZ77K = 110;
inline constexpr int IDD_LZ77D = 111;
inline constexpr int IDR_MAINFRAME = 128;

// Command number of the About entry in the system menu.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

}  // namespace resource
