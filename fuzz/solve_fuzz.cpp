// SPDX-License-Identifier: GPL-3.0-or-later
// The solvers as the front ends call them, through solve(): every cipher with every option
// on short hostile texts. A solved result's keys are keys the decryption takes and give the
// plain text it reports; a refusal says why; nothing escapes, whatever the options.
#include "fuzz_input.h"

#include "core/breaking/solver.h"
#include "core/ciphers/columnar.h"
#include "core/text/text.h"

#include <cmath>
#include <limits>

using namespace ciphendo;
using namespace ciphendo::breaking;

namespace {

std::u16string withoutFinalLineBreaks(std::u16string_view text) {
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r'))
        text.remove_suffix(1);
    return std::u16string(text);
}

// What the decryption that the candidate names writes for the cipher text.
std::u16string decryption(ciphers::Cipher cipher, std::u16string_view cipherText,
                          const Candidate& candidate) {
    const bool lettersOnly = isLettersOnlyForm(cipherText);
    if (cipher == ciphers::Cipher::Columnar) {
        const std::u16string text =
            lettersOnly ? text::stripToLetters(cipherText) : withoutFinalLineBreaks(cipherText);
        const auto decrypt = candidate.unpaddedColumnar ? ciphers::decryptColumnarUnpadded
                                                        : ciphers::decryptColumnar;
        const TextResult plain = decrypt(text, candidate.key, !lettersOnly);
        FUZZ_CHECK(!plain.refused());
        return plain.text();
    }
    const bool preserve = cipher != ciphers::Cipher::Autokey && !lettersOnly;
    const TextResult plain =
        ciphers::findCipher(cipher)->decrypt(cipherText, candidate.key, preserve);
    FUZZ_CHECK(!plain.refused());
    return plain.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto cipher = static_cast<ciphers::Cipher>(
        data.ConsumeIntegralInRange<int>(0, static_cast<int>(ciphers::kCipherCount) - 1));
    SolveOptions options;
    const std::span<const language::LanguageStats> languages = language::languages();
    const auto choice = data.ConsumeIntegralInRange<std::size_t>(0, languages.size());
    options.language = choice < languages.size() ? &languages[choice] : nullptr;
    // Mostly "find it out" or a small length, now and then any number at all.
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        break;
    case 1:
    case 2:
        options.keyLength = data.ConsumeIntegralInRange<std::size_t>(1, 30);
        break;
    default:
        options.keyLength = data.ConsumeIntegral<std::size_t>();
    }
    if (data.ConsumeBool())
        options.fixedKey = fuzz::consumeText(data, 40);
    options.seed = data.ConsumeIntegral<std::uint64_t>();
    // The search is bounded so that one input stays fast; what is fuzzed is where the
    // solvers go, not how far.
    options.effort = data.ConsumeFloatingPointInRange(0.0, 0.2);
    options.maxCandidates = data.ConsumeIntegralInRange<std::size_t>(0, 8);
    const std::u16string cipherText = fuzz::textFrom(data.ConsumeRandomLengthString(400));

    const SolveResult result = solve(cipher, cipherText, options);
    FUZZ_CHECK(result.status != SolveStatus::Stopped);
    if (result.status == SolveStatus::Refused) {
        FUZZ_CHECK(!result.message.text().empty() && result.candidates.empty());
        return 0;
    }
    FUZZ_CHECK(!result.candidates.empty());
    if (cipher != ciphers::Cipher::Caesar)
        FUZZ_CHECK(result.candidates.size() <= std::max<std::size_t>(1, options.maxCandidates));
    FUZZ_CHECK(std::isfinite(result.readingThreshold));
    for (const Candidate& candidate : result.candidates) {
        FUZZ_CHECK(std::isfinite(candidate.score));
        FUZZ_CHECK(candidate.language != nullptr);
        if (options.language)
            FUZZ_CHECK(candidate.language == options.language);
        FUZZ_CHECK(candidate.plainText == decryption(cipher, cipherText, candidate));
    }
    // What the front ends say of an answer that does not read.
    if (!result.readsAsLanguage())
        FUZZ_CHECK(!notReadingMessage(result, options).text().empty());
    return 0;
}
