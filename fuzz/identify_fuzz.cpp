// SPDX-License-Identifier: GPL-3.0-or-later
// "Which cipher is this?" on any letters, with or without a language: all six kinds or none,
// each scored from 0 to 1, best first, and a report with a line for each.
#include "fuzz_input.h"

#include "core/analysis/cipher_identification.h"
#include "core/language/fitness.h"

#include <algorithm>
#include <cmath>

using namespace ciphendo;
using namespace ciphendo::analysis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::span<const language::LanguageStats> languages = language::languages();
    const auto choice = data.ConsumeIntegralInRange<std::size_t>(0, languages.size());
    const language::LanguageStats* given = choice < languages.size() ? &languages[choice] : nullptr;
    const std::u16string_view lineBreak = data.ConsumeBool() ? u"\n" : u"\r\n";
    // A few times the shortest text that is judged: the autokey signature runs a solver,
    // whose cost on long texts says nothing more about bad input.
    const std::u16string text = fuzz::textFrom(data.ConsumeRandomLengthString(160));
    const language::Letters letters = language::letterIndices(text);

    const Identification identification = identifyCipher(letters, given);
    const std::u16string report = identificationReport(identification, lineBreak);
    if (letters.size() < kMinimumLettersForIdentification) {
        FUZZ_CHECK(identification.ranking.empty() && report.empty());
        return 0;
    }
    FUZZ_CHECK(identification.ranking.size() == kCipherKinds);
    const IdentificationEvidence& e = identification.evidence;
    FUZZ_CHECK(e.language != nullptr && e.readingLanguage != nullptr);
    if (given)
        FUZZ_CHECK(e.language == given);
    FUZZ_CHECK(e.letters == std::min<std::size_t>(letters.size(), 1000));
    for (double figure : {e.indexOfCoincidence, e.reading, e.ownShares, e.shiftedShares,
                          e.sortedShares, e.periodIndex, e.periodStandardErrors, e.autokeyReading})
        FUZZ_CHECK(std::isfinite(figure));
    FUZZ_CHECK(e.shift >= 1 && e.shift <= 25 && e.period >= 2);
    std::array<bool, kCipherKinds> seen{};
    for (std::size_t i = 0; i < kCipherKinds; ++i) {
        const CipherGuess& guess = identification.ranking[i];
        FUZZ_CHECK(guess.score >= 0 && guess.score <= 1);
        FUZZ_CHECK(i == 0 || identification.ranking[i - 1].score >= guess.score);
        seen[static_cast<std::size_t>(guess.kind)] = true;
    }
    FUZZ_CHECK(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
    std::size_t lines = 0;
    for (std::size_t at = report.find(lineBreak); at != std::u16string::npos;
         at = report.find(lineBreak, at + lineBreak.size()))
        ++lines;
    FUZZ_CHECK(lines == kCipherKinds);
    return 0;
}
