// SPDX-License-Identifier: GPL-3.0-or-later
// Word breaks in every language on any run of letters, and the readable form of any text:
// the starts lie strictly inside the run in ascending order, the fit is a likelihood and a
// share, and the spaced form adds blanks between the letters and changes nothing else.
#include "fuzz_input.h"

#include "core/language/fitness.h"
#include "core/language/word_breaks.h"
#include "core/text/text.h"

#include <cmath>

using namespace ciphendo;
using namespace ciphendo::language;

namespace {

// Letters, blanks and line breaks alone: the letters-only form that spacedWords() splits.
bool lettersAndBlanks(std::u16string_view text) {
    for (char16_t c : text)
        if (!text::isLetter(c) && c != u' ' && c != u'\n' && c != u'\r')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::span<const LanguageStats> all = languages();
    const LanguageStats& language =
        all[data.ConsumeIntegralInRange<std::size_t>(0, all.size() - 1)];
    const std::u16string text = fuzz::textFrom(data.ConsumeRemainingBytesAsString());
    const Letters letters = letterIndices(text);

    const std::vector<std::size_t> starts = wordStarts(language, letters);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        FUZZ_CHECK(starts[i] > 0 && starts[i] < letters.size());
        FUZZ_CHECK(i == 0 || starts[i - 1] < starts[i]);
    }
    const WordsFit fit = wordsFit(language, letters);
    FUZZ_CHECK(fit.known >= 0 && fit.known <= 1);
    FUZZ_CHECK(!std::isnan(fit.log10) && fit.log10 <= 0);
    // Two letters or more always split into words, listed or not.
    if (letters.size() >= 2)
        FUZZ_CHECK(std::isfinite(fit.log10));

    const std::u16string spaced = spacedWords(text, language);
    if (!lettersAndBlanks(text)) {
        FUZZ_CHECK(spaced == text);
        return 0;
    }
    // The letters in their order and case, one blank before each word start.
    FUZZ_CHECK(text::stripToLetters(spaced) == text::stripToLetters(text));
    FUZZ_CHECK(spaced.size() == letters.size() + starts.size());
    FUZZ_CHECK(spaced.empty() || (spaced.front() != u' ' && spaced.back() != u' '));
    FUZZ_CHECK(spaced.find(u"  ") == std::u16string::npos);
    return 0;
}
