// SPDX-License-Identifier: GPL-3.0-or-later
// What an exercise makes of the answers a student gives: any Plain Text box, Key box and
// handed-in file against any exercise (any answer length, hints, cipher). Every candidate
// has the answer's length in upper-case letters, the boxes' candidates come without
// repeats, and the hint button counts within the hints.
#include "fuzz_input.h"

#include "core/exercises/exercise.h"
#include "core/exercises/exercise_session.h"

#include <algorithm>
#include <limits>

using namespace ciphendo;
using namespace ciphendo::exercises;

namespace {

std::optional<ciphers::Cipher> consumeCipher(FuzzedDataProvider& data) {
    const int n = data.ConsumeIntegralInRange<int>(-1, static_cast<int>(ciphers::kCipherCount) - 1);
    if (n < 0)
        return std::nullopt;
    return static_cast<ciphers::Cipher>(n);
}

void checkCandidate(const Exercise& exercise, const std::string& candidate) {
    FUZZ_CHECK(candidate.size() == exercise.answerLength);
    FUZZ_CHECK(std::all_of(candidate.begin(), candidate.end(),
                           [](char c) { return c >= 'A' && c <= 'Z'; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    Exercise exercise;
    exercise.cipher = consumeCipher(data);
    // Mostly lengths near the texts', now and then any at all.
    exercise.answerLength = data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 300)
                                               : data.ConsumeIntegral<std::size_t>();
    for (int hints = data.ConsumeIntegralInRange(0, 4); hints > 0; --hints)
        exercise.hints.push_back(fuzz::consumeText(data, 16));
    const int hintsTaken = data.ConsumeIntegral<int>();
    const std::optional<ciphers::Cipher> chosen = consumeCipher(data);
    const std::u16string key = fuzz::consumeText(data, 64);
    const std::u16string plain = fuzz::consumeText(data, 1024);
    const std::u16string answer = fuzz::consumeText(data, 1024);
    const std::u16string cipherText = fuzz::textFrom(data.ConsumeRemainingBytesAsString());

    // A handed-in file: its plain text first, then what it gives as a key, never twice.
    const std::vector<std::string> handedIn = answerCandidates(exercise, cipherText, answer);
    FUZZ_CHECK(handedIn.size() <= 2);
    FUZZ_CHECK(handedIn.size() < 2 || handedIn[0] != handedIn[1]);
    for (const std::string& candidate : handedIn)
        checkCandidate(exercise, candidate);
    if (const auto fromPlain = plainCandidate(exercise, cipherText, answer))
        FUZZ_CHECK(!handedIn.empty() && handedIn.front() == *fromPlain &&
                   answerLetters(answer).starts_with(*fromPlain));

    // The exercise bar.
    ExerciseSession session(exercise, hintsTaken, data.ConsumeBool());
    FUZZ_CHECK(session.hintsTaken() >= 0 &&
               static_cast<std::size_t>(session.hintsTaken()) <= exercise.hints.size());
    while (session.hasMoreHints()) {
        const int before = session.hintsTaken();
        FUZZ_CHECK(!session.hintButtonText().text().empty());
        FUZZ_CHECK(session.takeHint() == before + 1);
    }
    FUZZ_CHECK(session.takeHint() == static_cast<int>(exercise.hints.size()));
    FUZZ_CHECK(!session.hintButtonText().text().empty());

    const std::vector<std::string> decrypted = session.decryptCandidates(plain, cipherText);
    const std::vector<std::string> checked =
        session.checkCandidates(plain, cipherText, key, chosen);
    FUZZ_CHECK(decrypted.size() <= 1 && checked.size() <= 2);
    FUZZ_CHECK(std::equal(decrypted.begin(), decrypted.end(), checked.begin()));
    FUZZ_CHECK(checked.size() < 2 || checked[0] != checked[1]);
    for (const std::string& candidate : checked)
        checkCandidate(exercise, candidate);
    return 0;
}
