// SPDX-License-Identifier: GPL-3.0-or-later
// Does an answer that was forced into the wrong language say so? The user may fix the
// language (`solve -l`, the board's "Compare with", the workbench's chosen language) to one
// the text is not in; a solver with much freedom over the letters (a substitution alphabet)
// then fits them to that language's n-grams and the quadgram score alone calls the result
// read. Held-out prose of each language is encrypted with a random key of a usual size and
// solved with every language given: the same language (answers that must still read when
// they are right) and each of the other three (answers that must not). The reference is
// the quadgram score against its threshold alone, the verdict before the words were
// counted: its figures are the "before" columns of the same run.
//
//   /usr/bin/python3 bench/language_held_out.py /tmp/held-out
//   build/bench/bench_wrong_language_bench --texts /tmp/held-out [--trials N] [--threads N]
//       [--only CIPHER] [--lengths 60,100,200,400] [--shares]
//
// --shares adds, per cipher, length and language given, what the reading test's parts are set
// from: the known-word shares (readingWordShare()) of the right answers (lowest, 1st and 5th
// percentile) and of the wrong-language answers (95th percentile, highest), and how far
// another language outscores the language given on the right answers (highest).
#include "cipher_cases.h"
#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/language/fitness.h"
#include "core/language/language_score.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace ciphendo;
using ciphers::Cipher;

