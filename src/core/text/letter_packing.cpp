// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/letter_packing.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace ciphendo::text {

std::size_t packLetters(std::u16string_view text, char16_t* out, bool upper) {
    std::size_t n = 0;
    if (upper) {
        for (const char16_t c : text) {
            const std::uint16_t f = foldedOffset(c);
            out[n] = static_cast<char16_t>(u'A' + f);
            n += f < 26 ? 1 : 0;
        }
    } else {
        for (const char16_t c : text) {
            out[n] = c;
            n += foldedOffset(c) < 26 ? 1 : 0;
        }
    }
    return n;
}

namespace {

std::size_t packUpperLetterBytesOneByOne(const unsigned char* in, std::size_t size, char* out) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char upper = in[i] & 0xDF;
        out[n] = static_cast<char>(upper);
        n += static_cast<unsigned char>(upper - 'A') < 26 ? 1 : 0;
    }
    return n;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CIPHENDO_PACK_SSSE3 1
// For each 8-bit mask of letter lanes, the byte shuffle that moves those lanes to the front.
struct BytePackTable {
    alignas(16) std::array<std::array<std::uint8_t, 16>, 256> shuffle{};
    BytePackTable() {
        for (int mask = 0; mask < 256; ++mask) {
            int k = 0;
            for (int lane = 0; lane < 8; ++lane)
                if (mask & (1 << lane))
                    shuffle[mask][k++] = static_cast<std::uint8_t>(lane);
            for (int j = k; j < 16; ++j)
                shuffle[mask][j] = 0x80;
        }
    }
};

// Sixteen bytes at a time, in two halves of eight: the letter lanes by one compare, moved to
// the front by one shuffle each, so the write position no longer waits on every byte.
__attribute__((target("ssse3,popcnt"))) std::size_t
packUpperLetterBytesSsse3(const unsigned char* in, std::size_t size, char* out) {
    static const BytePackTable table;
    const __m128i fold = _mm_set1_epi8(static_cast<char>(0xDF));
    const __m128i capitalA = _mm_set1_epi8('A');
    // Unsigned "less than 26" through the signed compare: flip the top bit of both sides.
    const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i limit = _mm_set1_epi8(static_cast<char>(26 - 0x80));
    std::size_t n = 0;
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i upper =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), fold);
        const __m128i letter =
            _mm_cmplt_epi8(_mm_xor_si128(_mm_sub_epi8(upper, capitalA), bias), limit);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(letter));
        const unsigned low = mask & 0xFF, high = mask >> 8;
        // Eight bytes at most per half: the stores stay within the bytes read so far.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n),
                         _mm_shuffle_epi8(upper, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                     table.shuffle[low].data()))));
        n += static_cast<std::size_t>(__builtin_popcount(low));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n),
                         _mm_shuffle_epi8(_mm_srli_si128(upper, 8),
                                          _mm_load_si128(reinterpret_cast<const __m128i*>(
                                              table.shuffle[high].data()))));
        n += static_cast<std::size_t>(__builtin_popcount(high));
    }
    return n + packUpperLetterBytesOneByOne(in + i, size - i, out + n);
}
#endif

} // namespace

std::size_t packUpperLetterBytes(std::string_view bytes, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
#ifdef CIPHENDO_PACK_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    if (ssse3)
        return packUpperLetterBytesSsse3(in, bytes.size(), out);
#endif
    return packUpperLetterBytesOneByOne(in, bytes.size(), out);
}

std::size_t GroupSpreader::spread(char16_t* o, std::size_t letters) {
    // The first letters finish the group an earlier run left open; they stay where they are.
    const std::size_t head = std::min(letters, (4 - m_inGroup) % 4);
    const bool headCloses = head > 0 && m_inGroup + head == 4;
    const std::size_t from = head;                      // where the whole groups are read
    const std::size_t to = head + (headCloses ? 1 : 0); // and where they are written
    const std::size_t groups = (letters - head) / 4;
    const std::size_t rest = (letters - head) % 4;
    // From the end backwards, so that no letter is overwritten before it has moved; the tail
    // after the last complete group has no blank.
    for (std::size_t i = rest; i-- > 0;)
        o[to + groups * 5 + i] = o[from + groups * 4 + i];
    for (std::size_t g = groups; g-- > 0;) {
        char16_t group[4];
        std::memcpy(group, o + from + g * 4, sizeof group);
        std::memcpy(o + to + g * 5, group, sizeof group);
        o[to + g * 5 + 4] = u' ';
    }
    if (headCloses)
        o[head] = u' ';
    m_inGroup = (m_inGroup + letters) % 4;
    return to + groups * 5 + rest;
}

void spreadIntoGroups(std::u16string& buffer, std::size_t letters) {
    buffer.resize(GroupSpreader().spread(buffer.data(), letters));
}

} // namespace ciphendo::text
