// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ciphendo::language {

struct LanguageTableData;

// The reference statistics of one language, over the letters A-Z as the program counts
// them (accented letters are not letters, so they simply drop out of the corpus). Decoded
// once from the generated tables; every instance lives as long as the program.
//
// N-gram indices are base 26 with the first letter most significant, so the quadgram
// "TION" is ((19 * 26 + 8) * 26 + 14) * 26 + 13.
class LanguageStats {
public:
    std::string_view code() const { return m_code; } // "en", "de", "fr", "es"
    std::string_view name() const { return m_name; } // "English", ...
    // The letters of the corpus the tables were built from.
    std::uint64_t corpusLetters() const { return m_corpusLetters; }
    // The chance that two letters drawn from the language's text are the same (about 0.065
    // for English; 1/26 for random letters).
    double indexOfCoincidence() const { return m_ioc; }
    // Proportions of the letters A-Z; they sum to 1.
    const std::array<double, 26>& letterFrequencies() const { return m_letters; }
    // log10 probabilities of the n-grams; unseen n-grams get the table's floor.
    float bigramLog10(std::size_t index) const { return m_bigrams[index]; }
    float trigramLog10(std::size_t index) const { return m_trigrams[index]; }
    float quadgramLog10(std::size_t index) const { return m_quadgrams[index]; }
    std::span<const float> quadgrams() const { return m_quadgrams; }
    std::span<const float> trigrams() const { return m_trigrams; }
    std::span<const float> bigrams() const { return m_bigrams; }

    // The mean quadgram log10 probability of the language's own text (its expectation under
    // the table) and of random letters; fitness scores are scaled between the two.
    double ownQuadgramMean() const { return m_ownQuadgramMean; }
    double randomQuadgramMean() const { return m_randomQuadgramMean; }

    // The mean quadgram log10 probability of the language's own text measured on text kept
    // out of the counts (what the program meets, unlike ownQuadgramMean()), and how
    // far texts of `letters` letters stray from it (one standard deviation). Together they
    // put every language on the one scale of languageScore().
    double typicalQuadgramMean() const { return m_typicalQuadgramMean; }
    double quadgramSpread(std::size_t letters) const;

    // The generated word table (decoded on demand by wordList()).
    const LanguageTableData& tableData() const { return *m_data; }

    explicit LanguageStats(const LanguageTableData& data);

private:
    const LanguageTableData* m_data;
    std::string_view m_code;
    std::string_view m_name;
    std::uint64_t m_corpusLetters;
    double m_ioc;
    std::array<double, 26> m_letters;
    std::vector<float> m_bigrams, m_trigrams, m_quadgrams;
    double m_ownQuadgramMean = 0;
    double m_randomQuadgramMean = 0;
    double m_typicalQuadgramMean = 0;
    std::array<double, 6> m_spreadExponents{}; // of each segment between measured lengths
};

// Every language the program knows, English first.
std::span<const LanguageStats> languages();
// By code ("en") or English name ("english"), in any case; nullptr when unknown.
const LanguageStats* findLanguage(std::string_view codeOrName);
const LanguageStats& english();

} // namespace ciphendo::language
