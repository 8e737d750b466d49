// SPDX-License-Identifier: GPL-3.0-or-later
// Success rates and times of the solvers on English plain texts that the language tables
// were not built from: the licence texts every Debian system ships in
// /usr/share/common-licenses (the tables come from two Bible translations). Each case takes
// a random passage of the given length, encrypts it with our own cipher and a random key,
// and asks the solver with the language given as English; a case counts as solved when the
// key is exactly right (substitution: 95% of the letters right). Every row runs twice: at
// effort 1 and at effort 2 (double the restarts of the randomised searches), so the table
// shows where more time stops helping. Times are CPU time of the solving thread.
//
//   build/bench/bench_solvers_bench [--trials N] [--only
//   caesar|vigenere|autokey|substitution|columnar]
#include "core/breaking/solver.h"
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/language/fitness.h"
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

namespace {

// The order matters as well as the names: the texts are joined in this order and passages are
// picked by position, so changing the list changes the passages drawn from the same seeds, and
// with them the figures.
const char* const kSources[] = {"GPL-3",   "GPL-2",    "LGPL-2.1", "Apache-2.0",
                                "MPL-2.0", "GFDL-1.3", "Artistic"};

// Joins the texts into one run of upper-case letters, dropping spaces, digits and punctuation, so
// a passage can straddle two texts. A file that cannot be opened adds nothing here; main checks
// the total length instead.
std::u16string corpus() {
    std::u16string letters;
    for (const char* name : kSources) {
        std::ifstream in(std::string("/usr/share/common-licenses/") + name);
        std::stringstream buffer;
        buffer << in.rdbuf();
        for (char c : buffer.str())
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                letters.push_back(text::toUpperAscii(static_cast<char16_t>(c)));
    }
    return letters;
}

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

struct Case {
    std::u16string cipherText;
    std::u16string key;   // the right key in the solver's form
    std::u16string plain; // letters
};

// One line of test conditions. Caesar and substitution rows carry a keyLength that makeCase does
// not read, but it still enters the seed in main.
struct Row {
    const char* solver;
    std::string label;
    ciphers::Cipher cipher;
    std::size_t letters;
    std::size_t keyLength;
};

// Needs source to be longer than row.letters, or the modulus is zero or wraps around. The
// 10000-letter minimum in main covers this, as the longest row asks for 500. What is drawn depends
// only on the row, the source and the generator's state, so equal states give equal cases.
Case makeCase(const Row& row, const std::u16string& source, std::mt19937_64& random) {
    const std::size_t start = random() % (source.size() - row.letters);
    Case c;
    c.plain = source.substr(start, row.letters);
    switch (row.cipher) {
    case ciphers::Cipher::Caesar: {
        const int shift = static_cast<int>(random() % 26);
        // The key is the shift in decimal digits: 17 becomes the two characters 1 and 7.
        c.key = u"";
        for (char ch : std::to_string(shift))
            c.key.push_back(static_cast<char16_t>(ch));
        c.cipherText = ciphers::encryptCaesar(c.plain, c.key, false).text();
        break;
    }
    case ciphers::Cipher::Vigenere:
        c.key = randomLetters(random, row.keyLength);
        c.cipherText = ciphers::encryptVigenere(c.plain, c.key, false).text();
        break;
    case ciphers::Cipher::Autokey:
        c.key = randomLetters(random, row.keyLength);
        c.cipherText = ciphers::encryptAutokey(c.plain, c.key, false).text();
        break;
    case ciphers::Cipher::Substitution: {
        std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        c.key = alphabet;
        c.cipherText = ciphers::encryptSubstitution(c.plain, c.key, false).text();
        break;
    }
    case ciphers::Cipher::Columnar: {
        std::vector<std::size_t> order(row.keyLength);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), random);
        // Turns the shuffled column numbers into the solver's own notation, so that solvedRight
        // can compare the two keys as strings.
        c.key = breaking::columnarKey(order);
        // The padding seed comes from the case's own generator, which keeps the whole cipher text
        // repeatable.
        ciphers::PaddingGenerator padding(static_cast<std::uint32_t>(random()));
        c.cipherText = ciphers::encryptColumnar(c.plain, c.key, false, padding).text();
        break;
    }
    }
    return c;
}

bool solvedRight(const Row& row, const Case& c, const breaking::Candidate& best) {
    if (row.cipher == ciphers::Cipher::Substitution) {
        // Only letters are compared, so anything else in the solver's output cannot shift the
        // positions against c.plain.
        const std::u16string plain = text::StripToLetters(best.plainText);
        std::size_t right = 0;
        for (std::size_t i = 0; i < c.plain.size() && i < plain.size(); ++i)
            right += plain[i] == c.plain[i];
        // The share is taken of the full passage, so letters missing from a short answer count as
        // wrong. With 200 letters, 190 must match.
        return right >= 0.95 * static_cast<double>(c.plain.size());
    }
    if (row.cipher == ciphers::Cipher::Caesar || row.cipher == ciphers::Cipher::Columnar)
        // Another key that decrypts to the same letters is as good (a shift of 26, or a
        // column order that differs only where columns are equal).
        return best.key == c.key ||
               text::StripToLetters(best.plainText).substr(0, c.plain.size()) == c.plain;
    // For Vigenere and autokey only the identical key counts, even if another one gives the same
    // plain text.
    return best.key == c.key;
}

