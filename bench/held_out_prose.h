// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The held-out prose that bench/held_out_prose.sh writes, read with its word breaks, and
// passages cut from it.

#include "core/text/text.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace ciphendo::bench {

// The prose of one language with every run of non-letters turned into one blank, so a
// passage can be cut at word breaks and keep them.
inline std::u16string loadProse(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::u16string out;
    bool blank = true;
    for (char c : buffer.str()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out.push_back(static_cast<char16_t>(c));
            blank = false;
        } else if (!blank && (c == ' ' || c == '\n' || c == '\t' || c == ',' || c == '.')) {
            out.push_back(u' ');
            blank = true;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            // An accented letter is not a letter here; dropping it keeps the word whole.
        } else if (!blank) {
            out.push_back(u' ');
            blank = true;
        }
    }
    return out;
}

// A passage of `letters` letters that starts at a word; with word breaks, whole words in
// upper case with their blanks.
inline std::u16string passage(const std::u16string& prose, std::size_t letters, bool words,
                              std::mt19937_64& random) {
    for (;;) {
        std::size_t start = random() % (prose.size() - 4 * letters);
        while (start < prose.size() && prose[start] != u' ')
            ++start;
        ++start;
        std::u16string out;
        std::size_t count = 0;
        for (std::size_t i = start; i < prose.size() && count < letters; ++i) {
            const char16_t c = prose[i];
            if (c == u' ') {
                if (words)
                    out.push_back(c);
                continue;
            }
            out.push_back(text::toUpperAscii(c));
            ++count;
        }
        if (count == letters)
            return out;
    }
}

} // namespace ciphendo::bench
