// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_pattern_search.h"

#include <algorithm>
#include <cmath>

namespace ciphendo::breaking {

namespace {

// A word the list lacks costs this much (log10) beyond what its letters make of it, and this
// much more for each letter, so that a stretch of letters that happens to read well loses to
// real words. Its letters count half by the word shapes of the list (which letters begin and
// end words) and half by the running text's n-grams (which know the inflections a list leaves
// out). Measured on held-out prose (bench/solvers_bench.cpp, 200 cases per language): the
// right key scores best most often with these; neighbouring values differ by less than the
// noise.
constexpr double kUnknownWordPenalty = -2.5;
// An unknown five-letter word pays -2.5 - 0.25 * 5 = -3.75 before its letters are weighed.
constexpr double kUnknownLetterPenalty = -0.25;
// The quadgrams of the letters run together weigh this much beside the words: they add the
// transitions between words, but at full weight they drown the word list's evidence.
constexpr double kQuadgramWeight = 0.25;
// The share of moves that set a whole word to one of its pattern's words.
constexpr double kWordMoveShare = 0.1;
// At temperature 3 a loss of 0.3 is accepted about 90% of the time, at 0.1 only about 5%.
constexpr double kStartTemperature = 3.0;
constexpr double kEndTemperature = 0.1;

} // namespace

// Builds the indexes that let a move rescore only what it touches: positions and words by cipher
// letter, candidates by word. The candidate spans point into the shared dictionary, which outlives
// the search.
WordPatternSearch::WordPatternSearch(const language::LanguageStats& language,
                                     const std::vector<language::Letters>& words,
                                     const std::array<int, 26>& fixed)
    : m_language(language), m_list(language::wordList(language)),
      m_patterns(wordPatterns(language)), m_shapes(wordShapes(language)), m_fixed(fixed) {
    for (const language::Letters& w : words) {
        m_wordStart.push_back(m_cipher.size());
        m_wordLength.push_back(w.size());
        m_cipher.insert(m_cipher.end(), w.begin(), w.end());
        m_wordCandidates.push_back(m_patterns.wordsLike(w));
        if (!m_wordCandidates.back().empty())
            m_movableWords.push_back(m_wordCandidates.size() - 1);
    }
    m_plain.assign(m_cipher.size(), 0);
    for (std::size_t i = 0; i < m_cipher.size(); ++i)
        m_positions[m_cipher[i]].push_back(i);
    // Words are visited in order, so comparing with the last entry is enough to list a word once
    // per letter, however often it repeats there.
    for (std::size_t w = 0; w < words.size(); ++w)
        for (std::uint8_t c : words[w])
            if (m_wordsOf[c].empty() || m_wordsOf[c].back() != w)
                m_wordsOf[c].push_back(w);
    for (int p = 0; p < 26; ++p)
        if (fixed[p] >= 0)
            m_fixedCipher[fixed[p]] = true;
    // Letters the text holds go first and absent ones after m_presentFree. Swapping two absent
    // letters changes no plain text, so moves take at least one letter from the front part.
    for (int c = 0; c < 26; ++c)
        if (!m_fixedCipher[c] && !m_positions[c].empty())
            m_freeCipher.push_back(static_cast<std::uint8_t>(c));
    m_presentFree = m_freeCipher.size();
    for (int c = 0; c < 26; ++c)
        if (!m_fixedCipher[c] && m_positions[c].empty())
            m_freeCipher.push_back(static_cast<std::uint8_t>(c));
    m_wordScores.assign(words.size(), 0);
    m_wordMarks.assign(words.size(), 0);
    m_startMarks.assign(m_cipher.size(), 0);
}

// The fixed pairs go in first, then the unused plain letters are shuffled over the free cipher
// letters. If the fixed cipher letters are distinct, both sides have equal counts (3 fixed leave
// 23 and 23), so the key is a permutation.
DecryptionKey WordPatternSearch::randomKey(std::mt19937_64& random) const {
    std::array<bool, 26> plainTaken{};
    DecryptionKey key{};
    for (int p = 0; p < 26; ++p)
        if (m_fixed[p] >= 0) {
            key[m_fixed[p]] = static_cast<std::uint8_t>(p);
            plainTaken[p] = true;
        }
    std::vector<std::uint8_t> plain;
    for (int p = 0; p < 26; ++p)
        if (!plainTaken[p])
            plain.push_back(static_cast<std::uint8_t>(p));
    std::shuffle(plain.begin(), plain.end(), random);
    for (std::size_t i = 0; i < m_freeCipher.size(); ++i)
        key[m_freeCipher[i]] = plain[i];
    return key;
}

// Reads the word from m_plain, so the plain text must already reflect the key being scored.
double WordPatternSearch::wordScore(std::size_t word) {
    const std::size_t start = m_wordStart[word];
    const std::size_t length = m_wordLength[word];
    m_spelling.resize(length);
    for (std::size_t i = 0; i < length; ++i)
        m_spelling[i] = static_cast<char>('A' + m_plain[start + i]);
    if (const auto known = m_list.log10Frequency(m_spelling))
        return *known;
    const std::span<const std::uint8_t> letters(m_plain.data() + start, length);
    return kUnknownWordPenalty + kUnknownLetterPenalty * static_cast<double>(length) +
           0.5 * (m_shapes.log10Word(letters) + runningTextLog10(letters));
}

// Chains conditional probabilities, each a difference of logs. For three letters the sum collapses
// to the trigram's log10; a fourth adds trigram(2-4) minus bigram(2-3). The span must hold at
// least one letter, and the 1e-9 floor keeps log10 away from zero.
double WordPatternSearch::runningTextLog10(std::span<const std::uint8_t> p) const {
    // The first letter alone, the second after the first, every later one after the two
    // before it.
    const double first = std::log10(std::max(m_language.letterFrequencies()[p[0]], 1e-9));
    double log = first;
    if (p.size() >= 2)
        log += m_language.bigramLog10(p[0] * 26u + p[1]) - first;
    for (std::size_t i = 2; i < p.size(); ++i) {
        const std::size_t pair = p[i - 2] * 26u + p[i - 1];
        log += m_language.trigramLog10(pair * 26u + p[i]) - m_language.bigramLog10(pair);
    }
    return log;
}

// Recomputes plain text, word scores and total from nothing. The incremental scoring builds on
// this state, so it must run before the first rescoreChanged() for a key.
void WordPatternSearch::load(const DecryptionKey& key) {
    for (std::size_t i = 0; i < m_cipher.size(); ++i)
        m_plain[i] = key[m_cipher[i]];
    m_total = 0;
    for (std::size_t w = 0; w < m_wordScores.size(); ++w) {
        m_wordScores[w] = wordScore(w);
        m_total += m_wordScores[w];
    }
    m_quadgramSum = m_plain.size() >= 4 ? language::quadgramLogSum(m_language, m_plain) : 0;
    m_total += kQuadgramWeight * m_quadgramSum;
}

double WordPatternSearch::score(const DecryptionKey& key) {
    load(key);
    return m_total;
}

// Replaces the loaded state with that of `key`, as score() does.
std::size_t WordPatternSearch::knownLetters(const DecryptionKey& key) {
    load(key);
    std::size_t known = 0;
    for (std::size_t w = 0; w < m_wordScores.size(); ++w) {
        const std::size_t start = m_wordStart[w];
        m_spelling.assign(m_wordLength[w], 'A');
        for (std::size_t i = 0; i < m_wordLength[w]; ++i)
            m_spelling[i] = static_cast<char>('A' + m_plain[start + i]);
        if (m_list.log10Frequency(m_spelling))
            known += m_wordLength[w];
    }
    return known;
}

// Expects `key` to hold the move already and m_changed to list its cipher letters, while m_plain
// still holds the old text. It updates m_plain but not m_total or m_wordScores: the caller either
// commits the change and the new word scores or puts m_plain back.
double WordPatternSearch::rescoreChanged(const DecryptionKey& key) {
    // A new stamp makes all earlier marks stale without clearing the arrays. Marks start at 0 and
    // the first stamp is 1.
    ++m_stamp;
    m_touchedWords.clear();
    m_touchedStarts.clear();
    const std::size_t n = m_plain.size();
    for (std::uint8_t c : m_changed) {
        for (std::size_t w : m_wordsOf[c])
            if (m_wordMarks[w] != m_stamp) {
                m_wordMarks[w] = m_stamp;
                m_touchedWords.push_back(w);
            }
        // A letter at position 10 lies in the quadgrams starting at 7 to 10, one at position 1 in
        // those starting at 0 and 1. The marks keep a quadgram with several changed letters from
        // counting twice.
        if (n >= 4)
            for (std::size_t p : m_positions[c])
                for (std::size_t s = p >= 3 ? p - 3 : 0; s <= p && s + 4 <= n; ++s)
                    if (m_startMarks[s] != m_stamp) {
                        m_startMarks[s] = m_stamp;
                        m_touchedStarts.push_back(s);
                    }
    }
    auto quadgrams = [&] {
        double sum = 0;
        for (std::size_t s : m_touchedStarts) {
            const std::size_t code =
                ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
            sum += m_language.quadgramLog10(code);
        }
        return sum;
    };
    // The old quadgrams must be summed before the loop below overwrites m_plain.
    double change = -kQuadgramWeight * quadgrams();
    for (std::uint8_t c : m_changed)
        for (std::size_t p : m_positions[c])
            m_plain[p] = key[c];
    const double quadChange = quadgrams();
    change += kQuadgramWeight * quadChange;
    m_newWordScores.clear();
    // New scores stand in the order of m_touchedWords, so callers can commit them by index.
    for (std::size_t w : m_touchedWords) {
        m_newWordScores.push_back(wordScore(w));
        change += m_newWordScores.back() - m_wordScores[w];
    }
    return change;
}

// On false the key may be partly changed, and the caller must restore it. m_plain is not touched
// here.
bool WordPatternSearch::wordMove(DecryptionKey& key, std::mt19937_64& random) {
    if (m_movableWords.empty())
        return false;
    const std::size_t w = m_movableWords[random() % m_movableWords.size()];
    const std::span<const std::uint32_t> candidates = m_wordCandidates[w];
    // The commoner words of the pattern are tried far more often: u^3 leans to the front.
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // With 100 candidates, u = 0.5 picks index 12, so half the draws fall in the first eighth. The
    // min keeps rounding from reaching past the end.
    const auto pick =
        std::min(candidates.size() - 1,
                 static_cast<std::size_t>(u * u * u * static_cast<double>(candidates.size())));
    const std::string_view target = m_list.word(candidates[pick]);
    // The inverse of the key, kept in step with each swap, tells which cipher letter now gives a
    // wanted plain letter.
    std::array<std::uint8_t, 26> cipherOf{};
    for (int c = 0; c < 26; ++c)
        cipherOf[key[c]] = static_cast<std::uint8_t>(c);
    m_changed.clear();
    const std::size_t start = m_wordStart[w];
    for (std::size_t i = 0; i < target.size(); ++i) {
        const std::uint8_t c = m_cipher[start + i];
        const auto p = static_cast<std::uint8_t>(target[i] - 'A');
        // Also skips repeats of a letter already placed. As both words share a pattern, later
        // swaps never disturb an earlier placement.
        if (key[c] == p)
            continue;
        const std::uint8_t other = cipherOf[p];
        if (m_fixedCipher[c] || m_fixedCipher[other])
            return false;
        std::swap(key[c], key[other]);
        cipherOf[key[c]] = c;
        cipherOf[key[other]] = other;
        // A letter can be listed twice after chained swaps; the marks and the rewriting from the
        // key make that harmless.
        m_changed.push_back(c);
        m_changed.push_back(other);
    }
    return !m_changed.empty();
}

// The walk may end on a worse key than it met, so the best is kept apart, restored, and then
// climbed from.
double WordPatternSearch::anneal(DecryptionKey& key, std::mt19937_64& random, int iterations,
                                 std::stop_token stop) {
    load(key);
    double best = m_total;
    DecryptionKey bestKey = key;
    const std::size_t m = m_freeCipher.size();
    if (m >= 2 && m_presentFree > 0) {
        // A constant factor per move takes the temperature from 3 to 0.1; for 20000 iterations it
        // is about 0.99983. Moves skipped by `continue` still cool.
        const double cooling = std::pow(kEndTemperature / kStartTemperature, 1.0 / iterations);
        double temperature = kStartTemperature;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int it = 0; it < iterations; ++it, temperature *= cooling) {
            if ((it & 1023) == 0 && stop.stop_requested())
                break;
            const DecryptionKey before = key;
            if (unit(random) < kWordMoveShare) {
                if (!wordMove(key, random)) {
                    key = before;
                    continue;
                }
            } else {
                const std::uint8_t a = m_freeCipher[random() % m_presentFree];
                const std::uint8_t b = m_freeCipher[random() % m];
                if (a == b)
                    continue;
                std::swap(key[a], key[b]);
                m_changed.assign({a, b});
            }
            const double change = rescoreChanged(key);
            // A gain or tie is always taken, a loss with probability exp(change / temperature): a
            // loss of 1 passes about 72% of the time at 3, and almost never at 0.1.
            if (change >= 0 || unit(random) < std::exp(change / temperature)) {
                m_total += change;
                for (std::size_t i = 0; i < m_touchedWords.size(); ++i)
                    m_wordScores[m_touchedWords[i]] = m_newWordScores[i];
                if (m_total > best + 1e-9) {
                    best = m_total;
                    bestKey = key;
                }
            } else {
                // The total and word scores were not committed, so only the key and the plain text
                // need undoing.
                key = before;
                for (std::uint8_t c : m_changed)
                    for (std::size_t p : m_positions[c])
                        m_plain[p] = key[c];
            }
        }
    }
    key = bestKey;
    climb(key, stop);
    // Scoring afresh drops the rounding error gathered in the running total.
    return score(key);
}

