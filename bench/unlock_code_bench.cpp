// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of checking one unlock-code answer: the Argon2id check the program does now,
// against a salted SHA-256 of the same answer in the same run (what a check cost before,
// and still the cost of one guess for anyone holding such a digest). The ratio of the two
// times is how much slower every guess at a code has become; the Argon2id time itself is
// what a student waits after pressing OK (about 50 ms is the aim).
// Run: build/bench/bench_unlock_code_bench
#include "platform/unlock_code_hash.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>

namespace {

// A wrong answer costs exactly what the right one does, and no code is needed here.
const QByteArray kAnswer = "NOTTHECODE";

void Argon2idCheck(benchmark::State& state) {
    static const QByteArray digest = ciphendo::platform::hashUnlockCode("SOMESCHOOLCODE");
    for (auto _ : state)
        benchmark::DoNotOptimize(ciphendo::platform::matchesUnlockDigest(digest, kAnswer));
}
BENCHMARK(Argon2idCheck)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SaltedSha256Check(benchmark::State& state) {
    const QByteArray salt = "0123456789abcdef0123456789abcdef";
    const QByteArray expected =
        QCryptographicHash::hash(salt + "SOMESCHOOLCODE", QCryptographicHash::Sha256).toHex();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QCryptographicHash::hash(salt + kAnswer, QCryptographicHash::Sha256).toHex() ==
            expected);
}
BENCHMARK(SaltedSha256Check)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
