// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of checking one answer to an exercise, which the goal puts under 0.1 s: a plain
// text (one Argon2id run), and a key, which is tried as a plain text first and then decrypted
// and compared (two runs, the most a check costs). The reference in the same run is the check
// of an unlock code, the other Argon2id check a student waits for (about 50 ms on a classroom
// desktop); the ratios say how the exercise check compares on any machine.
// Run: build/bench/bench_exercise_check_bench
#include "core/ciphers/cipher.h"
#include "core/exercises/exercise.h"
#include "platform/exercise_answer.h"
#include "platform/unlock_code_hash.h"
#include "support/public_domain_passages.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ciphendo;

struct Setup {
    exercises::Exercise exercise;
    std::u16string cipherText;
};

const Setup& setup() {
    static const Setup made = [] {
        Setup s;
        const std::u16string plain(passages::kEnglishPassage);
        s.cipherText =
            ciphers::findCipher(ciphers::Cipher::Vigenere)->encrypt(plain, u"LINCOLN", true).text();
        const std::string letters = exercises::answerLetters(plain);
        s.exercise.cipher = ciphers::Cipher::Vigenere;
        s.exercise.answerLength = letters.size();
        s.exercise.answerDigest = platform::exerciseAnswerDigest(letters).toStdString();
        return s;
    }();
    return made;
}

void check(benchmark::State& state, std::u16string_view answer) {
    const Setup& s = setup();
    for (auto _ : state) {
        const auto candidates = exercises::answerCandidates(s.exercise, s.cipherText, answer);
        benchmark::DoNotOptimize(platform::matchesExerciseAnswer(s.exercise, candidates));
    }
}

void CheckPlainText(benchmark::State& state) {
    check(state, passages::kEnglishPassage);
}
BENCHMARK(CheckPlainText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A wrong key of the answer's length costs the most: both candidates are digested.
void CheckKeyTriedBothWays(benchmark::State& state) {
    const Setup& s = setup();
    std::u16string key(s.exercise.answerLength, u'B');
    check(state, key);
}
BENCHMARK(CheckKeyTriedBothWays)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReferenceUnlockCodeCheck(benchmark::State& state) {
    static const QByteArray digest = platform::hashUnlockCode("SOMESCHOOLCODE");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::matchesUnlockDigest(digest, "NOTTHECODE"));
}
BENCHMARK(ReferenceUnlockCodeCheck)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
