// SPDX-License-Identifier: GPL-3.0-or-later
// Does the substitution solver's answer to a cipher text that keeps its word breaks read as
// language when it should, and only then? For each language and length: held-out prose
// (bench/held_out_prose.sh) with its blanks, encrypted in preserve mode with a random
// alphabet (answers that should read as language when right); random letters in the same
// words' lengths, and the same prose under a Vigenère key of five letters in preserve mode
// (texts no substitution explains: answers that must not). No language is given. Prints, per
// length, the scores of right, wrong and unexplained answers, how many of each read as
// language, and the threshold the measurement supports: the highest score of an
// unexplained text plus 1.5, never rising with the length.
//
//   bench/held_out_prose.sh
//   build/bench/bench_word_break_confidence_bench [--prose DIR] [--trials N] [--lang xx]
#include "held_out_prose.h"

#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/breaking/word_pattern_text.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/language/word_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace ciphendo;

namespace {

constexpr std::size_t kLengths[] = {40, 60, 100, 150, 200, 300};
constexpr double kMargin = 1.5;

std::u16string randomAlphabet(std::mt19937_64& random) {
    std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::shuffle(alphabet.begin(), alphabet.end(), random);
    return alphabet;
}

// The passage's blanks kept, every letter replaced by a random one.
std::u16string randomWords(const std::u16string& passage, std::mt19937_64& random) {
    std::u16string out = passage;
    for (char16_t& c : out)
        if (c != u' ')
            c = text::upperLetter(static_cast<int>(random() % 26));
    return out;
}

bool right(const std::u16string& plain, const breaking::Candidate& best) {
    const std::u16string want = text::stripToLetters(plain);
    const std::u16string got = text::stripToLetters(text::upperAscii(best.plainText));
    std::size_t same = 0;
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        same += want[i] == got[i];
    return static_cast<double>(same) >= 0.95 * static_cast<double>(want.size());
}

// The share of the cipher text's letters that the answer puts in words its language's list
// holds.
double knownShare(const std::u16string& cipherText, const breaking::Candidate& best) {
    const auto words = breaking::cipherWords(cipherText, best.language->code() == "en");
    std::array<char, 26> plainOf{};
    for (int p = 0; p < 26; ++p)
        plainOf[text::letterIndex(best.key[p])] = static_cast<char>('A' + p);
    std::size_t known = 0, all = 0;
    for (const auto& w : words) {
        std::string s;
        for (std::uint8_t c : w)
            s.push_back(plainOf[c]);
        all += w.size();
        if (language::wordList(*best.language).log10Frequency(s))
            known += w.size();
    }
    return all ? static_cast<double>(known) / static_cast<double>(all) : 0;
}

struct Tally {
    int count = 0;
    int reads = 0;
    double lowest = 1e300;
    double highest = -1e300;
    double lowShare = 1e300, highShare = -1e300;
    void add(const breaking::SolveResult& r, const std::u16string& cipherText) {
        const double share = knownShare(cipherText, r.best());
        lowShare = std::min(lowShare, share);
        highShare = std::max(highShare, share);
        ++count;
        reads += r.readsAsLanguage();
        lowest = std::min(lowest, r.best().score);
        highest = std::max(highest, r.best().score);
    }
    std::string show() const {
        if (count == 0)
            return "-";
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%d (%d read) %.2f..%.2f, known %.2f..%.2f", count,
                      reads, lowest, highest, lowShare, highShare);
        return buffer;
    }
};

} // namespace

int main(int argc, char** argv) {
    int trials = 20;
    std::string proseDir = "build/bench/prose", onlyLanguage;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--trials") == 0)
            trials = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--prose") == 0)
            proseDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--lang") == 0)
            onlyLanguage = argv[i + 1];
    }
    std::vector<std::u16string> prose;
    std::vector<std::string> codes;
    for (const char* code : {"en", "de", "fr", "es"}) {
        if (!onlyLanguage.empty() && onlyLanguage != code)
            continue;
        prose.push_back(bench::loadProse(proseDir + "/" + code + ".txt"));
        codes.push_back(code);
        if (prose.back().size() < 50000) {
            std::fprintf(stderr, "%s/%s.txt is missing: run bench/held_out_prose.sh.\n",
                         proseDir.c_str(), code);
            return 1;
        }
    }
    std::printf("| letters | right | wrong | random words | Vigenère | suggested |\n");
    std::printf("|---|---|---|---|---|---|\n");
    double suggestedBefore = 1e300;
    for (std::size_t letters : kLengths) {
        Tally rightAnswers, wrongAnswers, randomAnswers, otherAnswers;
        for (std::size_t l = 0; l < prose.size(); ++l) {
            std::mt19937_64 random(777 + letters * 13 + l);
            for (int t = 0; t < trials; ++t) {
                const std::u16string plain = bench::passage(prose[l], letters, true, random);
                breaking::SolveOptions options;
                options.seed = static_cast<std::uint64_t>(t) + 1;
                const std::u16string cipherText =
                    ciphers::encryptSubstitution(plain, randomAlphabet(random), true).text();
                const breaking::SolveResult real =
                    breaking::solve(ciphers::Cipher::Substitution, cipherText, options);
                if (real.solved())
                    (right(plain, real.best()) ? rightAnswers : wrongAnswers).add(real, cipherText);
                const std::u16string noiseText = randomWords(plain, random);
                const breaking::SolveResult noise =
                    breaking::solve(ciphers::Cipher::Substitution, noiseText, options);
                if (noise.solved())
                    randomAnswers.add(noise, noiseText);
                std::u16string key;
                for (int k = 0; k < 5; ++k)
                    key.push_back(text::upperLetter(static_cast<int>(random() % 26)));
                const std::u16string otherText = ciphers::encryptVigenere(plain, key, true).text();
                const breaking::SolveResult other =
                    breaking::solve(ciphers::Cipher::Substitution, otherText, options);
                if (other.solved())
                    otherAnswers.add(other, otherText);
            }
        }
        const double suggested = std::min(
            suggestedBefore, std::max(randomAnswers.highest, otherAnswers.highest) + kMargin);
        suggestedBefore = suggested;
        std::printf("| %zu | %s | %s | %s | %s | {%zu, %.2f} |\n", letters,
                    rightAnswers.show().c_str(), wrongAnswers.show().c_str(),
                    randomAnswers.show().c_str(), otherAnswers.show().c_str(), letters, suggested);
        std::fflush(stdout);
    }
    return 0;
}
