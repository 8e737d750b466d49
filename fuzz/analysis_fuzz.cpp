// SPDX-License-Identifier: GPL-3.0-or-later
// Letter counts, digraphs and the letter counts per key position on any cipher box, against
// direct counts (autocorrelation has its own target).
#include "fuzz_input.h"

#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <string>

using namespace ciphendo;
using namespace ciphendo::text;
using namespace ciphendo::analysis;

namespace {

std::u16string u16(const std::string& s) {
    return {s.begin(), s.end()};
}

void letters(std::u16string_view cipher, std::u16string_view lineBreak) {
    const std::u16string t = upperAscii(stripToLetters(cipher));
    FUZZ_CHECK(analysisText(cipher) == t);
    std::array<std::int64_t, 26> want{};
    for (char16_t c : t)
        ++want[letterIndex(c)];
    FUZZ_CHECK(letterCounts(cipher) == want);
    std::u16string report;
    for (int i = 0; i < 26; ++i)
        report += upperLetter(i) + u16(": " + std::to_string(want[i])) + std::u16string(lineBreak);
    FUZZ_CHECK(frequencyReport(cipher, lineBreak) == report);

    // Digraphs: overlapping pairs of the letters alone, most frequent first, ties in
    // alphabetical order, and only the pairs that occur.
    std::array<std::int64_t, 676> pairs{};
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        ++pairs[letterIndex(t[i]) * 26 + letterIndex(t[i + 1])];
    FUZZ_CHECK(digraphTable(cipher) == pairs);
    const std::vector<DigraphCount> counts = digraphCounts(cipher);
    std::size_t occurring = 0;
    for (std::int64_t c : pairs)
        occurring += c != 0;
    FUZZ_CHECK(counts.size() == occurring);
    std::u16string digraphs;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const DigraphCount& d = counts[i];
        FUZZ_CHECK(isUpper(d.pair[0]) && isUpper(d.pair[1]));
        FUZZ_CHECK(d.count == pairs[letterIndex(d.pair[0]) * 26 + letterIndex(d.pair[1])]);
        if (i > 0) {
            const DigraphCount& p = counts[i - 1];
            FUZZ_CHECK(p.count > d.count || (p.count == d.count && p.pair < d.pair));
        }
        digraphs += std::u16string{d.pair[0], d.pair[1]} + u16(": " + std::to_string(d.count)) +
                    std::u16string(lineBreak);
    }
    FUZZ_CHECK(digraphReport(cipher, lineBreak) == digraphs);
}

void vigenereFrequency(std::u16string_view cipher, int keyLength, std::u16string_view lineBreak) {
    const std::u16string t = upperAscii(stripToLetters(cipher));
    const std::uint64_t bytes = vigenereFrequencyBytes(t.size(), keyLength, lineBreak.size());
    // Reports of many megabytes are correct but slow the fuzzer to a crawl; above a few
    // thousand columns only the refusal of what does not fit is checked.
    if (keyLength > 4000 && bytes <= kVigenereMemoryBudget)
        return;
    const TextResult report = vigenereFrequencyReport(cipher, keyLength, lineBreak);
    FUZZ_CHECK(report.refused() == (bytes > kVigenereMemoryBudget));
    if (report.refused()) {
        FUZZ_CHECK(report.message() == u"Out of memory.");
        return;
    }
    FUZZ_CHECK(report.text().size() * sizeof(char16_t) <= bytes);
    const std::size_t columns = keyLength < 1 ? 0 : static_cast<std::size_t>(keyLength);
    std::vector<std::array<std::int64_t, 26>> counts(columns);
    for (std::size_t i = 0; i < t.size() && columns > 0; ++i)
        ++counts[i % columns][letterIndex(t[i])];
    std::u16string want;
    for (int letter = 0; letter < 26; ++letter) {
        for (std::size_t m = 0; m < columns; ++m)
            want += upperLetter(letter) + u16(": " + std::to_string(counts[m][letter]) + "\t");
        want += lineBreak;
    }
    FUZZ_CHECK(report.text() == want);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const bool frequency = data.ConsumeBool();
    const std::u16string_view lineBreak = data.ConsumeBool() ? u"\n" : u"\r\n";
    // Mostly small key lengths, now and then any int, absurd ones included.
    const int keyLength =
        data.ConsumeBool() ? data.ConsumeIntegralInRange(-3, 40) : data.ConsumeIntegral<int>();
    const std::u16string cipher = fuzz::textFrom(data.ConsumeRemainingBytesAsString());
    if (frequency)
        letters(cipher, lineBreak);
    else
        vigenereFrequency(cipher, keyLength, lineBreak);
    return 0;
}
