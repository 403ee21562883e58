#!/usr/bin/env python3
"""Writes english.txt: about 100 KB of English-like prose for bench_ulvent.

Words are drawn from a fixed vocabulary with Zipf-like weights and put into
sentences, paragraphs and lines of at most 72 columns, so that the text has
the letter, blank and line statistics of ordinary English prose. The seed is
fixed, so the file is the same on every run.
"""
import random
import textwrap

VOCABULARY = """
the of and to a in is it that was he for on are as with his they at be this
from have or by one had not but what all were when we there can an your which
their said if do will each about how up out them then she many some so these
would other into has more her two like him see time could no make than first
been its who now people my made over did down only way find use may water long
little very after words called just where most know get through back much go
good new write our me man too any day same right look think also around another
came come work three word must because does part even place well such here take
why things help put years different away again off went old number great tell
men say small every found still between name should home big give air line set
own under read last never us left end along while might next sound below saw
something thought both few those always looked show large often together asked
house world going want school important until form food keep children feet land
side without boy once animals life enough took sometimes four head above kind
began almost live page got earth need far hand high year mother light parts
country father let night following picture being study second eyes soon times
story boys since white days ever paper hard near sentence better best across
during today others however sure means knew try told young miles sun ways thing
whole hear example heard several change answer room sea against top turned
learn point city play toward five using himself usually money seen car morning
river voice letter student teacher code symbol group groups probability split
bits bit byte bytes file files table count counts compress compression shorter
longer frequent rare message text signal channel source entropy measure rate
""".split()

PUNCTUATION = [".", ".", ".", ".", "?", "!"]


def sentence(rng, weights):
    length = rng.randint(5, 18)
    words = rng.choices(VOCABULARY, weights=weights, k=length)
    for i in range(2, length - 1):
        if rng.random() < 0.06:
            words[i] += ","
    words[0] = words[0].capitalize()
    return " ".join(words) + rng.choice(PUNCTUATION)


def main():
    rng = random.Random(1948)
    weights = [1.0 / (rank + 2) for rank in range(len(VOCABULARY))]
    paragraphs = []
    size = 0
    while size < 100_000:
        body = " ".join(sentence(rng, weights) for _ in range(rng.randint(3, 8)))
        paragraph = textwrap.fill(body, width=72)
        paragraphs.append(paragraph)
        size += len(paragraph) + 2
    with open("english.txt", "w", encoding="ascii", newline="\n") as out:
        out.write("\n\n".join(paragraphs) + "\n")


if __name__ == "__main__":
    main()
