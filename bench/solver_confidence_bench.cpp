// SPDX-License-Identifier: GPL-3.0-or-later
// Does a solver's answer read as language when it should, and only then? For each solver and
// text length: held-out prose of each language encrypted with a random key of a usual size
// (answers that should read as language when they are right), and texts no key of the
// solver's cipher explains: random letters, and held-out prose encrypted with another cipher
// (answers that must not). The solvers run as the command line runs them, with no language
// given. The reference is the same run with every answer taken as solved, as the solvers'
// answers were before the confidence: its figures are the "without" columns. The last column
// counts the right answers whose score alone reads, as before the words were counted.
//
//   /usr/bin/python3 bench/language_held_out.py /tmp/held-out
//   build/bench/bench_solver_confidence_bench --texts /tmp/held-out [--trials N]
//       [--threads N] [--only CIPHER] [--suggest] [--margin M]
//
// --suggest adds the threshold rows that the measurement supports, in the form of
// src/core/breaking/confidence.cpp: the highest score of a text no key explains plus a
// margin, at least the floor, and above the wrong answers where those are a quarter or more;
// never rising with the length. --margin sets that margin (default 1.5).
#include "cipher_cases.h"
#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/language/fitness.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

using namespace ciphendo;
using ciphers::Cipher;

namespace {

constexpr std::size_t kLengths[] = {40, 60, 100, 150, 200, 300, 450, 600, 1000};
constexpr double kDefaultMargin = 1.5;
constexpr double kFloor = -6;

enum class Kind { Real, Random, OtherCipher };

struct Trial {
    Cipher cipher;
    std::size_t letters;
    Kind kind;
    int language; // index in kBenchLanguages (the prose's, for Real and OtherCipher)
    std::uint64_t seed;
};

struct Outcome {
    bool solved = false;     // the solver returned a key
    bool right = false;      // and it decrypts to the plain text (substitution: 90% of it)
    bool reads = false;      // and the answer reads as language
    bool scoreReads = false; // its score alone clears the threshold (before the words counted)
    double score = 0;
};

Outcome run(const Trial& job, const std::vector<std::u16string>& sources) {
    std::mt19937_64 random(job.seed);
    std::u16string plain;
    std::u16string cipherText;
    if (job.kind == Kind::Random) {
        cipherText = bench::randomLetters(random, job.letters);
    } else {
        plain = bench::window(sources[static_cast<std::size_t>(job.language)], job.letters, random);
        Cipher other = job.cipher;
        // Another cipher whose answers this solver cannot give (a Caesar shift is a
        // substitution and a Vigenère key of one letter).
        while (job.kind == Kind::OtherCipher &&
               (other == job.cipher ||
                (other == Cipher::Caesar &&
                 (job.cipher == Cipher::Substitution || job.cipher == Cipher::Vigenere))))
            other = static_cast<Cipher>(random() % 5);
        cipherText = bench::encryptLetters(other, plain, bench::randomKey(other, random), random);
    }
    const breaking::SolveResult result = breaking::solve(job.cipher, cipherText, {});
    Outcome out;
    if (!result.solved())
        return out;
    out.solved = true;
    out.right = job.kind == Kind::Real && bench::rightAnswer(job.cipher, plain, result.best());
    out.reads = result.readsAsLanguage();
    out.scoreReads = result.best().score >= result.readingThreshold;
    out.score = result.best().score;
    if (std::getenv("CONFIDENCE_BENCH_SHOW") && job.kind != Kind::Real && out.score > 0.6) {
        std::string key(result.best().key.begin(), result.best().key.end());
        std::string head;
        for (char16_t c : result.best().plainText.substr(0, 80))
            head.push_back(static_cast<char>(c));
        std::fprintf(stderr, "%s, %zu letters, no key explains it: %s scores %.2f: %s\n",
                     std::string(ciphers::findCipher(job.cipher)->name).c_str(), job.letters,
                     key.c_str(), out.score, head.c_str());
    }
    return out;
}

std::string cipherName(Cipher cipher) {
    return std::string(ciphers::findCipher(cipher)->name);
}

} // namespace