// Takes its own copy, so sorting leaves the caller's order alone. For an even count it returns the
// upper middle value: of 40 times, the 21st smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int trials = 40;
    std::string only;
    // Options are read in pairs. An unknown option is skipped together with its value, and a last
    // option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--trials") == 0)
            trials = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    const std::u16string source = corpus();
    if (source.size() < 10000) {
        std::fprintf(stderr, "The licence texts in /usr/share/common-licenses are missing.\n");
        return 1;
    }
    std::vector<Row> rows;
    for (std::size_t n : {20, 50, 100})
        rows.push_back({"caesar", std::to_string(n) + " letters", ciphers::Cipher::Caesar, n, 1});
    // The text grows with the key to give 25 letters per key position: 75 letters for a key of 3,
    // 500 for a key of 20.
    for (std::size_t k : {3, 5, 8, 12, 16, 20})
        rows.push_back({"vigenere",
                        "key " + std::to_string(k) + ", " + std::to_string(25 * k) + " letters",
                        ciphers::Cipher::Vigenere, 25 * k, k});
    for (std::size_t k : {3, 6, 9, 12})
        for (std::size_t n : {200, 400})
            rows.push_back({"autokey",
                            "primer " + std::to_string(k) + ", " + std::to_string(n) + " letters",
                            ciphers::Cipher::Autokey, n, k});
    for (std::size_t n : {200, 300, 500})
        rows.push_back(
            {"substitution", std::to_string(n) + " letters", ciphers::Cipher::Substitution, n, 0});
    // Both even and uneven grids occur: 150 letters fill 5 columns exactly, but in 7 columns they
    // leave 3 letters in a last, incomplete row.
    for (std::size_t w : {5, 6, 7, 8, 9, 10})
        for (std::size_t n : {150, 300})
            rows.push_back({"columnar",
                            std::to_string(w) + " columns, " + std::to_string(n) + " letters",
                            ciphers::Cipher::Columnar, n, w});

    std::printf("| solver | case | effort | solved | median ms | worst ms |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (!only.empty() && only != row.solver)
            continue;
        for (double effort : {1.0, 2.0}) {
            // Seeded afresh inside the effort loop, so both efforts face the same passages and
            // keys and their rows can be compared. For Vigenere with a key of 3 the seed is 12345
            // + 75 * 31 + 3 = 14673.
            std::mt19937_64 random(12345 + row.letters * 31 + row.keyLength);
            int solved = 0;
            std::vector<double> times;
            for (int t = 0; t < trials; ++t) {
                const Case c = makeCase(row, source, random);
                breaking::SolveOptions options;
                options.language = &language::english();
                options.effort = effort;
                // Each trial has its own solver seed, starting at 1 and the same at both efforts.
                options.seed = static_cast<std::uint64_t>(t) + 1;
                // The clock starts after the case is built and is read again before the answer is
                // judged, so only the solver is timed.
                const double start = cpuSeconds();
                const breaking::SolveResult result =
                    breaking::solve(row.cipher, c.cipherText, options);
                times.push_back((cpuSeconds() - start) * 1000);
                // The order of the test matters: best() is consulted only once solved() has
                // confirmed a result.
                const bool right = result.solved() && solvedRight(row, c, result.best());
                solved += right;
                // Setting this environment variable, even to an empty value, lists each miss. The
                // lines go to stderr, which keeps the table on stdout intact.
                if (!right && std::getenv("SOLVERS_BENCH_MISSES")) {
                    std::string want(c.key.begin(), c.key.end());
                    std::string got = result.solved() ? std::string(result.best().key.begin(),
                                                                    result.best().key.end())
                                                      : "(refused)";
                    std::string plain;
                    if (result.solved())
                        for (char16_t ch : result.best().plainText.substr(0, 60))
                            plain.push_back(static_cast<char>(ch));
                    std::fprintf(stderr, "miss %s: want %s got %s (%.3f) %s\n", row.solver,
                                 want.c_str(), got.c_str(),
                                 result.solved() ? result.best().score : 0.0, plain.c_str());
                }
            }
            std::printf("| %s | %s | %.0f | %d/%d (%.0f%%) | %.2f | %.2f |\n", row.solver,
                        row.label.c_str(), effort, solved, trials, 100.0 * solved / trials,
                        median(times), *std::max_element(times.begin(), times.end()));
            // Shows each row as soon as it is finished, even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        }
    }
    return 0;
}
