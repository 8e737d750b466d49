// SPDX-License-Identifier: GPL-3.0-or-later
// Success rates and times of the solvers on prose that the language tables were not built
// from, in English, German, French and Spanish (bench/held_out_prose.sh writes it: licences,
// fortunes, FAQs and guides, none of them among the sources in data/README.md). Each case takes a
// random passage of the given length, encrypts it with a random key and asks the solver with its
// default options: no language, no key length. A case counts as solved when at least 95% of the
// plain letters come out right. Every row runs at effort 1 and at effort 2 (double the search of
// the randomised solvers), so the table shows where more time stops helping. Times are CPU time of
// the solving thread (the solvers use one core).
//
//   bench/held_out_prose.sh
//   build/bench/bench_solvers_bench [--prose DIR] [--trials N] [--only SOLVER] [--lang xx]
//                                   [--case TEXT] [--rows goals|today|all] [--effort E]
//                                   [--given yes]
//
// With SOLVERS_BENCH_MISSES=1 in the environment, every miss is printed on standard error and
// each row gets a line that splits its misses by cause (the search, the scoring, the choice of
// language); FULL=1 as well prints each miss's whole text and its cipher text.
//
// "goals" are the cases the solvers are measured against; "today" repeats the cases the
// solvers met before (English, language given) so an older build can be compared row by row.
#include "held_out_prose.h"

#include "core/breaking/solver.h"
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/language/fitness.h"
#include "core/language/language_score.h"
#include "core/language/word_breaks.h"
#include "core/text/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace ciphendo;
using bench::loadProse;
using bench::passage;

