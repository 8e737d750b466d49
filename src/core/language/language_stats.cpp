// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language_stats.h"

#include "core/language/language_table_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace ciphendo::language {

namespace {

// Builds each language's statistics from its generated table and finds them by name or code. The
// LanguageStats constructor decodes quantised n-gram levels into log10 probabilities, then derives
// the quadgram means and the exponents that quadgramSpread() uses. languages() constructs the
// whole set on its first call, and findLanguage() and english() hand out entries of that same set.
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

// The object keeps a pointer to the table, which quadgramSpread() reads later, so the table must
// outlive it. decode() throws when an n-gram table does not have exactly one level per n-gram.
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
    // Random letters make each quadgram equally likely, so their expected value is the plain
    // average of the table.
    m_randomQuadgramMean = sum / static_cast<double>(m_quadgrams.size());
    const auto& spreads = data.spreads;
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(spreads)>> ==
                  std::tuple_size_v<decltype(m_spreadExponents)> + 1);
    // Each exponent is the slope between two neighbouring measured lengths in log-log terms. If
    // the spread halved from 100 to 400 letters, it would be log(0.5) / log(4) = -0.5.
    for (std::size_t i = 0; i + 1 < spreads.size(); ++i)
        m_spreadExponents[i] =
            std::log(spreads[i + 1].spread / spreads[i].spread) /
            std::log(static_cast<double>(spreads[i + 1].letters) / spreads[i].letters);
}

double LanguageStats::quadgramSpread(std::size_t letters) const {
    // The spread was measured at a few lengths; between them (and beyond them, along the
    // nearest segment) it follows a power of the length, a straight line in log-log terms.
    const auto& s = m_data->spreads;
    // Four letters are the fewest that hold a quadgram; the floor also keeps a length of 0 out of
    // the power below.
    const std::size_t n = std::max<std::size_t>(letters, 4);
    std::size_t i = 0;
    // Stopping at i + 2 keeps s[i + 1] a valid entry and leaves i on the last segment for longer
    // texts.
    while (i + 2 < s.size() && n > s[i + 1].letters)
        ++i;
    return s[i].spread * std::pow(static_cast<double>(n) / s[i].letters, m_spreadExponents[i]);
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
    // This relies on languageTableData() listing English first.
    return languages().front();
}

} // namespace ciphendo::language