namespace {

struct Trial {
    Cipher cipher;
    std::size_t letters;
    int plainLanguage; // index in kBenchLanguages
    int givenLanguage;
    std::uint64_t seed;
};

struct Outcome {
    bool solved = false;
    bool right = false;  // the answer decrypts to the plain text (substitution: 90% of it)
    bool before = false; // the quadgram score clears its threshold
    bool after = false;  // readsAsLanguage()
    double share = 0;    // readingWordShare() in the language given
    double lead = 0;     // how much better the best-scoring language scores than it
};

Outcome run(const Trial& job, const std::vector<std::u16string>& sources) {
    std::mt19937_64 random(job.seed);
    const std::u16string plain =
        bench::window(sources[static_cast<std::size_t>(job.plainLanguage)], job.letters, random);
    const std::u16string cipherText =
        bench::encryptLetters(job.cipher, plain, bench::randomKey(job.cipher, random), random);
    breaking::SolveOptions options;
    options.language = language::findLanguage(bench::kBenchLanguages[job.givenLanguage]);
    const breaking::SolveResult result = breaking::solve(job.cipher, cipherText, options);
    Outcome out;
    if (!result.solved())
        return out;
    const breaking::Candidate& best = result.best();
    out.solved = true;
    out.right = bench::rightAnswer(job.cipher, plain, best);
    out.before = best.score >= result.readingThreshold;
    out.after = result.readsAsLanguage();
    const language::Letters letters = language::letterIndices(best.plainText);
    out.share = breaking::readingWordShare(*options.language, letters);
    out.lead = language::scoreLanguages(letters).front().score - best.score;
    return out;
}

std::string cipherName(Cipher cipher) {
    return std::string(ciphers::findCipher(cipher)->name);
}

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

std::string percent(int part, int whole) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d/%d", part, whole);
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    std::string texts;
    int trials = 20;
    unsigned threads = 4;
    std::string only;
    std::vector<std::size_t> lengths = {100, 200, 400};
    bool shares = false;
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
        else if (std::strcmp(argv[i], "--lengths") == 0 && hasValue) {
            lengths.clear();
            for (const char* p = argv[++i]; *p;) {
                char* end = nullptr;
                lengths.push_back(std::strtoul(p, &end, 10));
                p = *end == ',' ? end + 1 : end;
            }
        } else if (std::strcmp(argv[i], "--shares") == 0)
            shares = true;
        else {
            std::fprintf(stderr,
                         "usage: %s --texts DIR [--trials N] [--threads N] [--only CIPHER] "
                         "[--lengths N,N,...] [--shares]\n",
                         argv[0]);
            return 2;
        }
    }
    const std::optional<std::vector<std::u16string>> held = bench::heldOutSources(texts);
    if (!held)
        return 1;
    const std::vector<std::u16string>& sources = *held;

    if (shares) {
        // The share of the prose itself, as a right answer gives it back, on many more windows
        // than the solvers can be run on: where the share's threshold can stand.
        std::printf("Known-word shares of held-out prose windows (1000 per language and length): "
                    "0.1st / 0.5th / 1st / 5th percentile.\n\n| letters | en | de | fr | es "
                    "|\n|---|---|---|---|---|\n");
        for (std::size_t n : lengths) {
            std::printf("| %zu |", n);
            for (int l = 0; l < 4; ++l) {
                std::mt19937_64 random(99 + n * 4 + static_cast<std::size_t>(l));
                const language::LanguageStats& stats =
                    *language::findLanguage(bench::kBenchLanguages[l]);
                std::vector<double> values;
                for (int t = 0; t < 1000; ++t)
                    values.push_back(breaking::readingWordShare(
                        stats, language::letterIndices(bench::window(
                                   sources[static_cast<std::size_t>(l)], n, random))));
                std::printf(" %.2f / %.2f / %.2f / %.2f |", quantile(values, 0.001),
                            quantile(values, 0.005), quantile(values, 0.01),
                            quantile(values, 0.05));
            }
            std::printf("\n");
        }
        std::printf("\n");
    }

    std::vector<Cipher> ciphersRun;
    for (Cipher c : {Cipher::Substitution, Cipher::Caesar, Cipher::Vigenere, Cipher::Autokey,
                     Cipher::Columnar})
        if (only.empty() || only == cipherName(c))
            ciphersRun.push_back(c);

    std::vector<Trial> jobs;
    std::uint64_t seed = 1;
    for (Cipher cipher : ciphersRun)
        for (std::size_t n : lengths)
            for (int t = 0; t < trials; ++t)
                for (int plain = 0; plain < 4; ++plain) {
                    // The same text and key under every language given.
                    for (int given = 0; given < 4; ++given)
                        jobs.push_back({cipher, n, plain, given, seed});
                    ++seed;
                }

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

    std::printf("Held-out prose in en, de, fr, es (%d texts each), solved with each language "
                "given. Own: the text's language given (right answers, and those of them that "
                "read as language before / after). Others: the three other languages' texts "
                "with this language given, claimed as reading before / after.\n\n",
                trials);
    std::printf("| solver | letters | language given | own: right | own: read before / after "
                "| others: claimed before / after |\n|---|---|---|---|---|---|\n");
    for (Cipher cipher : ciphersRun)
        for (std::size_t n : lengths)
            for (int given = 0; given < 4; ++given) {
                int own = 0, right = 0, readBefore = 0, readAfter = 0;
                int others = 0, claimedBefore = 0, claimedAfter = 0;
                for (std::size_t i = 0; i < jobs.size(); ++i) {
                    const Trial& j = jobs[i];
                    const Outcome& o = outcomes[i];
                    if (j.cipher != cipher || j.letters != n || j.givenLanguage != given)
                        continue;
                    if (j.plainLanguage == given) {
                        ++own;
                        if (o.right) {
                            ++right;
                            readBefore += o.before;
                            readAfter += o.after;
                        }
                    } else {
                        ++others;
                        claimedBefore += o.before;
                        claimedAfter += o.after;
                    }
                }
                std::printf(
                    "| %s | %zu | %s | %s | %s / %s | %s / %s |\n", cipherName(cipher).c_str(), n,
                    bench::kBenchLanguages[given], percent(right, own).c_str(),
                    percent(readBefore, right).c_str(), percent(readAfter, right).c_str(),
                    percent(claimedBefore, others).c_str(), percent(claimedAfter, others).c_str());
            }

    // Each pair of languages on its own: the text's language, the language given.
    std::printf("\nWrong-language texts claimed as reading, before / after, per pair (text in "
                "the row's language, the column's given):\n\n");
    for (Cipher cipher : ciphersRun) {
        std::printf("| %s | letters | text | en | de | fr | es |\n|---|---|---|---|---|---|---|\n",
                    cipherName(cipher).c_str());
        for (std::size_t n : lengths)
            for (int plain = 0; plain < 4; ++plain) {
                std::printf("| | %zu | %s |", n, bench::kBenchLanguages[plain]);
                for (int given = 0; given < 4; ++given) {
                    int count = 0, before = 0, after = 0;
                    for (std::size_t i = 0; i < jobs.size(); ++i) {
                        const Trial& j = jobs[i];
                        if (j.cipher == cipher && j.letters == n && j.plainLanguage == plain &&
                            j.givenLanguage == given) {
                            ++count;
                            before += outcomes[i].before;
                            after += outcomes[i].after;
                        }
                    }
                    if (plain == given)
                        std::printf(" - |");
                    else
                        std::printf(" %d / %d of %d |", before, after, count);
                }
                std::printf("\n");
            }
        std::printf("\n");
    }

    if (shares) {
        std::printf("Known-word shares: right answers in the language given (lowest, 1st, 5th "
                    "percentile) and answers in a wrong language given (95th percentile, "
                    "highest; those the quadgram score passes in brackets).\n\n"
                    "| solver | letters | language given | right: low / 1%% / 5%% | wrong: 95%% "
                    "/ high | (passed: high) | right: other language's lead, highest "
                    "|\n|---|---|---|---|---|---|---|\n");
        for (Cipher cipher : ciphersRun)
            for (std::size_t n : lengths)
                for (int given = 0; given < 4; ++given) {
                    std::vector<double> right, wrong, passed;
                    double lead = -1e300;
                    for (std::size_t i = 0; i < jobs.size(); ++i) {
                        const Trial& j = jobs[i];
                        const Outcome& o = outcomes[i];
                        if (j.cipher != cipher || j.letters != n || j.givenLanguage != given ||
                            !o.solved)
                            continue;
                        if (j.plainLanguage == given) {
                            if (o.right) {
                                right.push_back(o.share);
                                lead = std::max(lead, o.lead);
                            }
                        } else {
                            wrong.push_back(o.share);
                            if (o.before)
                                passed.push_back(o.share);
                        }
                    }
                    std::printf("| %s | %zu | %s | %.2f / %.2f / %.2f | %.2f / %.2f | %.2f | "
                                "%.2f |\n",
                                cipherName(cipher).c_str(), n, bench::kBenchLanguages[given],
                                quantile(right, 0), quantile(right, 0.01), quantile(right, 0.05),
                                quantile(wrong, 0.95), quantile(wrong, 1), quantile(passed, 1),
                                lead);
                }
    }
    if (shares) {
        // What another margin for the other language's lead would change.
        std::printf("\nOther-language margin: wrong-language texts claimed / right answers lost, "
                    "all lengths, if the margin were:\n\n| solver | 0.5 | 1.0 | 1.5 | 2.0 | 3.0 "
                    "|\n|---|---|---|---|---|---|\n");
        for (Cipher cipher : ciphersRun) {
            std::printf("| %s |", cipherName(cipher).c_str());
            for (double margin : {0.5, 1.0, 1.5, 2.0, 3.0}) {
                int claimed = 0, lost = 0;
                for (std::size_t i = 0; i < jobs.size(); ++i) {
                    const Trial& j = jobs[i];
                    const Outcome& o = outcomes[i];
                    if (j.cipher != cipher || !o.solved)
                        continue;
                    // The verdict as it stands, with this margin in place of the one in force.
                    const bool wordsPass =
                        o.share >=
                        breaking::wordShareThreshold(
                            *language::findLanguage(bench::kBenchLanguages[j.givenLanguage]),
                            j.letters);
                    const bool reads = o.before && wordsPass && o.lead < margin;
                    if (j.plainLanguage == j.givenLanguage)
                        lost += o.right && o.before && wordsPass && !reads;
                    else
                        claimed += reads;
                }
                std::printf(" %d / %d |", claimed, lost);
            }
            std::printf("\n");
        }
    }
    return 0;
}