// Takes each helpful swap at once and repeats whole passes until one brings nothing. A stop
// request is noticed between passes.
void WordPatternSearch::climb(DecryptionKey& key, std::stop_token stop) {
    load(key);
    const std::size_t m = m_freeCipher.size();
    bool improved = true;
    while (improved && !stop.stop_requested()) {
        improved = false;
        // Starting j after i tries each pair once per pass and leaves out pairs of two absent
        // letters.
        for (std::size_t i = 0; i < m_presentFree; ++i)
            for (std::size_t j = i + 1; j < m; ++j) {
                const std::uint8_t a = m_freeCipher[i];
                const std::uint8_t b = m_freeCipher[j];
                std::swap(key[a], key[b]);
                m_changed.assign({a, b});
                const double change = rescoreChanged(key);
                // Demanding a real gain keeps ties and rounding noise from setting `improved` and
                // looping forever.
                if (change > 1e-9) {
                    m_total += change;
                    for (std::size_t k = 0; k < m_touchedWords.size(); ++k)
                        m_wordScores[m_touchedWords[k]] = m_newWordScores[k];
                    improved = true;
                } else {
                    std::swap(key[a], key[b]);
                    for (std::uint8_t c : m_changed)
                        for (std::size_t p : m_positions[c])
                            m_plain[p] = key[c];
                }
            }
    }
}

} // namespace ciphendo::breaking
