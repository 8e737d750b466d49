// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the breaking benchmarks measure on: windows of held-out prose in each language (the
// files bench/language_held_out.py writes: genres no language table holds), encrypted with our own
// ciphers and random keys of the sizes a class uses, and random letters for the texts no key
// explains.

#include "core/breaking/columnar_solver.h"
#include "core/breaking/solve_result.h"
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/cipher.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/text/text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ciphendo::bench {

inline constexpr const char* kBenchLanguages[] = {"en", "de", "fr", "es"};

// The upper-case letters A-Z of every genre of a language that bench/language_held_out.py
// writes into DIR (DIR/LANG-GENRE.txt), one after the other; empty when there are none.
inline std::u16string heldOutLetters(const std::string& dir, const std::string& code) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(code + "-") && name.ends_with(".txt"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::u16string letters;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        for (char c : buffer.str())
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                letters.push_back(text::toUpperAscii(static_cast<char16_t>(c)));
    }
    return letters;
}

// heldOutLetters() of every bench language, in kBenchLanguages' order; nullopt, after saying
// which file is missing, when a language has too few letters to draw windows from.
inline std::optional<std::vector<std::u16string>> heldOutSources(const std::string& dir) {
    std::vector<std::u16string> sources;
    for (const char* code : kBenchLanguages) {
        sources.push_back(heldOutLetters(dir, code));
        if (sources.back().size() < 20000) {
            std::fprintf(stderr, "%s/%s.txt is missing or short: run bench/language_held_out.py\n",
                         dir.c_str(), code);
            return std::nullopt;
        }
    }
    return sources;
}

inline std::u16string randomLetters(std::mt19937_64& random, std::size_t n) {
    std::u16string out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(text::upperLetter(static_cast<int>(random() % 26)));
    return out;
}

inline std::u16string window(const std::u16string& source, std::size_t n, std::mt19937_64& random) {
    return source.substr(random() % (source.size() - n), n);
}

// A random key of a size a class would use, in the key box's form (for columnar: the
// solver's canonical form of a random column order).
inline std::u16string randomKey(ciphers::Cipher cipher, std::mt19937_64& random) {
    auto between = [&](std::size_t low, std::size_t high) {
        return low + static_cast<std::size_t>(random() % (high - low + 1));
    };
    switch (cipher) {
    case ciphers::Cipher::Caesar: {
        const std::string shift = std::to_string(between(1, 25));
        return std::u16string(shift.begin(), shift.end());
    }
    case ciphers::Cipher::Vigenere:
        return randomLetters(random, between(3, 12));
    case ciphers::Cipher::Autokey:
        return randomLetters(random, between(3, 10));
    case ciphers::Cipher::Substitution: {
        std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        return alphabet;
    }
    case ciphers::Cipher::Columnar: {
        std::vector<std::size_t> order(between(4, 12));
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), random);
        return breaking::columnarKey(order);
    }
    }
    return {};
}

// The letters-only encryption of `plain` (upper-case letters) with `key`.
inline std::u16string encryptLetters(ciphers::Cipher cipher, const std::u16string& plain,
                                     const std::u16string& key, std::mt19937_64& random) {
    if (cipher == ciphers::Cipher::Columnar) {
        ciphers::PaddingGenerator padding(static_cast<std::uint32_t>(random()));
        return ciphers::encryptColumnar(plain, key, false, padding).text();
    }
    return ciphers::findCipher(cipher)->encrypt(plain, key, false).text();
}

// Whether the solver's best answer is the plain text (its letters; for substitution, 90% of
// them, since letters the text holds once or never may be swapped).
inline bool rightAnswer(ciphers::Cipher cipher, const std::u16string& plain,
                        const breaking::Candidate& best) {
    const std::u16string got = text::stripToLetters(best.plainText);
    if (cipher != ciphers::Cipher::Substitution)
        return got.substr(0, plain.size()) == plain;
    std::size_t same = 0;
    for (std::size_t i = 0; i < plain.size() && i < got.size(); ++i)
        same += got[i] == plain[i];
    return static_cast<double>(same) >= 0.9 * static_cast<double>(plain.size());
}

} // namespace ciphendo::bench
