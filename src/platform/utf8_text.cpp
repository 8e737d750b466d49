// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8_text.h"

#include "platform/utf8_vector_check.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define CIPHENDO_UTF8_SSE2 1
#endif

namespace ciphendo::platform {

using namespace Qt::StringLiterals;

namespace {

constexpr bool isContinuation(unsigned byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes at the end that are decoded from a padded copy: more than the sixteen the ASCII
// step reads plus the three a sequence may read beyond its lead.
constexpr std::size_t kTailBytes = 20;

// Widens sixteen bytes to code units, all sixteen written (the ones that are not ASCII come
// out wrong, and are written over), and returns how many lead the run of ASCII ones.
std::size_t widenSixteen(const unsigned char* in, char16_t* out) {
#ifdef CIPHENDO_UTF8_SSE2
    // SSE2 is part of every x86-64 processor.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    return high == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(high));
#else
    std::size_t ascii = 16;
    for (std::size_t k = 0; k < 16; ++k) {
        out[k] = in[k];
        if (ascii == 16 && in[k] >= 0x80)
            ascii = k;
    }
    return ascii;
#endif
}

// Narrows sixteen code units to bytes, all sixteen written (as above), and returns how many
// lead the run of ASCII ones.
std::size_t narrowSixteen(const char16_t* in, unsigned char* out) {
#ifdef CIPHENDO_UTF8_SSE2
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
    // The packing saturates as signed lanes, so it cannot tell ASCII by itself: 0x7F80 added
    // (saturating, unsigned) sets the top bit of a unit from 0x80 up and of no other, and the
    // signed packing keeps that bit in the unit's byte.
    const __m128i bias = _mm_set1_epi16(0x7F80);
    const __m128i marks =
        _mm_packs_epi16(_mm_adds_epu16(first, bias), _mm_adds_epu16(second, bias));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(marks));
    return high == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(high));
#else
    std::size_t ascii = 16;
    for (std::size_t k = 0; k < 16; ++k) {
        out[k] = static_cast<unsigned char>(in[k]);
        if (ascii == 16 && in[k] >= 0x80)
            ascii = k;
    }
    return ascii;
#endif
}

// Decodes the sequence of two to four bytes that starts at `at` (its lead is not ASCII),
// reading up to four bytes whatever the lead, and returns its length. An invalid sequence
// sets `bad`. The second byte's range rules out overlong forms, surrogates and code points
// beyond U+10FFFF. Without kDecode only the checks are made and nothing is written.
template <bool kDecode>
std::size_t decodeSequence(const unsigned char* at, char16_t*& out, unsigned& bad) {
    const unsigned lead = at[0];
    const unsigned second = at[1];
    if (lead < 0xE0) {
        // Also a stray continuation byte (below 0xC0) and the overlong 0xC0 and 0xC1.
        bad |= static_cast<unsigned>(lead < 0xC2) | static_cast<unsigned>(!isContinuation(second));
        if constexpr (kDecode)
            *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (second & 0x3F));
        return 2;
    }
    const unsigned third = at[2];
    if (lead < 0xF0) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        bad |= static_cast<unsigned>(second < low) | static_cast<unsigned>(second > high) |
               static_cast<unsigned>(!isContinuation(third));
        if constexpr (kDecode)
            *out++ =
                static_cast<char16_t>((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
        return 3;
    }
    const unsigned fourth = at[3];
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    bad |= static_cast<unsigned>(lead > 0xF4) | static_cast<unsigned>(second < low) |
           static_cast<unsigned>(second > high) | static_cast<unsigned>(!isContinuation(third)) |
           static_cast<unsigned>(!isContinuation(fourth));
    if constexpr (kDecode) {
        const char32_t beyond =
            ((lead & 0x07) << 18 | (second & 0x3F) << 12 | (third & 0x3F) << 6 | (fourth & 0x3F)) -
            0x10000;
        out[0] = static_cast<char16_t>(0xD800 + (beyond >> 10 & 0x3FF));
        out[1] = static_cast<char16_t>(0xDC00 + (beyond & 0x3FF));
        out += 2;
    }
    return 4;
}

// Counts the ASCII bytes that lead sixteen bytes.
std::size_t asciiOfSixteen(const unsigned char* in) {
#ifdef CIPHENDO_UTF8_SSE2
    const auto high = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))));
    return high == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(high));
#else
    std::size_t ascii = 0;
    while (ascii < 16 && in[ascii] < 0x80)
        ++ascii;
    return ascii;
#endif
}

