#pragma once
// Numbers of the program's resources, in one place: dialog templates, the
// icon, the string table, and the control ids of every template. A control
// id is named IDC_<template>_<control>; the dialog classes give the ids of
// their own template short aliases (CLZ78KDlg::IDC_KORAK is
// IDC_LZ78K_KORAK). The buttons numbered 1 and 2 ("OK", "Cancel") are the
// dialog layer's IDOK and IDCANCEL.

namespace resource {

// Templates, the icon and the string table.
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
inline constexpr int IDD_USPOREDBA_NIZ = 112;
inline constexpr int IDD_SHANNON_FANO = 113;
inline constexpr int IDR_MAINFRAME = 128;

// Command number of the About entry in the system menu.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The main dialog (IDD_KOMPRESIJA_DIALOG).
inline constexpr int IDC_KOMPRESIJA_DEKOMPRESIJA = 3;
inline constexpr int IDC_KOMPRESIJA_METODA = 1000;
inline constexpr int IDC_KOMPRESIJA_ULAZNA_STRUJA = 1001;
inline constexpr int IDC_KOMPRESIJA_LZ77 = 1002;
inline constexpr int IDC_KOMPRESIJA_ISPIS_U_TEKST = 1003;
inline constexpr int IDC_KOMPRESIJA_LZ78 = 1004;
inline constexpr int IDC_KOMPRESIJA_LZW = 1005;
inline constexpr int IDC_KOMPRESIJA_EDITBOX = 1006;
inline constexpr int IDC_KOMPRESIJA_ULAZNA_DATOTEKA = 1007;
inline constexpr int IDC_KOMPRESIJA_RAZIVUVUDU = 1008;
inline constexpr int IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE = 1009;
inline constexpr int IDC_KOMPRESIJA_USPOREDI = 1200;
inline constexpr int IDC_KOMPRESIJA_SHANNON_FANO = 1201;

// The input dialog (IDD_DATOTEKE).
inline constexpr int IDC_DATOTEKE_NADJI_DATOTEKU = 3;
inline constexpr int IDC_DATOTEKE_NADJI_DIREKTORIJ = 4;
inline constexpr int IDC_DATOTEKE_ULAZNA_DATOTEKA = 1010;
inline constexpr int IDC_DATOTEKE_IZLAZNI_DIREKTORIJ = 1011;
inline constexpr int IDC_DATOTEKE_VELICINA_BUFFERA = 1020;
inline constexpr int IDC_DATOTEKE_VELICINA_PRETHODNOG = 1021;

// LZ78 compression (IDD_LZ78K).
inline constexpr int IDC_LZ78K_OBRISI_TABLICU = 3;
inline constexpr int IDC_LZ78K_INPUT = 1010;
inline constexpr int IDC_LZ78K_REMAINING = 1011;
inline constexpr int IDC_LZ78K_DICTIONARY = 1012;
inline constexpr int IDC_LZ78K_RIJECNIK = 1013;
inline constexpr int IDC_LZ78K_OUTPUT = 1015;
inline constexpr int IDC_LZ78K_KORAK = 1016;
inline constexpr int IDC_LZ78K_KORAK_NATRAG = 1110;
inline constexpr int IDC_LZ78K_DO_KRAJA = 1111;
inline constexpr int IDC_LZ78K_TROSAK = 1112;
inline constexpr int IDC_LZ78K_TROSAK_LABEL = 1113;
inline constexpr int IDC_LZ78K_OBJASNI = 1114;

// LZW compression (IDD_LZW) and its initial table (IDD_INIT_TABLE).
inline constexpr int IDC_LZW_OBRISI_TABLICU = 3;
inline constexpr int IDC_LZW_INICIJALNA_TABLICA = 4;
inline constexpr int IDC_LZW_DICTIONARY = 1026;
inline constexpr int IDC_LZW_INPUT = 1027;
inline constexpr int IDC_LZW_REMAINING = 1028;
inline constexpr int IDC_LZW_OUTPUT = 1029;
inline constexpr int IDC_LZW_KORAK = 1030;
inline constexpr int IDC_LZW_KORAK_NATRAG = 1120;
inline constexpr int IDC_LZW_DO_KRAJA = 1121;
inline constexpr int IDC_LZW_TROSAK = 1122;
inline constexpr int IDC_LZW_TROSAK_LABEL = 1123;
inline constexpr int IDC_LZW_OBJASNI = 1124;
inline constexpr int IDC_INIT_TABLE_PREGLEDAJ = 2;  // also what Escape and the close box send
inline constexpr int IDC_INIT_TABLE_TABLE = 1025;

// LZ78 decompression (IDD_LZ78D).
inline constexpr int IDC_LZ78D_DICTIONARY = 1031;
inline constexpr int IDC_LZ78D_INPUT_LABEL = 1032;
inline constexpr int IDC_LZ78D_PAIR = 1033;
inline constexpr int IDC_LZ78D_KORAK = 1034;
inline constexpr int IDC_LZ78D_GENERATED = 1035;
inline constexpr int IDC_LZ78D_KORAK_NATRAG = 1154;
inline constexpr int IDC_LZ78D_DO_KRAJA = 1155;
inline constexpr int IDC_LZ78D_TROSAK = 1156;
inline constexpr int IDC_LZ78D_TROSAK_LABEL = 1157;
inline constexpr int IDC_LZ78D_OBJASNI = 1171;

// LZW decompression (IDD_LZWD).
inline constexpr int IDC_LZWD_CANCEL_BUTTON = 3;
inline constexpr int IDC_LZWD_INPUT_LABEL = 1032;
inline constexpr int IDC_LZWD_KORAK = 1036;
inline constexpr int IDC_LZWD_CODE = 1038;
inline constexpr int IDC_LZWD_TABLE = 1039;
inline constexpr int IDC_LZWD_GENERATED = 1040;
inline constexpr int IDC_LZWD_KORAK_NATRAG = 1158;
inline constexpr int IDC_LZWD_DO_KRAJA = 1159;
inline constexpr int IDC_LZWD_TROSAK = 1160;
inline constexpr int IDC_LZWD_TROSAK_LABEL = 1161;
inline constexpr int IDC_LZWD_OBJASNI = 1172;

// LZ77 compression (IDD_LZ77K).
inline constexpr int IDC_LZ77K_CODED = 1011;
inline constexpr int IDC_LZ77K_LOOKAHEAD = 1013;
inline constexpr int IDC_LZ77K_OUTPUT = 1015;
inline constexpr int IDC_LZ77K_INPUT = 1042;
inline constexpr int IDC_LZ77K_KORAK = 1043;
inline constexpr int IDC_LZ77K_KORAK_NATRAG = 1100;
inline constexpr int IDC_LZ77K_DO_KRAJA = 1101;
inline constexpr int IDC_LZ77K_TROSAK = 1102;
inline constexpr int IDC_LZ77K_TROSAK_LABEL = 1103;
inline constexpr int IDC_LZ77K_OBJASNI = 1104;

// LZ77 decompression (IDD_LZ77D).
inline constexpr int IDC_LZ77D_TRIPLE = 1044;
inline constexpr int IDC_LZ77D_GENERATED = 1045;
inline constexpr int IDC_LZ77D_KORAK = 1046;
inline constexpr int IDC_LZ77D_KORAK_NATRAG = 1150;
inline constexpr int IDC_LZ77D_DO_KRAJA = 1151;
inline constexpr int IDC_LZ77D_TROSAK = 1152;
inline constexpr int IDC_LZ77D_TROSAK_LABEL = 1153;
inline constexpr int IDC_LZ77D_OBJASNI = 1170;

// The exercise ("Vjezba") of every step dialog: the check box, the answer
// field, "Provjeri", "Pokazi", the result and score lines; the compression
// dialogs of a typed text also "Novi zadatak" and the task's number.
inline constexpr int IDC_LZ77K_VJEZBA = 1300;
inline constexpr int IDC_LZ77K_ODGOVOR = 1301;
inline constexpr int IDC_LZ77K_PROVJERI = 1302;
inline constexpr int IDC_LZ77K_POKAZI = 1303;
inline constexpr int IDC_LZ77K_REZULTAT = 1304;
inline constexpr int IDC_LZ77K_BODOVI = 1305;
inline constexpr int IDC_LZ78K_VJEZBA = 1310;
inline constexpr int IDC_LZ78K_ODGOVOR = 1311;
inline constexpr int IDC_LZ78K_PROVJERI = 1312;
inline constexpr int IDC_LZ78K_POKAZI = 1313;
inline constexpr int IDC_LZ78K_REZULTAT = 1314;
inline constexpr int IDC_LZ78K_BODOVI = 1315;
inline constexpr int IDC_LZ78K_NOVI_ZADATAK = 1316;
inline constexpr int IDC_LZ78K_ZADATAK = 1317;
inline constexpr int IDC_LZW_VJEZBA = 1320;
inline constexpr int IDC_LZW_ODGOVOR = 1321;
inline constexpr int IDC_LZW_PROVJERI = 1322;
inline constexpr int IDC_LZW_POKAZI = 1323;
inline constexpr int IDC_LZW_REZULTAT = 1324;
inline constexpr int IDC_LZW_BODOVI = 1325;
inline constexpr int IDC_LZW_NOVI_ZADATAK = 1326;
inline constexpr int IDC_LZW_ZADATAK = 1327;
inline constexpr int IDC_LZ77D_VJEZBA = 1330;
inline constexpr int IDC_LZ77D_ODGOVOR = 1331;
inline constexpr int IDC_LZ77D_PROVJERI = 1332;
inline constexpr int IDC_LZ77D_POKAZI = 1333;
inline constexpr int IDC_LZ77D_REZULTAT = 1334;
inline constexpr int IDC_LZ77D_BODOVI = 1335;
inline constexpr int IDC_LZ78D_VJEZBA = 1340;
inline constexpr int IDC_LZ78D_ODGOVOR = 1341;
inline constexpr int IDC_LZ78D_PROVJERI = 1342;
inline constexpr int IDC_LZ78D_POKAZI = 1343;
inline constexpr int IDC_LZ78D_REZULTAT = 1344;
inline constexpr int IDC_LZ78D_BODOVI = 1345;
inline constexpr int IDC_LZWD_VJEZBA = 1350;
inline constexpr int IDC_LZWD_ODGOVOR = 1351;
inline constexpr int IDC_LZWD_PROVJERI = 1352;
inline constexpr int IDC_LZWD_POKAZI = 1353;
inline constexpr int IDC_LZWD_REZULTAT = 1354;
inline constexpr int IDC_LZWD_BODOVI = 1355;

// The text typed for a comparison (IDD_USPOREDBA_NIZ).
inline constexpr int IDC_USPOREDBA_NIZ_TEKST = 1210;

// Shannon-Fano and Huffman step by step (IDD_SHANNON_FANO): the text, then
// each side's table, tree, step, buttons and cost, the difference, and the
// exercise (Vjezba).
inline constexpr int IDC_SF_NIZ = 1300;
inline constexpr int IDC_SF_SF_TABLICA = 1310;
inline constexpr int IDC_SF_SF_STABLO = 1311;
inline constexpr int IDC_SF_SF_OPIS = 1312;
inline constexpr int IDC_SF_SF_KORAK = 1313;
inline constexpr int IDC_SF_SF_KORAK_NATRAG = 1314;
inline constexpr int IDC_SF_SF_DO_KRAJA = 1315;
inline constexpr int IDC_SF_SF_TROSAK = 1316;
inline constexpr int IDC_SF_HUFFMAN_TABLICA = 1320;
inline constexpr int IDC_SF_HUFFMAN_STABLO = 1321;
inline constexpr int IDC_SF_HUFFMAN_OPIS = 1322;
inline constexpr int IDC_SF_HUFFMAN_KORAK = 1323;
inline constexpr int IDC_SF_HUFFMAN_KORAK_NATRAG = 1324;
inline constexpr int IDC_SF_HUFFMAN_DO_KRAJA = 1325;
inline constexpr int IDC_SF_HUFFMAN_TROSAK = 1326;
inline constexpr int IDC_SF_RAZLIKA = 1330;
inline constexpr int IDC_SF_VJEZBA = 1340;
inline constexpr int IDC_SF_ODGOVOR = 1341;
inline constexpr int IDC_SF_PROVJERI = 1342;
inline constexpr int IDC_SF_POKAZI = 1343;
inline constexpr int IDC_SF_REZULTAT = 1344;
inline constexpr int IDC_SF_BODOVI = 1345;

// The comparison window "Usporedba", a Qt window of its own beside the
// templates: its controls carry these ids as the templates' controls do.
inline constexpr int IDC_USPOREDBA_GRAF = 1220;
inline constexpr int IDC_USPOREDBA_TABLICA = 1221;
inline constexpr int IDC_USPOREDBA_SPREMI_PNG = 1222;
inline constexpr int IDC_USPOREDBA_SPREMI_CSV = 1223;
inline constexpr int IDC_USPOREDBA_ZATVORI = 1224;
inline constexpr int IDC_USPOREDBA_NAPOMENA = 1225;

}  // namespace resource