namespace {

// Reads the CPU clock of the calling thread, so time spent waiting or preempted is left out, and
// so is work done on other threads. Only the difference of two readings is meaningful.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each letter takes one draw from the generator, so the key length also decides which numbers
// later draws of the same trial sequence receive.
std::u16string randomLetters(std::mt19937_64& random, std::size_t n) {
    std::u16string out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(text::upperLetter(static_cast<int>(random() % 26)));
    return out;
}

enum class Form { LettersOnly, WordBreaks, Unpadded };

struct Row {
    const char* solver;
    std::string label;
    ciphers::Cipher cipher;
    std::size_t letters;
    std::size_t keyFrom, keyTo; // key length (primer, columns) drawn from this range
    Form form = Form::LettersOnly;
    bool englishGiven = false; // the older cases: language given
};

struct Case {
    std::u16string cipherText;
    std::u16string plainLetters; // upper case
};

// The columnar transposition whose last row is short: columns read in key order, each as
// long as the text makes it.
std::u16string encryptUnpadded(const std::u16string& plain, const std::vector<std::size_t>& rank) {
    const std::size_t w = rank.size();
    std::vector<std::size_t> order(w);
    for (std::size_t p = 0; p < w; ++p)
        order[rank[p]] = p;
    std::u16string out;
    for (std::size_t r = 0; r < w; ++r)
        for (std::size_t i = order[r]; i < plain.size(); i += w)
            out.push_back(plain[i]);
    return out;
}

// A key in the form the columnar key box takes for an order of any width: the letters rise
// with the rank, repeating where the next rank sits further right.
std::u16string columnarKeyFor(const std::vector<std::size_t>& rank) {
    const std::size_t w = rank.size();
    std::vector<std::size_t> position(w);
    for (std::size_t p = 0; p < w; ++p)
        position[rank[p]] = p;
    std::u16string key(w, u'A');
    int letter = 0;
    for (std::size_t r = 0; r < w; ++r) {
        if (r > 0 && (position[r] < position[r - 1] || w <= 26))
            ++letter;
        key[position[r]] = text::upperLetter(std::min(letter, 25));
    }
    return key;
}

// Draws a column order whose key fits A-Z (any order of up to 26 columns does).
std::vector<std::size_t> randomRank(std::size_t w, std::mt19937_64& random) {
    for (;;) {
        std::vector<std::size_t> rank(w);
        std::iota(rank.begin(), rank.end(), std::size_t{0});
        std::shuffle(rank.begin(), rank.end(), random);
        std::vector<std::size_t> position(w);
        for (std::size_t p = 0; p < w; ++p)
            position[rank[p]] = p;
        std::size_t descents = 0;
        for (std::size_t r = 1; r < w; ++r)
            descents += position[r] < position[r - 1];
        if (descents < 26)
            return rank;
    }
}

Case makeCase(const Row& row, const std::u16string& prose, std::mt19937_64& random) {
    Case c;
    const std::size_t keyLength =
        row.keyFrom + (row.keyTo > row.keyFrom ? random() % (row.keyTo - row.keyFrom + 1) : 0);
    const std::u16string plain = passage(prose, row.letters, row.form == Form::WordBreaks, random);
    c.plainLetters = text::stripToLetters(plain);
    switch (row.cipher) {
    case ciphers::Cipher::Caesar:
        c.cipherText =
            ciphers::encryptCaesar(plain, std::u16string(1, u'1' + random() % 9), false).text();
        break;
    case ciphers::Cipher::Vigenere:
        c.cipherText =
            ciphers::encryptVigenere(plain, randomLetters(random, keyLength), false).text();
        break;
    case ciphers::Cipher::Autokey:
        c.cipherText =
            ciphers::encryptAutokey(plain, randomLetters(random, keyLength), false).text();
        break;
    case ciphers::Cipher::Substitution: {
        std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        c.cipherText =
            ciphers::encryptSubstitution(plain, alphabet, row.form == Form::WordBreaks).text();
        break;
    }
    case ciphers::Cipher::Columnar: {
        const std::vector<std::size_t> rank = randomRank(keyLength, random);
        if (row.form == Form::Unpadded) {
            c.cipherText = encryptUnpadded(c.plainLetters, rank);
        } else {
            ciphers::PaddingGenerator padding(static_cast<std::uint32_t>(random()));
            c.cipherText =
                ciphers::encryptColumnar(plain, columnarKeyFor(rank), false, padding).text();
        }
        break;
    }
    }
    return c;
}

bool solvedRight(const Case& c, const breaking::Candidate& best) {
    const std::u16string plain = text::stripToLetters(text::upperAscii(best.plainText));
    std::size_t right = 0;
    for (std::size_t i = 0; i < c.plainLetters.size() && i < plain.size(); ++i)
        right += plain[i] == c.plainLetters[i];
    return static_cast<double>(right) >= 0.95 * static_cast<double>(c.plainLetters.size());
}

// Takes its own copy, so sorting leaves the caller's order alone. For an even count it returns the
// upper middle value: of 40 times, the 21st smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string range(std::size_t from, std::size_t to) {
    return from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to);
}

std::vector<Row> goalRows() {
    using ciphers::Cipher;
    std::vector<Row> rows;
    for (std::size_t n : {100, 150, 200, 300})
        rows.push_back(
            {"substitution", std::to_string(n) + " letters", Cipher::Substitution, n, 0, 0});
    rows.push_back({"substitution", "word breaks kept, 60 letters", Cipher::Substitution, 60, 0, 0,
                    Form::WordBreaks});
    for (auto [w, n] : {std::pair<std::size_t, std::size_t>{15, 300},
                        {20, 300},
                        {20, 1000},
                        {25, 1000},
                        {25, 300},
                        {30, 1000}})
        rows.push_back({"columnar", std::to_string(w) + " columns, " + std::to_string(n),
                        Cipher::Columnar, n, w, w});
    for (std::size_t w : {10, 15, 20})
        rows.push_back({"columnar", "unpadded, " + std::to_string(w) + " columns, 300",
                        Cipher::Columnar, 300 + w / 2, w, w, Form::Unpadded});
    rows.push_back({"autokey", "100 letters, primer 3-15", Cipher::Autokey, 100, 3, 15});
    rows.push_back({"vigenere", "5 letters per key letter, key 8-25", Cipher::Vigenere, 0, 8, 25});
    return rows;
}

