// SPDX-License-Identifier: GPL-3.0-or-later
// Substitution, Vigenere, columnar and autokey: both directions, both modes, any key box
// and text. Each case checks the cipher's own promise (round trip, alignment of the key with
// the letters, refusal exactly when the key cannot work) against a direct reading of it.
#include "fuzz_input.h"

#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/text/text.h"

#include <algorithm>
#include <numeric>
#include <string>

using namespace ciphendo;
using namespace ciphendo::text;
using namespace ciphendo::ciphers;

namespace {

// Builds the expected letters-only output, so the checks that use it cover the spacing as well as
// the letters.
std::u16string grouped(std::u16string_view letters) {
    GroupedOutput out;
    for (char16_t c : letters)
        out.appendLetter(c);
    return out.take();
}

bool hasLetter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), isLetter);
}

// Adding 26 between the two remainders keeps the result in 0 ... 25 even for a negative sum, since
// % takes the sign of its left operand: 24 + 5 gives 3, and 0 - 3 gives 23.
int shiftIndex(int i, int k) {
    return ((i + k) % 26 + 26) % 26;
}

// The key box: sometimes a whole alphabet in fuzzer-chosen order between junk, so that the
// substitution round trip is reached, otherwise free text.
std::u16string keyBox(FuzzedDataProvider& data) {
    if (!data.ConsumeBool())
        return fuzz::consumeText(data, 80);
    std::u16string alphabet(26, u'A');
    std::iota(alphabet.begin(), alphabet.end(), u'A');
    // Each step only swaps two places, so the alphabet stays a permutation whatever the fuzzer
    // chooses. When the input runs out the provider returns 0, which is still a valid index.
    for (std::size_t i = 25; i > 0; --i)
        std::swap(alphabet[i], alphabet[data.ConsumeIntegralInRange<std::size_t>(0, i)]);
    if (data.ConsumeBool())
        alphabet[0] = toLowerAscii(alphabet[0]);
    // The junk in front may itself hold letters. They then count as key letters and push the end
    // of the alphabet out of the first 26, so keys with repeated letters come up here too.
    return fuzz::consumeText(data, 4) + alphabet + fuzz::consumeText(data, 8);
}

void substitution(std::u16string_view plain, std::u16string_view key) {
    const std::u16string k = keyLetters(key);
    const TextResult kept = encryptSubstitution(plain, key, true);
    const TextResult lettersOnly = encryptSubstitution(plain, key, false);
    if (k.size() < 26) {
        FUZZ_CHECK(kept.refused() && lettersOnly.refused());
        FUZZ_CHECK(kept.message() ==
                   u"Error, expected a key with 26 letters for a substitution cipher.");
        FUZZ_CHECK(decryptSubstitution(plain, key, false).message() == u"Key length too short");
        return;
    }
    FUZZ_CHECK(!kept.refused() && kept.text().size() == plain.size());
    std::u16string mapped;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char16_t want = isLetter(plain[i]) ? k[letterIndex(plain[i])] : plain[i];
        FUZZ_CHECK(kept.text()[i] == want);
        if (isLetter(plain[i]))
            mapped.push_back(want);
    }
    FUZZ_CHECK(lettersOnly.text() == grouped(mapped));

    std::u16string first26 = k.substr(0, 26);
    std::sort(first26.begin(), first26.end());
    const bool permutation = std::unique(first26.begin(), first26.end()) == first26.end();
    // A key that repeats a letter encrypts, with a warning.
    FUZZ_CHECK(kept.warning().empty() == permutation && lettersOnly.warning() == kept.warning());
    const TextResult back = decryptSubstitution(kept.text(), key, true);
    if (!permutation) {
        FUZZ_CHECK(back.refused() && back.message() == u"Some letters did not have inverses");
        return;
    }
    // Decryption ignores the check box and the case, and drops every non-letter.
    FUZZ_CHECK(!back.refused() && back.text() == upperAscii(stripToLetters(plain)));
    FUZZ_CHECK(decryptSubstitution(lettersOnly.text(), key, false).text() == back.text());
}

void vigenere(std::u16string_view plain, std::u16string_view key) {
    const std::u16string k = keyLetters(key);
    const TextResult kept = encryptVigenere(plain, key, true);
    const TextResult lettersOnly = encryptVigenere(plain, key, false);
    const bool refuse = k.empty() && hasLetter(plain);
    FUZZ_CHECK(kept.refused() == refuse && lettersOnly.refused() == refuse);
    FUZZ_CHECK(decryptVigenere(plain, key, true).refused() == refuse);
    if (refuse)
        return;
    // Only letters advance the key.
    FUZZ_CHECK(kept.text().size() == plain.size());
    std::size_t j = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char16_t p = plain[i], c = kept.text()[i];
        if (!isLetter(p)) {
            FUZZ_CHECK(c == p);
            continue;
        }
        const int want = shiftIndex(letterIndex(p), letterIndex(k[j++ % k.size()]));
        FUZZ_CHECK(c == (isUpper(p) ? upperLetter(want) : lowerLetter(want)));
    }
    FUZZ_CHECK(lettersOnly.text() == grouped(upperAscii(stripToLetters(kept.text()))));
    FUZZ_CHECK(decryptVigenere(kept.text(), key, true).text() == plain);
    FUZZ_CHECK(decryptVigenere(lettersOnly.text(), key, false).text() ==
               grouped(upperAscii(stripToLetters(plain))));
    if (k.size() == 1) {
        const std::string digits = std::to_string(letterIndex(k[0]));
        const std::u16string shift(digits.begin(), digits.end());
        FUZZ_CHECK(encryptCaesar(plain, shift, true).text() == kept.text());
    }
}

