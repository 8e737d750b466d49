// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/caesar.h"

#include "core/common/message.h"
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CIPHENDO_CAESAR_SSSE3 1
#endif

namespace ciphendo::ciphers {

using namespace ciphendo::text;

int caesarShift(std::u16string_view keyBox) {
    const int key = wtoi(keyBox);
    const int r = key % 26;
    return r < 0 ? r + 26 : r;
}

int caesarDecryptionShift(std::u16string_view keyBox) {
    return (26 - caesarShift(keyBox)) % 26;
}

std::optional<std::u16string_view> caesarKeyRefusal(std::u16string_view keyBox) {
    if (keyBox.empty() || readsNumber(keyBox))
        return std::nullopt;
    return CIPHENDO_TR_NOOP("ciphendo", "Error, expected a key with a number for a Caesar shift "
                                        "cipher: the shift of each letter, such as 3.");
}

namespace {

// Writes text.size() code units to o.
void shiftPreserving(std::u16string_view text, int shift, char16_t* o) {
    const auto s = static_cast<std::uint16_t>(shift);
    const char16_t* in = text.data();
    std::size_t i = 0;
#ifdef CIPHENDO_CAESAR_SSSE3
    // SSE2 is part of every x86-64 processor. The compiler would widen the unsigned 16-bit
    // compares to 32 bits; flipping the top bit keeps them in 16-bit lanes.
    const __m128i fold = _mm_set1_epi16(static_cast<short>(0xFFDF));
    const __m128i capitalA = _mm_set1_epi16(u'A');
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i limit = _mm_set1_epi16(static_cast<short>(26 - 0x8000));
    const __m128i wrapAt = _mm_set1_epi16(static_cast<short>(25 - s));
    const __m128i plain = _mm_set1_epi16(static_cast<short>(s));
    const __m128i wrapped = _mm_set1_epi16(static_cast<short>(s - 26));
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i f = _mm_sub_epi16(_mm_and_si128(c, fold), capitalA);
        const __m128i letter = _mm_cmplt_epi16(_mm_xor_si128(f, bias), limit);
        // For a letter, f is 0..25: it wraps when f > 25 - s.
        const __m128i wraps = _mm_cmpgt_epi16(f, wrapAt);
        const __m128i delta =
            _mm_or_si128(_mm_and_si128(wraps, wrapped), _mm_andnot_si128(wraps, plain));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i),
                         _mm_add_epi16(c, _mm_and_si128(letter, delta)));
    }
#endif
    for (; i < text.size(); ++i) {
        const std::uint16_t c = in[i];
        const std::uint16_t f = text::foldedOffset(c);
        const std::uint16_t delta = f + s >= 26 ? static_cast<std::uint16_t>(s - 26) : s;
        o[i] = static_cast<char16_t>(c + (f < 26 ? delta : 0));
    }
}

} // namespace

void shiftLetterBytes(std::span<char> utf8, int shift) {
    const auto s = static_cast<std::uint8_t>(shift);
    auto* bytes = reinterpret_cast<unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
#ifdef CIPHENDO_CAESAR_SSSE3
    // The arithmetic of shiftPreserving() in sixteen byte lanes; a byte beyond ASCII stays
    // beyond "A" to "Z" when bit 5 is cleared, so it is never taken for a letter.
    const __m128i fold = _mm_set1_epi8(static_cast<char>(0xDF));
    const __m128i capitalA = _mm_set1_epi8('A');
    const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i limit = _mm_set1_epi8(static_cast<char>(26 - 0x80));
    const __m128i wrapAt = _mm_set1_epi8(static_cast<char>(25 - s));
    const __m128i plain = _mm_set1_epi8(static_cast<char>(s));
    const __m128i wrapped = _mm_set1_epi8(static_cast<char>(s - 26));
    for (; i + 16 <= size; i += 16) {
        auto* at = reinterpret_cast<__m128i*>(bytes + i);
        const __m128i c = _mm_loadu_si128(at);
        const __m128i f = _mm_sub_epi8(_mm_and_si128(c, fold), capitalA);
        const __m128i letter = _mm_cmplt_epi8(_mm_xor_si128(f, bias), limit);
        const __m128i wraps = _mm_cmpgt_epi8(f, wrapAt);
        const __m128i delta =
            _mm_or_si128(_mm_and_si128(wraps, wrapped), _mm_andnot_si128(wraps, plain));
        _mm_storeu_si128(at, _mm_add_epi8(c, _mm_and_si128(letter, delta)));
    }
#endif
    for (; i < size; ++i) {
        const std::uint16_t f = text::foldedOffset(bytes[i]);
        const std::uint8_t delta = f + s >= 26 ? static_cast<std::uint8_t>(s - 26) : s;
        bytes[i] = static_cast<unsigned char>(bytes[i] + (f < 26 ? delta : 0));
    }
}

