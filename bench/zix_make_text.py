#!/usr/bin/env python3
"""Writes the benchmark inputs of bench_zix: English-like prose and random bytes.

  zix_make_text.py text SIZE PATH     English-like prose of SIZE bytes
  zix_make_text.py random SIZE PATH   SIZE random bytes

The prose is made exactly as bench/data/make_english_text.py makes its 100 KB
text (same vocabulary, weights, sentences and 72-column paragraphs), only
longer, and cut to SIZE bytes. Both seeds are fixed, so the files are the
same on every run.
"""
import os
import random
import sys
import textwrap

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "data"))
from make_english_text import VOCABULARY, sentence  # noqa: E402


def english(size):
    rng = random.Random(1948)
    weights = [1.0 / (rank + 2) for rank in range(len(VOCABULARY))]
    paragraphs = []
    total = 0
    while total < size:
        body = " ".join(sentence(rng, weights) for _ in range(rng.randint(3, 8)))
        paragraph = textwrap.fill(body, width=72)
        paragraphs.append(paragraph)
        total += len(paragraph) + 2
    return ("\n\n".join(paragraphs) + "\n").encode("ascii")[:size]


def random_bytes(size):
    return random.Random(20240101).randbytes(size)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("text", "random"):
        sys.stderr.write(__doc__)
        return 2
    size = int(sys.argv[2])
    data = english(size) if sys.argv[1] == "text" else random_bytes(size)
    with open(sys.argv[3], "wb") as out:
        out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