std::vector<Row> todayRows() {
    using ciphers::Cipher;
    std::vector<Row> rows;
    for (std::size_t n : {20, 50, 100})
        rows.push_back({"caesar", std::to_string(n) + " letters", Cipher::Caesar, n, 1, 1,
                        Form::LettersOnly, true});
    for (std::size_t k : {3, 5, 8, 12, 16, 20})
        rows.push_back({"vigenere", "key " + range(k, k) + ", " + std::to_string(25 * k),
                        Cipher::Vigenere, 25 * k, k, k, Form::LettersOnly, true});
    for (std::size_t k : {3, 6, 9, 12})
        for (std::size_t n : {200, 400})
            rows.push_back({"autokey", "primer " + range(k, k) + ", " + std::to_string(n),
                            Cipher::Autokey, n, k, k, Form::LettersOnly, true});
    for (std::size_t n : {200, 300, 500})
        rows.push_back({"substitution", std::to_string(n) + " letters", Cipher::Substitution, n, 0,
                        0, Form::LettersOnly, true});
    for (std::size_t w : {5, 6, 7, 8, 9, 10})
        for (std::size_t n : {150, 300})
            rows.push_back({"columnar", std::to_string(w) + " columns, " + std::to_string(n),
                            Cipher::Columnar, n, w, w, Form::LettersOnly, true});
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    int trials = 10;
    std::string only, onlyCase, onlyLanguage, which = "goals", proseDir = "build/bench/prose";
    std::vector<double> efforts = {1.0, 2.0};
    bool given = false; // --given yes: every case is told its language
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--trials") == 0)
            trials = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--case") == 0)
            onlyCase = argv[i + 1];
        else if (std::strcmp(argv[i], "--lang") == 0)
            onlyLanguage = argv[i + 1];
        else if (std::strcmp(argv[i], "--rows") == 0)
            which = argv[i + 1];
        else if (std::strcmp(argv[i], "--prose") == 0)
            proseDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--given") == 0)
            given = std::strcmp(argv[i + 1], "yes") == 0;
        else if (std::strcmp(argv[i], "--effort") == 0)
            efforts = {std::atof(argv[i + 1])};
    }
    std::vector<Row> rows;
    if (which != "today")
        rows = goalRows();
    if (which != "goals")
        for (const Row& r : todayRows())
            rows.push_back(r);

    std::printf("| solver | case | language | effort | solved | median ms | worst ms |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const char* code : {"en", "de", "fr", "es"}) {
        if (!onlyLanguage.empty() && onlyLanguage != code)
            continue;
        const std::u16string prose = loadProse(proseDir + "/" + code + ".txt");
        if (prose.size() < 50000) {
            std::fprintf(stderr, "%s/%s.txt is missing: run bench/held_out_prose.sh.\n",
                         proseDir.c_str(), code);
            return 1;
        }
        for (const Row& row : rows) {
            if (!only.empty() && only != row.solver)
                continue;
            if (!onlyCase.empty() && row.label.find(onlyCase) == std::string::npos)
                continue;
            if (row.englishGiven && std::strcmp(code, "en") != 0)
                continue;
            for (double effort : efforts) {
                std::mt19937_64 random(12345 + row.letters * 31 + row.keyFrom * 7 +
                                       static_cast<std::size_t>(row.form) + code[0] * 1000 +
                                       code[1]);
                int solved = 0;
                // Why the misses missed (SOLVERS_BENCH_MISSES): in the right language, the
                // search returned a key scoring below the plain text, or the plain text scores
                // below what came back; or another language was chosen, with the plain text
                // in its own language scoring above what came back, or below it.
                int searchMisses = 0, scoringMisses = 0, languageMisses = 0, languageScoring = 0;
                std::vector<double> times;
                for (int t = 0; t < trials; ++t) {
                    Row drawn = row;
                    if (drawn.letters == 0) // Vigenère: five letters per key letter
                        drawn.keyFrom = drawn.keyTo =
                            row.keyFrom + random() % (row.keyTo - row.keyFrom + 1),
                        drawn.letters = 5 * drawn.keyFrom;
                    const Case c = makeCase(drawn, prose, random);
                    breaking::SolveOptions options;
                    if (row.englishGiven || given)
                        options.language = language::findLanguage(code);
                    options.effort = effort;
                    options.seed = static_cast<std::uint64_t>(t) + 1;
                    const double start = cpuSeconds();
                    const breaking::SolveResult result =
                        breaking::solve(row.cipher, c.cipherText, options);
                    times.push_back((cpuSeconds() - start) * 1000);
                    const bool right = result.solved() && solvedRight(c, result.best());
                    solved += right;
                    if (!right && result.solved() && std::getenv("SOLVERS_BENCH_MISSES")) {
                        const language::LanguageStats& own = *language::findLanguage(code);
                        const double truth =
                            language::languageScore(own, language::letterIndices(c.plainLetters));
                        const double returned = language::languageScore(
                            own, language::letterIndices(result.best().plainText));
                        if (result.best().language == &own)
                            (truth > returned ? searchMisses : scoringMisses)++;
                        else
                            (truth > result.best().score ? languageMisses : languageScoring)++;
                        const language::Letters tl = language::letterIndices(c.plainLetters);
                        const language::Letters rl =
                            language::letterIndices(result.best().plainText);
                        std::fprintf(
                            stderr,
                            "   true plain %.2f, returned in %s %.2f  Q %.1f %.1f W %.1f "
                            "%.1f known %.2f, in %s %.2f\n",
                            truth, code, returned, language::quadgramLogSum(own, tl),
                            language::quadgramLogSum(own, rl), language::wordsFit(own, tl).log10,
                            language::wordsFit(own, rl).log10, language::wordsFit(own, tl).known,
                            std::string(result.best().language->code()).c_str(),
                            language::wordsFit(*result.best().language, rl).known);
                    }
                    if (!right && std::getenv("SOLVERS_BENCH_MISSES")) {
                        std::string got = "(refused)";
                        if (result.solved()) {
                            got = std::string(result.best().language->code()) + " " +
                                  std::to_string(result.best().score) + " ";
                            for (char16_t ch : result.best().key.substr(0, 40))
                                got.push_back(static_cast<char>(ch));
                            got += " ";
                            for (char16_t ch :
                                 result.best().plainText.substr(0, std::getenv("FULL") ? 5000 : 50))
                                got.push_back(static_cast<char>(ch));
                        }
                        std::string want;
                        for (char16_t ch :
                             c.plainLetters.substr(0, std::getenv("FULL") ? 5000 : 50))
                            want.push_back(static_cast<char>(ch));
                        if (std::getenv("FULL")) {
                            std::string cipherText;
                            for (char16_t ch : c.cipherText)
                                cipherText.push_back(static_cast<char>(ch));
                            std::fprintf(stderr, "cipher %s\n", cipherText.c_str());
                        }
                        std::fprintf(stderr, "miss %s %s: %s\n   want %s\n", row.solver,
                                     row.label.c_str(), got.c_str(), want.c_str());
                    }
                }
                std::printf("| %s | %s | %s | %.0f | %d/%d (%.0f%%) | %.0f | %.0f |\n", row.solver,
                            row.label.c_str(), code, effort, solved, trials,
                            100.0 * solved / trials, median(times),
                            *std::max_element(times.begin(), times.end()));
                if (std::getenv("SOLVERS_BENCH_MISSES"))
                    std::printf("|   | misses: search %d, scoring %d, language chosen wrongly %d, "
                                "other language scores above the plain text %d |\n",
                                searchMisses, scoringMisses, languageMisses, languageScoring);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
