// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths (Caesar in vector lanes, Vigenère by step tables, the four-lane letter
// histogram, the word-sized Montgomery arithmetic) against the same work written the plain way,
// letter by letter, over long texts full of the code units next to the letters and of non-ASCII
// units that look like letters once a bit is cleared.
#include "core/analysis/frequency.h"
#include "core/bigint/arithmetic.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/vigenere.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/montgomery.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"
#include "support/plain_ciphers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace ciphendo;

namespace {

std::u16string trickyText(std::size_t size, unsigned seed) {
    static const char16_t kUnits[] = {
        u'@',   u'A',   u'Z',   u'[',   u'`',   u'a',   u'z',   u'{',   u' ',   u'\n',  u'\r',
        0x00C1, 0x0141, 0x0161, 0x8041, 0xFF41, 0xFF5A, 0xD83D, 0xDD11, 0x0000, 0xFFFF, 0x7FDA};
    std::mt19937 rng(seed);
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned r = rng() % 3;
        text.push_back(r == 0 ? kUnits[rng() % std::size(kUnits)]
                              : static_cast<char16_t>((r == 1 ? u'a' : u'A') + rng() % 26));
    }
    return text;
}

} // namespace

TEST(CaesarLongText, FastPathsMatchTheLetterByLetterCipher) {
    // Lengths around the eight-unit steps, and one long text.
    for (std::size_t size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 1000, 100003})
        for (int shift : {0, 1, 13, 25})
            for (bool preserve : {false, true}) {
                const std::u16string text = trickyText(size, static_cast<unsigned>(size) + 1);
                const std::string digits = std::to_string(shift);
                const std::u16string key(digits.begin(), digits.end());
                EXPECT_EQ(ciphers::encryptCaesar(text, key, preserve).text(),
                          plain::caesar(text, shift, preserve))
                    << "size " << size << " shift " << shift << " preserve " << preserve;
            }
}

TEST(VigenereLongText, StepTablesMatchTheLetterByLetterCipher) {
    // Keys around the table's repeat length, lengths around the key's, and one long text.
    for (std::size_t size : {0, 1, 5, 4095, 4097, 100003})
        for (std::u16string_view key :
             {u"K", u"LEMON", u"a1b2-c",
              u"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"})
            for (bool preserve : {false, true}) {
                const std::u16string text = trickyText(size, static_cast<unsigned>(size) + 7);
                EXPECT_EQ(ciphers::encryptVigenere(text, key, preserve).text(),
                          plain::vigenere(text, key, preserve, false))
                    << "size " << size << " preserve " << preserve;
                EXPECT_EQ(ciphers::decryptVigenere(text, key, preserve).text(),
                          plain::vigenere(text, key, preserve, true))
                    << "size " << size << " preserve " << preserve;
            }
}

TEST(LetterCountsLongText, FourLanesMatchTheLetterByLetterCount) {
    for (std::size_t size : {0, 1, 3, 4, 5, 100003})
        EXPECT_EQ(analysis::letterCounts(trickyText(size, static_cast<unsigned>(size) + 3)),
                  plain::letterCounts(trickyText(size, static_cast<unsigned>(size) + 3)))
            << "size " << size;
}

TEST(MontgomeryWords, ProductsSumsAndPowersMatchGmp) {
    using numtheory::detail::u128;
    std::mt19937_64 rng(5);
    const auto check = [](const auto& m, u128 n, u128 a, u128 b, std::uint64_t e) {
        const auto toMpz = [](bigint::Integer& z, u128 v) { z = numtheory::detail::fromU128(v); };
        bigint::Integer zn, za, zb, expect;
        toMpz(zn, n);
        toMpz(za, a % n);
        toMpz(zb, b % n);
        using V = typename std::decay_t<decltype(m)>::Value;
        const V ma = m.to(static_cast<V>(a % n)), mb = m.to(static_cast<V>(b % n));
        EXPECT_EQ(numtheory::detail::fromU128(m.from(m.mul(ma, mb))), za * zb % zn);
        EXPECT_EQ(numtheory::detail::fromU128(m.from(m.add(ma, mb))), (za + zb) % zn);
        EXPECT_EQ(numtheory::detail::fromU128(m.from(m.sub(ma, mb))), ((za - zb) % zn + zn) % zn);
        EXPECT_EQ(numtheory::detail::fromU128(m.from(m.pow(ma, e))),
                  numtheory::powMod(za, bigint::Integer::fromUnsigned(e), zn));
    };
    // Odd moduli at the edges of each word size, and random ones.
    std::vector<std::uint64_t> small{3, 5, 0xFFFFFFFFFFFFFFC5ULL, 0x8000000000000001ULL,
                                     0xFFFFFFFFFFFFFFFFULL};
    for (int i = 0; i < 50; ++i)
        small.push_back(rng() | 1);
    for (std::uint64_t n : small)
        for (int i = 0; i < 20; ++i)
            check(numtheory::detail::Mont64(n), n, rng(), rng(), rng());
    std::vector<u128> wide{(static_cast<u128>(1) << 64) + 1, ~static_cast<u128>(0)};
    for (int i = 0; i < 50; ++i)
        wide.push_back(((static_cast<u128>(rng()) << 64) | rng()) | 1);
    for (u128 n : wide)
        for (int i = 0; i < 20; ++i)
            check(numtheory::detail::Mont128(n), n, (static_cast<u128>(rng()) << 64) | rng(),
                  (static_cast<u128>(rng()) << 64) | rng(), rng());
}

// The byte packer against the plain reading of it, on bytes of every kind (letters of both
// cases, the characters around them, UTF-8 beyond ASCII) and at every length around the
// sixteen bytes the vector path takes at a time.
TEST(FastPaths, UpperLetterBytesPackAsOneByOne) {
    std::mt19937 rng(11);
    const std::string alphabet = "aAzZ@[`{ 09.\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xDF\xC1\xE1";
    for (std::size_t length = 0; length < 80; ++length) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(alphabet[rng() % alphabet.size()]);
        std::string want;
        for (const char c : bytes)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                want.push_back(static_cast<char>(c & ~0x20));
        std::string out(bytes.size(), '\0');
        out.resize(ciphendo::text::packUpperLetterBytes(bytes, out.data()));
        EXPECT_EQ(out, want) << length;
    }
}
