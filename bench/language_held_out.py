#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the held-out text of the language benchmarks: for each language and genre, one
file LANG-GENRE.txt of the text's words (letters-only, upper case, as the program counts
them) separated by single blanks, so that a benchmark has both the letter stream and the
true word boundaries. The genres are those no table holds (data/corpora.py lists them):
fiction, tutorials, FAQ and guidance, licences; a genre a language lacks is left out.

Only the language's own prose is kept: a line (a paragraph of the HTML sources) counts when
most of its words are in the language's spelling dictionary (wamerican, wngerman, wfrench,
wspanish), which drops the commands, file names and untranslated English passages that the
translated manuals quote; lines the game repeats across its campaigns are kept once.

Needs the packages of data/README.md ("Held-out text"). Usage:
    /usr/bin/python3 bench/language_held_out.py DIR
then bench_language_model_bench --held-out DIR (see bench/RESULTS.md).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
import corpora  # noqa: E402


DICTIONARIES = {"en": "american-english", "de": "ngerman", "fr": "french", "es": "spanish"}
OWN_WORDS = 0.7


def dictionary(lang):
    with open("/usr/share/dict/" + DICTIONARIES[lang], encoding="utf-8", errors="replace") as f:
        return {w for line in f for w in corpora.words(line, lang)}


def prose_words(text, known, lang):
    words, seen = [], set()
    for line in text.split("\n"):
        line_words = corpora.words(line, lang)
        if len(line_words) < 4 or line in seen:
            continue
        seen.add(line)
        if sum(w in known for w in line_words) >= OWN_WORDS * len(line_words):
            words.extend(line_words)
    return words


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for lang in corpora.LANGUAGES:
        known = dictionary(lang)
        for genre, reader in corpora.HELD_OUT_SOURCES:
            words = prose_words(reader(lang), known, lang)
            if len(words) < 1000:
                continue
            with open(os.path.join(out, "%s-%s.txt" % (lang, genre)), "w", encoding="ascii") as f:
                f.write(" ".join(words) + "\n")
            print("%s %s: %d words" % (lang, genre, len(words)))


if __name__ == "__main__":
    main()
