// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to and from the UTF-16 code units of the boxes. The command line converts every text
// it reads and writes, so runs of ASCII go sixteen bytes at a time where the processor can.
#include "core/text/utf8.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define CIPHENDO_UTF8_SSE2 1
#endif

namespace ciphendo::text {

namespace {

constexpr bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The bytes a sequence takes after its lead byte, or -1 for a byte that cannot lead one.
constexpr int trailingBytes(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    if (lead < 0xC2)
        return -1; // a continuation byte, or the lead of an overlong two-byte form
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF5)
        return 3;
    return -1;
}

// The range the byte after the lead must lie in: it rules out overlong forms, surrogates and
// code points beyond U+10FFFF.
constexpr bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return isContinuation(second);
    }
}

} // namespace

Utf8Decoded decodeUtf8(std::string_view bytes, char16_t* out, bool last) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    char16_t* o = out;
    // Up to where the bytes are taken one character at a time before sixteen are tried again.
    std::size_t scalarUntil = 0;
    while (i < n) {
#ifdef CIPHENDO_UTF8_SSE2
        // Sixteen ASCII bytes widen to sixteen code units. A block with other bytes in it is
        // still stored whole (o stays behind i, so the room is there): its ASCII prefix
        // counts, and the rest of the block goes one character at a time.
        while (i >= scalarUntil && i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(v));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
            if (mask == 0) {
                i += 16;
                o += 16;
                continue;
            }
            scalarUntil = i + 16;
            const auto ascii = static_cast<std::size_t>(__builtin_ctz(mask));
            i += ascii;
            o += ascii;
        }
        if (i == n)
            break;
#endif
        const unsigned char lead = s[i];
        const int trailing = trailingBytes(lead);
        if (trailing == 0) {
            *o++ = lead;
            ++i;
            continue;
        }
        if (trailing < 0)
            return {i, static_cast<std::size_t>(o - out), false};
        const std::size_t available = n - i - 1;
        // A sequence cut short by the end: invalid as far as it goes, or to be continued.
        const std::size_t seen = available < static_cast<std::size_t>(trailing)
                                     ? available
                                     : static_cast<std::size_t>(trailing);
        bool fits = seen == 0 || secondByteFits(lead, s[i + 1]);
        for (std::size_t k = 2; fits && k <= seen; ++k)
            fits = isContinuation(s[i + k]);
        if (!fits)
            return {i, static_cast<std::size_t>(o - out), false};
        if (seen < static_cast<std::size_t>(trailing))
            return {i, static_cast<std::size_t>(o - out), !last};
        if (trailing == 1) {
            *o++ = static_cast<char16_t>(((lead & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu));
        } else if (trailing == 2) {
            *o++ = static_cast<char16_t>(((lead & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) |
                                         (s[i + 2] & 0x3Fu));
        } else {
            const std::uint32_t cp = ((lead & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) |
                                     ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            *o++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        i += static_cast<std::size_t>(trailing) + 1;
    }
    return {n, static_cast<std::size_t>(o - out), true};
}

std::size_t encodeUtf8(std::u16string_view text, char* out) {
    const char16_t* s = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    char* o = out;
    // Up to where the code units are taken one at a time before sixteen are tried again.
    std::size_t scalarUntil = 0;
    while (i < n) {
#ifdef CIPHENDO_UTF8_SSE2
        // Sixteen code units below U+0080 narrow to sixteen bytes; a block with others in it
        // goes one code unit at a time.
        while (i >= scalarUntil && i + 16 <= n) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
            const __m128i high = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(-0x80));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF) {
                scalarUntil = i + 16;
                break;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(a, b));
            i += 16;
            o += 16;
        }
        if (i == n)
            break;
#endif
        const char16_t c = s[i++];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *o++ = static_cast<char>(0xE0 | (c >> 12));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c <= 0xDBFF && i < n && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
            const std::uint32_t cp =
                0x10000 + ((std::uint32_t{c} - 0xD800) << 10) + (s[i++] - 0xDC00);
            *o++ = static_cast<char>(0xF0 | (cp >> 18));
            *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // U+FFFD, the replacement character.
            *o++ = static_cast<char>(0xEF);
            *o++ = static_cast<char>(0xBF);
            *o++ = static_cast<char>(0xBD);
        }
    }
    return static_cast<std::size_t>(o - out);
}

} // namespace ciphendo::text
