#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the reference statistics of each language from texts that Debian packages ship.

The letters are counted by the program's own rules: only "A" to "Z" and "a" to "z" are
letters, folded to upper case; every other character (accented letters included) is
dropped, so the statistics describe exactly the letter streams the ciphers produce.

Every language is built from the same sources (corpora.TABLE_SOURCES) and each source
gives every language the same number of letters, so the tables differ by language and not
by genre. One block in ten of every source is kept out of the counts and used only to
measure how the language's own text scores against its tables (the calibration that puts
every language on one scale).

Output: src/core/language/language_tables.cpp, one entry per language with
  - the letter frequencies (proportions, six decimals) and the index of coincidence,
  - bigram, trigram and quadgram log10 probabilities, each smoothed towards the next
    shorter n-gram (so an n-gram the corpus never showed is as likely as its parts make
    it), quantised to 90 levels and written as one printable character per n-gram
    (level = character - 35, "?" and backslash skipped), with the floor (the level-0 value)
    and the step between levels,
  - the calibration: the mean quadgram log10 probability of held-back text and its spread
    over windows of several lengths,
  - the commonest words with their log10 frequencies, front-coded (see language_table_data.h).

The recipe (data/README.md) names the packages and their licences. Run from the top of
the repository: python3 data/make_language_tables.py
"""

import collections
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpora  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "src", "core", "language", "language_tables.cpp")

NAMES = {"en": "English", "de": "German", "fr": "French", "es": "Spanish"}
LEVELS = 90          # printable characters 35..126 without "?" and the backslash
# The levels span this many powers of ten below the commonest n-gram; rarer ones sit at the
# floor. A floor this close keeps an n-gram the language never writes costly, which the
# solvers' searches need to leave texts that only look like the language (on held-out
# English fiction a range of 12 solved 31 of 40 substitutions of 200 letters, 5 solves 39).
LEVEL_RANGE = 5.0
FIRST_CHAR = 35
BLOCK_WORDS = 200    # blocks of this many words are assigned to the counts or the calibration
CALIBRATION_EVERY = 10
CALIBRATION_LENGTHS = [25, 50, 100, 200, 400, 800, 1600]
WORD_LEVELS = 28     # word frequency levels, characters "#" to ">"
WORD_STEP = 0.25     # log10 between word levels
MAX_WORDS = 100000
MAX_WORD_LENGTH = 24
# The words of one letter each language really has (French elides "l'", "d'", "j'"...); a
# lone letter of technical text ("-h", "x86") is no word of the prose to be split.
ONE_LETTER_WORDS = {"en": "AI", "de": "", "fr": "ACDJLMNSTY", "es": "AEOUY"}


def split_blocks(words):
    counted, calibration = [], []
    for b in range(0, len(words), BLOCK_WORDS):
        block = words[b:b + BLOCK_WORDS]
        (calibration if (b // BLOCK_WORDS) % CALIBRATION_EVERY == CALIBRATION_EVERY - 1
         else counted).append(block)
    return counted, calibration


def take_evenly(blocks, letters):
    """Blocks spread over the whole source adding up to about `letters` letters."""
    total = sum(len("".join(b)) for b in blocks)
    if total <= letters:
        return blocks
    out, taken, seen = [], 0, 0
    for b in blocks:
        seen += len("".join(b))
        if taken < letters * seen / total:
            out.append(b)
            taken += len("".join(b))
    return out


def to_indices(words):
    return np.frombuffer("".join(words).encode("ascii"), dtype=np.uint8).astype(np.int64) - 65


def ngram_counts(x, n):
    code = np.zeros(len(x) - n + 1, dtype=np.int64)
    for k in range(n):
        code = code * 26 + x[k:len(x) - n + 1 + k]
    return np.bincount(code, minlength=26 ** n).astype(np.float64)


def smoothed_probabilities(x):
    """P(n-gram) for n = 1..4, each order interpolated with the one below it (a Dirichlet
    prior of the strength of the distinct n-grams seen, as Witten and Bell weigh novelty):
    p(abcd) = (c(abcd) + K p(abc) p(bcd) / p(bc)) / (N + K)."""
    p1 = (ngram_counts(x, 1) + 0.5) / (len(x) + 13)
    probs = [p1]
    for n in (2, 3, 4):
        c = ngram_counts(x, n)
        lower = probs[-1]
        head = np.repeat(lower, 26)                  # p(abc) for abcd
        tail = np.tile(lower, 26)                    # p(bcd)
        if n == 2:
            middle = np.ones_like(c)
        else:
            middle = np.tile(np.repeat(probs[-2], 26), 26)  # p(bc)
        prior = head * tail / middle
        prior /= prior.sum()
        k = float(np.count_nonzero(c))
        probs.append((c + k * prior) / (c.sum() + k))
    return probs


def quantise(p):
    logs = np.log10(p)
    top = logs.max()
    floor = max(logs.min(), top - LEVEL_RANGE)
    step = (top - floor) / (LEVELS - 1)
    levels = np.clip(np.rint((logs - floor) / step), 0, LEVELS - 1).astype(np.int64)
    codes = FIRST_CHAR + levels
    codes += codes >= 63   # "??" would start a trigraph in older compilers
    codes += codes >= 92   # the backslash would need escaping
    return floor, step, levels, bytes(codes.astype(np.uint8)).decode("ascii")


def calibration(table_logs, words):
    """Mean and spread of the mean quadgram log10 probability of windows of held-back text,
    scored with the quantised table as the program scores them."""
    x = to_indices(words)
    code = ((x[:-3] * 26 + x[1:-2]) * 26 + x[2:-1]) * 26 + x[3:]
    scores = table_logs[code]
    cumulative = np.concatenate([[0.0], np.cumsum(scores)])
    mean = float(scores.mean())
    spreads = []
    for length in CALIBRATION_LENGTHS:
        quads = length - 3
        starts = np.arange(0, len(scores) - quads, max(1, length // 4))
        means = (cumulative[starts + quads] - cumulative[starts]) / quads
        spreads.append(float(means.std()))
    return mean, spreads


def word_table(lang, words, dictionary):
    """The commonest words, alphabetical and front-coded: each entry is a lower-case letter
    (a + the letters shared with the entry before), a level character ("#" + level), then
    the rest of the word in capitals. Level 0 is the commonest; each level is WORD_STEP
    log10 less likely."""
    counts = collections.Counter(w for w in words if len(w) <= MAX_WORD_LENGTH)
    total = sum(counts.values())

    def real(w, c):
        # A word the corpus shows once, and any word of three letters or fewer, is kept
        # only when the language's word list knows it: that drops the misspellings,
        # identifiers and abbreviations of technical text.
        if len(w) == 1:
            return w in ONE_LETTER_WORDS[lang]
        return w in dictionary or (c >= 2 and len(w) > 3)
    kept = [(w, c) for w, c in counts.items() if real(w, c)]
    kept.sort(key=lambda wc: -wc[1])
    kept = kept[:MAX_WORDS]
    top = math.log10(kept[0][1] / total)
    entries = []
    for w, c in kept:
        level = min(WORD_LEVELS - 1, round((top - math.log10(c / total)) / WORD_STEP))
        entries.append((w, level))
    # Words of the word list the corpus never showed, as if seen half a time: shorter words
    # first (they are the commoner), up to the table's size.
    seen = set(counts)
    unseen = sorted((w for w in dictionary if w not in seen and 1 < len(w) <= 14),
                    key=lambda w: (len(w), w))
    unseen_level = min(WORD_LEVELS - 1, round((top - math.log10(0.5 / total)) / WORD_STEP))
    entries.extend((w, unseen_level) for w in unseen[:max(0, MAX_WORDS - len(entries))])
    entries.sort()
    out, previous = [], ""
    for w, level in entries:
        shared = 0
        while shared < min(len(w), len(previous), 25) and w[shared] == previous[shared]:
            shared += 1
        out.append(chr(97 + shared) + chr(35 + level) + w[shared:])
        previous = w
    return top, len(entries), "".join(out)


def dictionary_words(lang):
    path = {"en": "american-english", "de": "ngerman", "fr": "french", "es": "spanish"}[lang]
    with open("/usr/share/dict/" + path, encoding="utf-8", errors="replace") as f:
        return {w for line in f for w in corpora.words(line, lang)}


def cpp_string(s, width=100):
    # No table character needs escaping: the n-gram levels skip the quote and the
    # backslash, and the word table uses letters and "#" to ">" only.
    assert '"' not in s and "\\" not in s
    return "\n".join('        "' + s[i:i + width] + '"' for i in range(0, len(s), width))


def collect():
    """Each language's counted words and calibration words, every source capped to the
    letters its smallest language has."""
    per_source = []
    weights = {name: weight for name, _, _, weight in corpora.TABLE_SOURCES}
    for name, _, reader, _ in corpora.TABLE_SOURCES:
        split = {lang: split_blocks(corpora.words(reader(lang), lang))
                 for lang in corpora.LANGUAGES}
        cap = min(sum(len("".join(b)) for b in split[lang][0]) for lang in corpora.LANGUAGES)
        per_source.append((name, weights[name], cap, split))
    out = {}
    for lang in corpora.LANGUAGES:
        counted, held = [], []
        for name, weight, cap, split in per_source:
            blocks = take_evenly(split[lang][0], cap)
            for _ in range(weight):
                counted.extend(w for b in blocks for w in b)
            held.extend(w for b in take_evenly(split[lang][1], cap // (CALIBRATION_EVERY - 1))
                        for w in b)
            print("%s %s: %d letters" % (lang, name, sum(len("".join(b)) for b in blocks)),
                  file=sys.stderr)
        out[lang] = (counted, held)
    return out


def main():
    # --calibration DIR also writes the held-back words of each language (DIR/LANG-calibration.txt)
    # for tuning the word breaks on text the tables were not counted from.
    calibration_dir = sys.argv[sys.argv.index("--calibration") + 1] \
        if "--calibration" in sys.argv else None
    parts = ["// SPDX-License-Identifier: GPL-3.0-or-later",
             "// Generated by data/make_language_tables.py from the corpora its recipe names;",
             "// do not edit by hand.",
             "// clang-format off",
             '#include "core/language/language_table_data.h"',
             "",
             "namespace ciphendo::language {",
             "",
             "namespace {"]
    names = []
    for lang, (counted, held) in collect().items():
        name = NAMES[lang]
        if calibration_dir:
            os.makedirs(calibration_dir, exist_ok=True)
            with open(os.path.join(calibration_dir, lang + "-calibration.txt"), "w") as f:
                f.write(" ".join(held) + "\n")
        x = to_indices(counted)
        n = len(x)
        ones = np.bincount(x, minlength=26).astype(np.float64)
        ioc = float((ones * (ones - 1)).sum() / (n * (n - 1)))
        freqs = ", ".join("%.6f" % (c / n) for c in ones)
        tables = []
        ident = "k" + name
        probs = smoothed_probabilities(x)
        quad_logs = None
        for k, gram in ((2, "Bigrams"), (3, "Trigrams"), (4, "Quadgrams")):
            floor, step, levels, chars = quantise(probs[k - 1])
            if k == 4:
                quad_logs = floor + step * levels
            array = ident + gram
            parts.append("constexpr char %s[] =\n%s;" % (array, cpp_string(chars)))
            tables.append("        {%.6f, %.8f, {%s, sizeof %s - 1}}," % (floor, step, array, array))
        mean, spreads = calibration(quad_logs, held)
        top, count, words = word_table(lang, counted, dictionary_words(lang))
        parts.append("constexpr char %sWords[] =\n%s;" % (ident, cpp_string(words)))
        print("%s: %d letters, index of coincidence %.4f, calibration mean %.4f, spreads %s, "
              "%d words" % (name, n, ioc, mean, " ".join("%.4f" % s for s in spreads), count),
              file=sys.stderr)
        names.append(ident)
        parts.append("constexpr LanguageTableData %s{" % ident)
        parts.append('    "%s", "%s", %d, %.6f,' % (lang, name, n, ioc))
        parts.append("    {%s}," % freqs)
        parts.append("    {{")
        parts.extend(tables)
        parts.append("    }},")
        parts.append("    %.6f," % mean)
        parts.append("    {{%s}}," % ", ".join("{%d, %.6f}" % (length, s)
                                               for length, s in zip(CALIBRATION_LENGTHS, spreads)))
        parts.append("    {%.6f, %.4f, %d, {%sWords, sizeof %sWords - 1}}};" %
                     (top, WORD_STEP, count, ident, ident))
        parts.append("")
    parts.append("constexpr const LanguageTableData* kTables[] = {%s};" %
                 ", ".join("&" + i for i in names))
    parts.append("")
    parts.append("} // namespace")
    parts.append("")
    parts.append("std::span<const LanguageTableData* const> languageTableData() { return kTables; }")
    parts.append("")
    parts.append("} // namespace ciphendo::language")
    with open(OUTPUT, "w", encoding="ascii") as f:
        f.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
