// SPDX-License-Identifier: GPL-3.0-or-later
// How often "which cipher is this?" names the right cipher first: windows of held-out prose
// in each language, left plain or encrypted with each of the five ciphers and a random key
// of a usual size (Vigenère 3-12 letters, autokey 3-10, columnar 4-12 columns). The
// reference, run on the same texts, is the index of coincidence alone, the first test a
// class learns: monoalphabetic (plain, Caesar, substitution, transposition) or not, and the
// likelier cipher of each group by how often it is used in class (substitution, Vigenère).
//
//   /usr/bin/python3 bench/language_held_out.py /tmp/held-out
//   build/bench/bench_cipher_identification_bench --texts /tmp/held-out [--trials N]
//       [--threads N] [--letters N] [--misses]
#include "cipher_cases.h"
#include "core/analysis/cipher_identification.h"
#include "core/language/fitness.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace ciphendo;
using analysis::CipherKind;

namespace {

// Lists one Trial for every combination of text length, language, kind and repetition, then lets a
// pool of threads work through the list. A job builds its text from its own seed, has
// identifyCipher rank the kinds, and stores the top one in the Outcome at the job's own index,
// beside the verdict of the reference test. The Outcomes are read only once the threads are
// joined, when they are summed into one table row for each length and kind. The order of the kinds
// here is also the order of the rows.
constexpr CipherKind kKinds[] = {CipherKind::Plain,        CipherKind::Caesar,
                                 CipherKind::Substitution, CipherKind::Vigenere,
                                 CipherKind::Autokey,      CipherKind::Columnar};

// Plain has no cipher of its own and would fall into the default with Columnar, so callers must
// leave Plain texts out before asking, as the worker loop does.
ciphers::Cipher cipherOf(CipherKind kind) {
    switch (kind) {
    case CipherKind::Caesar:
        return ciphers::Cipher::Caesar;
    case CipherKind::Substitution:
        return ciphers::Cipher::Substitution;
    case CipherKind::Vigenere:
        return ciphers::Cipher::Vigenere;
    case CipherKind::Autokey:
        return ciphers::Cipher::Autokey;
    default:
        return ciphers::Cipher::Columnar;
    }
}

// One text to identify, described fully enough that any thread can rebuild it: language indexes
// both kBenchLanguages and the held-out sources, and seed fixes the window, the key and any
// padding.
struct Trial {
    int language;
    CipherKind kind;
    std::size_t letters;
    std::uint64_t seed;
};

// What a job leaves for the table; the right kind is not stored, since the Trial at the same index
// holds it.
struct Outcome {
    CipherKind first = CipherKind::Plain;
    bool referenceRight = false;
};

} // namespace

