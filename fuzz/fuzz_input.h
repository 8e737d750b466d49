// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the fuzz targets: turning fuzzer bytes into the program's texts, and a
// check that reports a broken property the way libFuzzer reports a crash.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ciphendo::fuzz {

// Fuzzer bytes read as raw UTF-16 code units, so lone surrogates, NULs and every control
// character reach the code, as they can from a pasted text.
inline std::u16string unitsFrom(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return out;
}

// Mostly-ASCII texts find letter and digit paths faster than raw code units: each byte
// below 0x80 is one code unit, and 0x80 | x starts a two-byte raw code unit.
inline std::u16string textFrom(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || i + 1 == bytes.size())
            out.push_back(b);
        else {
            out.push_back(
                static_cast<char16_t>(((b & 0x7F) << 8) | static_cast<unsigned char>(bytes[++i])));
        }
    }
    return out;
}

inline std::u16string consumeText(FuzzedDataProvider& data, std::size_t maxBytes = 4096) {
    return textFrom(data.ConsumeRandomLengthString(maxBytes));
}

inline std::string ascii(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

[[noreturn]] inline void fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

} // namespace ciphendo::fuzz

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::ciphendo::fuzz::fail(__FILE__, __LINE__, #cond);                                     \
    } while (false)