// Walks UTF-8 bytes as decodeUtf8Units() describes, decoding into `out` with kDecode and only
// checking them without; both accept exactly the same bytes.
template <bool kDecode> std::optional<std::size_t> walkUtf8(std::string_view bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    char16_t* const start = out;
    // Set by any invalid sequence and looked at once per run of them; what is written
    // meanwhile is thrown away with the whole input.
    unsigned bad = 0;
    // A byte gives at most one code unit, so `out` never runs ahead of `i`: sixteen units
    // written while sixteen bytes remain stay within the room. A sequence reads up to four
    // bytes whatever its lead says, so the last few bytes are decoded from a padded copy.
    std::size_t i = 0;
    while (size - i >= kTailBytes) {
        std::size_t ascii = 0;
        if constexpr (kDecode) {
            ascii = widenSixteen(in + i, out);
            out += ascii;
        } else {
            ascii = asciiOfSixteen(in + i);
        }
        i += ascii;
        if (ascii == 16)
            continue;
        // Non-ASCII characters come in runs (a Greek word), decoded one after the other.
        do
            i += decodeSequence<kDecode>(in + i, out, bad);
        while (size - i >= kTailBytes && in[i] >= 0x80);
        if (bad != 0)
            return std::nullopt;
    }
    // The end, from a copy padded with NUL bytes: a sequence cut short by the end meets a NUL
    // where its continuation should be.
    std::array<unsigned char, kTailBytes + 4> tail{};
    if (size > i)
        std::memcpy(tail.data(), in + i, size - i);
    for (std::size_t at = 0; at < size - i;) {
        if (tail[at] >= 0x80)
            at += decodeSequence<kDecode>(tail.data() + at, out, bad);
        else if constexpr (kDecode)
            *out++ = tail[at++];
        else
            ++at;
    }
    if (bad != 0)
        return std::nullopt;
    return static_cast<std::size_t>(out - start);
}

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::optional<QString> decodeUtf8Text(const QByteArray& bytes, QString& error) {
    if (bytes.contains('\0')) {
        error =
            QCoreApplication::translate("ciphendo", "It is not a text file (it holds NUL bytes).");
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = QCoreApplication::translate("ciphendo", "It is not a UTF-8 text file.");
        return std::nullopt;
    }
    return text;
}

bool holdsLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A whole pair is stepped over, so its low half is not taken for a lone one: D83D DE00
        // passes, DE00 D83D is reported at its first unit.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

std::optional<std::size_t> decodeUtf8Units(std::string_view bytes, char16_t* out) {
    return walkUtf8<true>(bytes, out);
}

bool isValidUtf8ByteByByte(std::string_view bytes) {
    return walkUtf8<false>(bytes, nullptr).has_value();
}

bool isValidUtf8(std::string_view bytes) {
    if (const std::optional<bool> valid = checkUtf8WithVectors(bytes))
        return *valid;
    return isValidUtf8ByteByByte(bytes);
}

std::size_t encodeUtf8Units(std::u16string_view units, char* to) {
    const char16_t* in = units.data();
    const std::size_t size = units.size();
    auto* out = reinterpret_cast<unsigned char*>(to);
    unsigned char* const start = out;
    // A code unit takes at most three bytes and the room is three per unit, so sixteen bytes
    // written while sixteen units remain stay within it.
    std::size_t i = 0;
    while (i < size) {
        if (size - i >= 16) {
            const std::size_t ascii = narrowSixteen(in + i, out);
            i += ascii;
            out += ascii;
            if (ascii == 16)
                continue;
        } else if (in[i] < 0x80) {
            *out++ = static_cast<unsigned char>(in[i++]);
            continue;
        }
        // A run of non-ASCII characters, one after the other.
        do {
            char32_t c = in[i++];
            if (c < 0x800) {
                out[0] = static_cast<unsigned char>(0xC0 | c >> 6);
                out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
                out += 2;
                continue;
            }
            if (isHighSurrogate(c) && i < size && isLowSurrogate(in[i])) {
                c = 0x10000 + ((c - 0xD800) << 10) + (in[i++] - 0xDC00u);
                out[0] = static_cast<unsigned char>(0xF0 | c >> 18);
                out[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
                out[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
                out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
                out += 4;
                continue;
            }
            if (isHighSurrogate(c) || isLowSurrogate(c))
                c = 0xFFFD;
            out[0] = static_cast<unsigned char>(0xE0 | c >> 12);
            out[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            out += 3;
        } while (i < size && in[i] >= 0x80);
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace ciphendo::platform
