#!/usr/bin/env python3
"""Writes bomb-shaped seeds for the decode targets' corpora.

  make_bomb_seeds.py RECORDS FOLDER

Under FOLDER/<target>/ it writes, for lz77_decode, lz78_decode, lzw_decode
and zix_decode, files whose text grows fastest: RECORDS LZ78 records that
each extend the newest entry and RECORDS LZW codes that each name the entry
they create (texts of RECORDS * (RECORDS + 1) / 2 bytes), and RECORDS / 8
LZ77 copies of the longest length (32767) from offset 1 (32 KiB a record,
so that a run on them stays as quick as on the others). The small ones (64 records) are
kept in fuzz/corpus/; scripts/fuzz.sh makes large ones for its runs.
"""
import os
import struct
import sys


def lz77(records):
    body = [struct.pack("<hhcB", 0, 0, b"a", 0xCC)]
    body += [struct.pack("<hhcB", 1, 32767, b"a", 0xCC)] * (records - 1)
    return b"LZ77" + b"".join(body)


def lz78(records):
    return b"LZ78" + b"".join(struct.pack("<icBBB", k, b"a", 0xCC, 0xCC, 0xCC) for k in range(records))


def lzw(records):
    return b"LZW " + b"".join(struct.pack("<i", 97 if k == 0 else 255 + k) for k in range(records))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    records = int(sys.argv[1])
    folder = sys.argv[2]
    files = {"lz77": lz77(max(records // 8, 2)), "lz78": lz78(records), "lzw": lzw(records)}
    for method, data in files.items():
        for target in (method + "_decode", "zix_decode"):
            os.makedirs(os.path.join(folder, target), exist_ok=True)
            name = "%s-bomb-%d.zix" % (method, (len(data) - 4) // {"lz77": 6, "lz78": 8, "lzw": 4}[method])
            with open(os.path.join(folder, target, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