namespace {

// Packs the shifted capitals of the letters of [in, in + size) to out and returns how many
// there are. Every code unit is stored, and the write position moves on only after a
// letter; it never passes the read position, so out needs no more room than size.
std::size_t packShiftedLetters(const char16_t* in, std::size_t size, char16_t* out,
                               std::uint16_t s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint16_t f = text::foldedOffset(in[i]);
        std::uint16_t up = f + s;
        up = up >= 26 ? static_cast<std::uint16_t>(up - 26) : up;
        out[n] = static_cast<char16_t>(u'A' + up);
        n += f < 26 ? 1 : 0;
    }
    return n;
}

#ifdef CIPHENDO_CAESAR_SSSE3
// For each 8-bit mask of letter lanes, the byte shuffle that moves those lanes to the front.
struct PackTable {
    alignas(16) std::array<std::array<std::uint8_t, 16>, 256> shuffle{};
    PackTable() {
        for (int mask = 0; mask < 256; ++mask) {
            int k = 0;
            for (int lane = 0; lane < 8; ++lane)
                if (mask & (1 << lane)) {
                    shuffle[mask][2 * k] = static_cast<std::uint8_t>(2 * lane);
                    shuffle[mask][2 * k + 1] = static_cast<std::uint8_t>(2 * lane + 1);
                    ++k;
                }
            for (int j = 2 * k; j < 16; ++j)
                shuffle[mask][j] = 0x80;
        }
    }
};

// Eight code units at a time: the same arithmetic in vector lanes, then one byte shuffle
// packs the letters, so the write position no longer waits on every code unit.
__attribute__((target("ssse3,popcnt"))) std::size_t
packShiftedLettersSsse3(const char16_t* in, std::size_t size, char16_t* out, std::uint16_t s) {
    static const PackTable table;
    const __m128i fold = _mm_set1_epi16(static_cast<short>(0xFFDF));
    const __m128i capitalA = _mm_set1_epi16(u'A');
    // Unsigned "less than 26" through the signed compare: flip the top bit of both sides.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i limit = _mm_set1_epi16(static_cast<short>(26 - 0x8000));
    const __m128i shift = _mm_set1_epi16(static_cast<short>(s));
    const __m128i twentyFive = _mm_set1_epi16(25);
    const __m128i twentySix = _mm_set1_epi16(26);
    std::size_t n = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i f = _mm_sub_epi16(_mm_and_si128(c, fold), capitalA);
        const __m128i letter = _mm_cmplt_epi16(_mm_xor_si128(f, bias), limit);
        __m128i up = _mm_add_epi16(f, shift);
        up = _mm_sub_epi16(up, _mm_and_si128(_mm_cmpgt_epi16(up, twentyFive), twentySix));
        const __m128i capitals = _mm_add_epi16(up, capitalA);
        const int mask = _mm_movemask_epi8(_mm_packs_epi16(letter, _mm_setzero_si128())) & 0xFF;
        const __m128i packed = _mm_shuffle_epi8(
            capitals, _mm_load_si128(reinterpret_cast<const __m128i*>(table.shuffle[mask].data())));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), packed);
        n += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(mask)));
    }
    return n + packShiftedLetters(in + i, size - i, out + n, s);
}
#endif

// Packs the shifted capitals of the letters of text to out (room for text.size()) and
// returns how many there are.
std::size_t packShifted(std::u16string_view text, char16_t* out, std::uint16_t s) {
#ifdef CIPHENDO_CAESAR_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    if (ssse3)
        return packShiftedLettersSsse3(text.data(), text.size(), out, s);
#endif
    return packShiftedLetters(text.data(), text.size(), out, s);
}

// Preserve mode keeps every code unit in its place; letters-only mode packs the shifted
// capitals first, then spreads them into groups of four, carrying the unfinished group from
// block to block.
class CaesarStream final : public CipherStream {
public:
    CaesarStream(int shift, bool preserve, std::u16string_view keyBox)
        : m_shift(shift), m_preserve(preserve) {
        if (const auto refusal = caesarKeyRefusal(keyBox))
            refuse(*refusal);
    }

    std::size_t outputRoom(std::size_t units) const override {
        return m_preserve ? units : groupedRoom(units);
    }

    std::size_t transform(std::u16string_view block, char16_t* out) override {
        if (m_preserve) {
            shiftPreserving(block, m_shift, out);
            return block.size();
        }
        return m_groups.spread(out, packShifted(block, out, static_cast<std::uint16_t>(m_shift)));
    }

private:
    int m_shift;
    bool m_preserve;
    GroupSpreader m_groups;
};

} // namespace

std::unique_ptr<CipherStream> encryptCaesarStream(std::u16string_view keyBox, bool preserve) {
    return std::make_unique<CaesarStream>(caesarShift(keyBox), preserve, keyBox);
}

std::unique_ptr<CipherStream> decryptCaesarStream(std::u16string_view keyBox, bool) {
    return std::make_unique<CaesarStream>(caesarDecryptionShift(keyBox), true, keyBox);
}

TextResult encryptCaesar(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*encryptCaesarStream(keyBox, preserve), plain);
}

TextResult decryptCaesar(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return transformWhole(*decryptCaesarStream(keyBox, preserve), cipher);
}

} // namespace ciphendo::ciphers
