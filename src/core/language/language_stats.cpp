// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language_stats.h"

#include "core/language/language_table_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ciphendo::language {

namespace {

std::vector<float> decode(const NgramTableData& table, std::size_t size) {
    if (table.levels.size() != size)
        throw std::logic_error("language table of the wrong size");
    std::vector<float> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<float>(table.floor + table.step * ngramLevel(table.levels[i]));
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

LanguageStats::LanguageStats(const LanguageTableData& data)
    : m_data(&data), m_code(data.code), m_name(data.name), m_corpusLetters(data.corpusLetters),
      m_ioc(data.indexOfCoincidence), m_letters(data.letterFrequency),
      m_bigrams(decode(data.ngrams[0], 26 * 26)), m_trigrams(decode(data.ngrams[1], 26 * 26 * 26)),
      m_quadgrams(decode(data.ngrams[2], 26 * 26 * 26 * 26)),
      m_typicalQuadgramMean(data.typicalQuadgramMean) {
    // The quantised probabilities no longer sum to exactly 1; the expectation of the own
    // text uses them renormalised.
    double mass = 0;
    double weighted = 0;
    double sum = 0;
    for (float logp : m_quadgrams) {
        const double p = std::pow(10.0, logp);
        mass += p;
        weighted += p * logp;
        sum += logp;
    }
    m_ownQuadgramMean = weighted / mass;
    m_randomQuadgramMean = sum / static_cast<double>(m_quadgrams.size());
}

double LanguageStats::quadgramSpread(std::size_t letters) const {
    // The spread was measured at a few lengths; between them (and beyond them, along the
    // nearest segment) it follows a straight line in log-log terms, as a power of the length.
    const auto& s = m_data->spreads;
    const double x = std::log(static_cast<double>(std::max<std::size_t>(letters, 4)));
    std::size_t i = 0;
    while (i + 2 < s.size() && x > std::log(static_cast<double>(s[i + 1].letters)))
        ++i;
    const double x0 = std::log(static_cast<double>(s[i].letters));
    const double x1 = std::log(static_cast<double>(s[i + 1].letters));
    const double y0 = std::log(s[i].spread);
    const double y1 = std::log(s[i + 1].spread);
    return std::exp(y0 + (y1 - y0) * (x - x0) / (x1 - x0));
}

std::span<const LanguageStats> languages() {
    static const std::vector<LanguageStats> all = [] {
        std::vector<LanguageStats> out;
        for (const LanguageTableData* data : languageTableData())
            out.emplace_back(*data);
        return out;
    }();
    return all;
}

const LanguageStats* findLanguage(std::string_view codeOrName) {
    for (const LanguageStats& stats : languages())
        if (equalsIgnoringCase(stats.code(), codeOrName) ||
            equalsIgnoringCase(stats.name(), codeOrName))
            return &stats;
    return nullptr;
}

const LanguageStats& english() {
    return languages().front();
}

} // namespace ciphendo::language