int main(int argc, char** argv) {
    std::string texts;
    int trials = 20;
    unsigned threads = 4;
    std::string only;
    bool suggest = false;
    double margin = kDefaultMargin;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--texts") == 0 && hasValue)
            texts = argv[++i];
        else if (std::strcmp(argv[i], "--trials") == 0 && hasValue)
            trials = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && hasValue)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && hasValue)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--suggest") == 0)
            suggest = true;
        else if (std::strcmp(argv[i], "--margin") == 0 && hasValue)
            margin = std::atof(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s --texts DIR [--trials N] [--threads N] "
                         "[--only CIPHER] [--suggest] [--margin M]\n",
                         argv[0]);
            return 2;
        }
    }
    const std::optional<std::vector<std::u16string>> held = bench::heldOutSources(texts);
    if (!held)
        return 1;
    const std::vector<std::u16string>& sources = *held;

    std::vector<Cipher> ciphersRun;
    for (Cipher c : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                     Cipher::Autokey})
        if (only.empty() || only == cipherName(c))
            ciphersRun.push_back(c);

    std::vector<Trial> jobs;
    std::uint64_t seed = 1;
    for (Cipher cipher : ciphersRun)
        for (std::size_t n : kLengths)
            for (int t = 0; t < trials; ++t) {
                for (int l = 0; l < 4; ++l)
                    jobs.push_back({cipher, n, Kind::Real, l, seed++});
                for (int l = 0; l < 4; ++l)
                    jobs.push_back({cipher, n, Kind::OtherCipher, l, seed++});
                jobs.push_back({cipher, n, Kind::Random, 0, seed++});
            }
    // The goal's own case: 20 random-letter texts of 300 letters for each solver.
    constexpr int kGoalTexts = 20;
    const std::size_t goalStart = jobs.size();
    for (Cipher cipher : ciphersRun)
        for (int t = 0; t < kGoalTexts; ++t)
            jobs.push_back({cipher, 300, Kind::Random, 0, 1000000 + seed++});

    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < std::max(1u, threads); ++k)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < jobs.size();)
                outcomes[i] = run(jobs[i], sources);
        });
    for (std::thread& t : pool)
        t.join();

    std::printf("Held-out prose in en, de, fr, es (%d texts each) and texts no key explains "
                "(%d random, %d of another cipher), no language given.\n\n",
                trials, trials, 4 * trials);
    std::printf(
        "| solver | letters | threshold | right answers | read as language | "
        "no-key texts claimed, without / with | highest no-key score | lowest right "
        "score | right answers read by the score alone |\n|---|---|---|---|---|---|---|---|---|\n");
    struct Suggested {
        Cipher cipher;
        std::size_t letters;
        double score;
    };
    std::vector<Suggested> suggestions;
    for (Cipher cipher : ciphersRun)
        for (std::size_t n : kLengths) {
            int real = 0, right = 0, rightReads = 0, rightScoreReads = 0, junk = 0, junkSolved = 0,
                junkClaimed = 0;
            double junkMax = -1e300, rightMin = 1e300;
            std::vector<double> wrongScores;
            for (std::size_t i = 0; i < goalStart; ++i) {
                const Trial& j = jobs[i];
                const Outcome& o = outcomes[i];
                if (j.cipher != cipher || j.letters != n)
                    continue;
                if (j.kind == Kind::Real) {
                    ++real;
                    if (o.right) {
                        ++right;
                        rightReads += o.reads;
                        rightScoreReads += o.scoreReads;
                        rightMin = std::min(rightMin, o.score);
                    } else if (o.solved) {
                        wrongScores.push_back(o.score);
                    }
                } else {
                    ++junk;
                    junkSolved += o.solved;
                    junkClaimed += o.reads;
                    if (o.solved)
                        junkMax = std::max(junkMax, o.score);
                }
            }
            std::printf(
                "| %s | %zu | %.2f | %d/%d | %d/%d | %d/%d / %d/%d | %.2f | %.2f | %d/%d |\n",
                cipherName(cipher).c_str(), n, breaking::readingThreshold(cipher, n), right, real,
                rightReads, right, junkSolved, junk, junkClaimed, junk, junkMax,
                right > 0 ? rightMin : 0.0, rightScoreReads, right);
            double s = std::max(kFloor, junkMax + margin);
            std::sort(wrongScores.begin(), wrongScores.end());
            if (!wrongScores.empty() && wrongScores.size() * 4 >= static_cast<std::size_t>(real))
                s = std::max(s, wrongScores[wrongScores.size() * 9 / 10]);
            suggestions.push_back({cipher, n, s});
        }

    std::printf("\nThe goal: %d random-letter texts of 300 letters for each solver.\n\n"
                "| solver | answered (without) | claimed as solved (with) |\n|---|---|---|\n",
                kGoalTexts);
    for (Cipher cipher : ciphersRun) {
        int answered = 0, claimed = 0;
        for (std::size_t i = goalStart; i < jobs.size(); ++i)
            if (jobs[i].cipher == cipher) {
                answered += outcomes[i].solved;
                claimed += outcomes[i].reads;
            }
        std::printf("| %s | %d/%d | %d/%d |\n", cipherName(cipher).c_str(), answered, kGoalTexts,
                    claimed, kGoalTexts);
    }

    if (suggest) {
        std::printf("\nSuggested thresholds (letters, score):\n");
        for (Cipher cipher : ciphersRun) {
            std::vector<Suggested> rows;
            for (const Suggested& s : suggestions)
                if (s.cipher == cipher)
                    rows.push_back(s);
            // Never rising with the length: a longer text leaves a key less freedom.
            for (std::size_t i = rows.size() - 1; i-- > 0;)
                rows[i].score = std::max(rows[i].score, rows[i + 1].score);
            std::printf("%s:", cipherName(cipher).c_str());
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (i == 0 || rows[i].score != rows[i - 1].score)
                    std::printf(" {%zu, %.2f}", rows[i].letters, rows[i].score);
            std::printf("\n");
        }
    }
    return 0;
}
