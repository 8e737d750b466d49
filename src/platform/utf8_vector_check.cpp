// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 checked by table lookups on pairs of neighbouring bytes (the method of Keiser and
// Lemire, "Validating UTF-8 in less than one instruction per byte", 2021): the high and low
// half of a byte and the high half of the byte after it each look up the ways a pair can be
// wrong, and only a fault that all three name survives their intersection.
#include "platform/utf8_vector_check.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CIPHENDO_UTF8_SSSE3 1
#endif

namespace ciphendo::platform {

#ifdef CIPHENDO_UTF8_SSSE3
namespace {

// The faults of a pair of bytes, one bit each.
constexpr std::uint8_t kTooShort = 1 << 0;   // a lead followed by ASCII or by a lead
constexpr std::uint8_t kTooLong = 1 << 1;    // ASCII followed by a continuation byte
constexpr std::uint8_t kOverlong3 = 1 << 2;  // E0 followed by 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;   // F4..FF followed by 90..BF
constexpr std::uint8_t kSurrogate = 1 << 4;  // ED followed by A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;  // C0 or C1 followed by a continuation byte
constexpr std::uint8_t kTooLarge80 = 1 << 6; // F5..FF followed by 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;  // F0 followed by 80..8F
// Two continuation bytes in a row: a fault unless they are the third or fourth byte of a
// sequence, which the lengths of the leads before them tell.
constexpr std::uint8_t kTwoContinuations = 1 << 7;
// The faults that the low half of the first byte does not tell apart.
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoContinuations;

__attribute__((target("ssse3"))) __m128i table(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                               std::uint8_t b3, std::uint8_t b4, std::uint8_t b5,
                                               std::uint8_t b6, std::uint8_t b7, std::uint8_t b8,
                                               std::uint8_t b9, std::uint8_t b10, std::uint8_t b11,
                                               std::uint8_t b12, std::uint8_t b13, std::uint8_t b14,
                                               std::uint8_t b15) {
    return _mm_setr_epi8(static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2),
                         static_cast<char>(b3), static_cast<char>(b4), static_cast<char>(b5),
                         static_cast<char>(b6), static_cast<char>(b7), static_cast<char>(b8),
                         static_cast<char>(b9), static_cast<char>(b10), static_cast<char>(b11),
                         static_cast<char>(b12), static_cast<char>(b13), static_cast<char>(b14),
                         static_cast<char>(b15));
}

struct Tables {
    __m128i firstHigh;
    __m128i firstLow;
    __m128i secondHigh;
};

__attribute__((target("ssse3"))) Tables makeTables() {
    constexpr std::uint8_t ascii = kTooLong;
    constexpr std::uint8_t continuation = kTwoContinuations;
    constexpr std::uint8_t notContinuation = kTooShort;
    constexpr std::uint8_t anyContinuation = kTooLong | kOverlong2 | kTwoContinuations;
    return {
        // The first byte's high half: what its kind of byte can get wrong.
        table(ascii, ascii, ascii, ascii, ascii, ascii, ascii, ascii, continuation, continuation,
              continuation, continuation, kTooShort | kOverlong2, kTooShort,
              kTooShort | kOverlong3 | kSurrogate,
              kTooShort | kTooLarge | kTooLarge80 | kOverlong4),
        // The first byte's low half: which leads of that kind the fault belongs to.
        table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
              kCarry | kTooLarge, kCarry | kTooLarge | kTooLarge80,
              kCarry | kTooLarge | kTooLarge80, kCarry | kTooLarge | kTooLarge80,
              kCarry | kTooLarge | kTooLarge80, kCarry | kTooLarge | kTooLarge80,
              kCarry | kTooLarge | kTooLarge80, kCarry | kTooLarge | kTooLarge80,
              kCarry | kTooLarge | kTooLarge80, kCarry | kTooLarge | kTooLarge80 | kSurrogate,
              kCarry | kTooLarge | kTooLarge80, kCarry | kTooLarge | kTooLarge80),
        // The second byte's high half: the faults that such a byte completes.
        table(notContinuation, notContinuation, notContinuation, notContinuation, notContinuation,
              notContinuation, notContinuation, notContinuation,
              anyContinuation | kOverlong3 | kTooLarge80 | kOverlong4,
              anyContinuation | kOverlong3 | kTooLarge, anyContinuation | kSurrogate | kTooLarge,
              anyContinuation | kSurrogate | kTooLarge, notContinuation, notContinuation,
              notContinuation, notContinuation),
    };
}

// Adds to `error` the faults of the sixteen bytes of `input`, `previous` being the sixteen
// before them.
__attribute__((target("ssse3"))) void check(const Tables& tables, __m128i input, __m128i previous,
                                            __m128i& error) {
    const __m128i lowHalf = _mm_set1_epi8(0x0F);
    const __m128i prev1 = _mm_alignr_epi8(input, previous, 15);
    const __m128i faults = _mm_and_si128(
        _mm_and_si128(
            _mm_shuffle_epi8(tables.firstHigh, _mm_and_si128(_mm_srli_epi16(prev1, 4), lowHalf)),
            _mm_shuffle_epi8(tables.firstLow, _mm_and_si128(prev1, lowHalf))),
        _mm_shuffle_epi8(tables.secondHigh, _mm_and_si128(_mm_srli_epi16(input, 4), lowHalf)));
    // A byte two after a lead of three or four bytes, or three after one of four, must be a
    // continuation byte after one: exactly where two continuations in a row are right.
    const __m128i prev2 = _mm_alignr_epi8(input, previous, 14);
    const __m128i prev3 = _mm_alignr_epi8(input, previous, 13);
    const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(static_cast<char>(0xE0 - 1)));
    const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(static_cast<char>(0xF0 - 1)));
    const __m128i expected =
        _mm_and_si128(_mm_cmpgt_epi8(_mm_or_si128(third, fourth), _mm_setzero_si128()),
                      _mm_set1_epi8(static_cast<char>(kTwoContinuations)));
    error = _mm_or_si128(error, _mm_xor_si128(faults, expected));
}

__attribute__((target("ssse3"))) bool isValid(const unsigned char* in, std::size_t size) {
    const Tables tables = makeTables();
    __m128i previous = _mm_setzero_si128();
    __m128i error = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        check(tables, input, previous, error);
        previous = input;
    }
    // The end, padded with NUL bytes, at least one: a sequence cut short by the end meets
    // one where its continuation should be.
    alignas(16) unsigned char last[16] = {};
    if (size > i)
        std::memcpy(last, in + i, size - i);
    check(tables, _mm_load_si128(reinterpret_cast<const __m128i*>(last)), previous, error);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

} // namespace
#endif

std::optional<bool> checkUtf8WithVectors(std::string_view bytes) {
#ifdef CIPHENDO_UTF8_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        return isValid(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
#endif
    (void)bytes;
    return std::nullopt;
}

} // namespace ciphendo::platform