void columnar(std::u16string_view plain, std::u16string_view key, std::uint32_t seed) {
    const std::u16string k = keyLetters(key);
    PaddingGenerator padding(seed), expected(seed);
    const TextResult kept = encryptColumnar(plain, key, true, padding);
    if (k.empty()) {
        FUZZ_CHECK(kept.refused() && decryptColumnar(plain, key, true).refused());
        return;
    }
    const std::size_t w = k.size(), n = plain.size(), cells = (n + w - 1) / w * w;
    FUZZ_CHECK(!kept.refused() && kept.text().size() == cells);
    // Decryption undoes encryption; the padding is the generator's next letters.
    const std::u16string pad = expected.letters(cells - n);
    const TextResult back = decryptColumnar(kept.text(), key, true);
    FUZZ_CHECK(!back.refused() && back.text() == std::u16string(plain) + pad);
    // Any cipher text decrypts onto a full grid that encrypts back to it, blanks filling the
    // cells it did not reach; a full grid draws no padding.
    const TextResult opened = decryptColumnar(plain, key, true);
    FUZZ_CHECK(opened.text().size() == cells);
    PaddingGenerator unused(seed);
    FUZZ_CHECK(encryptColumnar(opened.text(), key, true, unused).text() ==
               std::u16string(plain) + std::u16string(cells - n, u' '));

    // Letters-only: the upper-cased letters go through the grid; decryption keeps case.
    PaddingGenerator padding2(seed), expected2(seed);
    const std::u16string letters = upperAscii(stripToLetters(plain));
    const TextResult lettersOnly = encryptColumnar(plain, key, false, padding2);
    const std::size_t cells2 = (letters.size() + w - 1) / w * w;
    FUZZ_CHECK(lettersOnly.text().size() == cells2);
    FUZZ_CHECK(decryptColumnar(lettersOnly.text(), key, false).text() ==
               letters + expected2.letters(cells2 - letters.size()));
}

void autokey(std::u16string_view plain, std::u16string_view key) {
    const char16_t* const kPreserve =
        u"Autokey currently does not support preservation of punctuation.";
    FUZZ_CHECK(encryptAutokey(plain, key, true).message() == kPreserve);
    FUZZ_CHECK(decryptAutokey(plain, key, true).message() == kPreserve);
    const std::u16string k = keyLetters(key);
    const std::u16string letters = stripToLetters(plain);
    const TextResult sealed = encryptAutokey(plain, key, false);
    // Without key letters the running key would be the text itself: refused both ways.
    if (k.empty() && !letters.empty()) {
        FUZZ_CHECK(sealed.refused() && decryptAutokey(plain, key, false).refused());
        return;
    }
    FUZZ_CHECK(!sealed.refused());
    // The key stream is the key letters followed by the plain letters.
    const std::u16string stream = keyLetters(std::u16string(key) + letters);
    std::u16string want;
    for (std::size_t i = 0; i < letters.size(); ++i)
        want.push_back(upperLetter(shiftIndex(letterIndex(letters[i]), letterIndex(stream[i]))));
    FUZZ_CHECK(sealed.text() == grouped(want));
    const TextResult back = decryptAutokey(sealed.text(), key, false);
    if (k.empty() && !letters.empty()) {
        FUZZ_CHECK(back.refused());
        return;
    }
    FUZZ_CHECK(!back.refused() && back.text() == grouped(upperAscii(letters)));
    if (k.size() >= letters.size())
        FUZZ_CHECK(sealed.text() == encryptVigenere(plain, key, false).text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int which = data.ConsumeIntegralInRange(0, 3);
    // The seed is drawn for every cipher, though only columnar uses it, so the key and text are
    // read the same way whichever cipher is chosen.
    const std::uint32_t seed = data.ConsumeIntegral<std::uint32_t>();
    const std::u16string key = keyBox(data);
    const std::u16string plain = fuzz::textFrom(data.ConsumeRemainingBytesAsString());
    switch (which) {
    case 0:
        substitution(plain, key);
        break;
    case 1:
        vigenere(plain, key);
        break;
    case 2:
        columnar(plain, key, seed);
        break;
    default:
        autokey(plain, key);
        break;
    }
    return 0;
}
