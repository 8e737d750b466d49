// SPDX-License-Identifier: GPL-3.0-or-later
// Caesar: both directions and both modes on any key box and any text.
#include "fuzz_input.h"

#include "core/ciphers/caesar.h"
#include "core/text/text.h"

using namespace ciphendo;
using namespace ciphendo::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::u16string key = fuzz::consumeText(data, 64);
    const std::u16string plain = fuzz::textFrom(data.ConsumeRemainingBytesAsString());

    const int shift = ciphers::caesarShift(key);
    FUZZ_CHECK(shift >= 0 && shift < 26);
    FUZZ_CHECK((static_cast<long long>(wtoi(key)) - shift) % 26 == 0);
    // A key box with no number in it would be shift 0 and hand out the plain text: refused
    // in both directions. The empty box is shift 0.
    if (!key.empty() && !readsNumber(key)) {
        FUZZ_CHECK(ciphers::encryptCaesar(plain, key, true).refused() &&
                   ciphers::encryptCaesar(plain, key, false).refused() &&
                   ciphers::decryptCaesar(plain, key, true).refused());
        return 0;
    }

    // Preserve mode moves letters within their case and keeps everything else in place;
    // decryption with the same key gives the text back exactly.
    const TextResult kept = ciphers::encryptCaesar(plain, key, true);
    FUZZ_CHECK(!kept.refused());
    FUZZ_CHECK(kept.text().size() == plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char16_t p = plain[i], c = kept.text()[i];
        if (isUpper(p))
            FUZZ_CHECK(c == upperLetter((letterIndex(p) + shift) % 26));
        else if (isLower(p))
            FUZZ_CHECK(c == lowerLetter((letterIndex(p) + shift) % 26));
        else
            FUZZ_CHECK(c == p);
    }
    const TextResult back = ciphers::decryptCaesar(kept.text(), key, false);
    FUZZ_CHECK(!back.refused() && back.text() == plain);
    // Decryption does not read the check box.
    FUZZ_CHECK(ciphers::decryptCaesar(kept.text(), key, true).text() == plain);

    // Letters-only mode: the shifted letters in upper case, grouped in fours; decryption
    // keeps the group blanks and gives the plain letters upper-cased.
    const TextResult grouped = ciphers::encryptCaesar(plain, key, false);
    FUZZ_CHECK(!grouped.refused());
    const std::u16string letters = upperAscii(stripToLetters(plain));
    const std::u16string& g = grouped.text();
    FUZZ_CHECK(g.size() == letters.size() + letters.size() / 4);
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (i % 5 == 4)
            FUZZ_CHECK(g[i] == u' ');
        else
            FUZZ_CHECK(g[i] == upperLetter((letterIndex(letters[i - i / 5]) + shift) % 26));
    }
    const TextResult opened = ciphers::decryptCaesar(g, key, false);
    FUZZ_CHECK(stripToLetters(opened.text()) == letters);
    FUZZ_CHECK(opened.text().size() == g.size());
    return 0;
}