int main(int argc, char** argv) {
    std::string texts;
    int trials = 50;
    unsigned threads = 4;
    std::vector<std::size_t> lengths = {100, 200, 300, 500};
    bool misses = false;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last fails its test and ends in the usage
        // message, so argv is not read past its end.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--texts") == 0 && hasValue)
            texts = argv[++i];
        else if (std::strcmp(argv[i], "--trials") == 0 && hasValue)
            trials = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && hasValue)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--letters") == 0 && hasValue)
            lengths = {static_cast<std::size_t>(std::atoi(argv[++i]))};
        else if (std::strcmp(argv[i], "--misses") == 0)
            misses = true;
        else {
            std::fprintf(stderr,
                         "usage: %s --texts DIR [--trials N] [--threads N] "
                         "[--letters N] [--misses]\n",
                         argv[0]);
            return 2;
        }
    }
    const std::optional<std::vector<std::u16string>> held = bench::heldOutSources(texts);
    if (!held)
        return 1;
    const std::vector<std::u16string>& sources = *held;
    std::vector<Trial> jobs;
    // Seeds run on across all the loops, so no two jobs share one. With the defaults that is 4
    // lengths x 4 languages x 6 kinds x 50 trials = 4800 texts, seeded 1 to 4800.
    std::uint64_t seed = 1;
    for (std::size_t n : lengths)
        for (int l = 0; l < 4; ++l)
            for (CipherKind kind : kKinds)
                for (int t = 0; t < trials; ++t)
                    jobs.push_back({l, kind, n, seed++});

    // Sized in full before the threads start: each job writes only its own element and the vector
    // never grows, so the writes need no lock.
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < std::max(1u, threads); ++k)
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread. A thread stops when the
            // index it draws is past the end, so slow and fast jobs even out without a fixed
            // split.
            for (std::size_t i; (i = next++) < jobs.size();) {
                const Trial& j = jobs[i];
                // A generator for each job, not for each thread, keeps the results the same
                // whatever the number of threads and whichever thread takes the job.
                std::mt19937_64 random(j.seed);
                const std::u16string plain =
                    bench::window(sources[static_cast<std::size_t>(j.language)], j.letters, random);
                std::u16string text = plain;
                if (j.kind != CipherKind::Plain) {
                    const ciphers::Cipher c = cipherOf(j.kind);
                    text = bench::encryptLetters(c, plain, bench::randomKey(c, random), random);
                }
                const language::Letters letters = language::letterIndices(text);
                const analysis::Identification id = analysis::identifyCipher(letters);
                Outcome& o = outcomes[i];
                o.first = id.ranking.front().kind;
                const analysis::IdentificationEvidence& e = id.evidence;
                // Monoalphabetic means the index lies past the midpoint between random letters and
                // the language. With 0.038 for random and 0.066 for the language, the limit is
                // 0.052.
                const bool mono =
                    e.indexOfCoincidence - e.randomIndex > 0.5 * (e.languageIndex - e.randomIndex);
                // Setting this environment variable prints one line of evidence for each text to
                // stderr. The two indices are rescaled so that 0 is random letters and 1 is the
                // language, which makes languages comparable.
                if (std::getenv("IDENTIFY_FEATURES"))
                    std::fprintf(
                        stderr, "F %s %.2f %.3f %.3f %.3f %.3f %.3f %.3f\n",
                        std::string(analysis::cipherKindName(j.kind)).c_str(),
                        e.periodStandardErrors,
                        (e.periodIndex - e.randomIndex) / (e.languageIndex - e.randomIndex),
                        (e.indexOfCoincidence - e.randomIndex) / (e.languageIndex - e.randomIndex),
                        e.reading, e.shiftedReading, e.autokeyReading, e.ownShares);
                // The reference can only answer substitution or Vigenère, so its column is 0% in
                // the rows of the other four kinds.
                o.referenceRight =
                    j.kind == (mono ? CipherKind::Substitution : CipherKind::Vigenere);
                if (misses && o.first != j.kind) {
                    std::string report;
                    for (char16_t c : analysis::identificationReport(id, u"\n"))
                        report.push_back(static_cast<char>(c));
                    std::fprintf(stderr, "%s %zu letters, %s taken for %s:\n%s\n",
                                 bench::kBenchLanguages[j.language], j.letters,
                                 std::string(analysis::cipherKindName(j.kind)).c_str(),
                                 std::string(analysis::cipherKindName(o.first)).c_str(),
                                 report.c_str());
                }
            }
        });
    // The outcomes may be read only after this, as joining is what makes the threads' writes
    // visible here.
    for (std::thread& t : pool)
        t.join();

    std::printf("Right cipher first, %d texts for each cell (reference: the index of "
                "coincidence alone).\n\n| letters | cipher | en | de | fr | es | all | "
                "reference |\n|---|---|---|---|---|---|---|---|\n",
                trials);
    for (std::size_t n : lengths)
        for (CipherKind kind : kKinds) {
            int right[4] = {}, total = 0, all = 0, reference = 0;
            for (std::size_t i = 0; i < jobs.size(); ++i)
                if (jobs[i].letters == n && jobs[i].kind == kind) {
                    const bool r = outcomes[i].first == kind;
                    right[jobs[i].language] += r;
                    all += r;
                    reference += outcomes[i].referenceRight;
                    ++total;
                }
            // A language's share is out of trials, the last two out of total, which is four times
            // as many. With 50 trials and 45, 40, 50 and 47 right, the row reads 90%, 80%, 100%,
            // 94% and 182 / 200 = 91.0%.
            std::printf("| %zu | %s | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.1f%% | %.1f%% |\n", n,
                        std::string(analysis::cipherKindName(kind)).c_str(),
                        100.0 * right[0] / trials, 100.0 * right[1] / trials,
                        100.0 * right[2] / trials, 100.0 * right[3] / trials, 100.0 * all / total,
                        100.0 * reference / total);
        }
    return 0;
}
