// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/substitution_climber.h"

#include "core/language/word_breaks.h"

#include <algorithm>
#include <cmath>

namespace ciphendo::breaking::detail {

// Searches for the substitution key, held as the plain letter of each cipher letter, whose
// decryption fits a language best on the first kScoredLetters letters. The constructor sets the
// fixed pairs aside and indexes which quadgrams each pair of letters touches; randomKey() then
// gives a start for the searches, which move by swapping the plain letters of two free cipher
// letters. anneal() and climb() go by quadgrams alone, annealWithWords() and polish() add a
// weighted word fit. Each search calls score() first, since the decryption and quadgram values are
// shared by all of them and may belong to another key.
SubstitutionClimber::SubstitutionClimber(const language::LanguageStats& language,
                                         const language::Letters& cipher,
                                         const std::array<int, 26>& fixed)
    : m_language(language),
      m_cipher(cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(cipher.size(), kScoredLetters))),
      m_plain(m_cipher.size()) {
    std::array<bool, 26> present{};
    for (std::uint8_t c : m_cipher)
        present[c] = true;
    std::array<bool, 26> plainTaken{};
    std::array<bool, 26> cipherTaken{};
    // Here the index is the plain letter and the value its cipher letter, negative when unknown,
    // the reverse of a DecryptKey. No cipher letter may be given twice, or the free cipher and
    // free plain lists would differ in length.
    for (int p = 0; p < 26; ++p)
        if (fixed[p] >= 0) {
            plainTaken[p] = true;
            cipherTaken[fixed[p]] = true;
        }
    // The free cipher letters the text holds come first; those it does not hold still
    // take part in swaps, since their plain letters are the ones the text may lack.
    for (int c = 0; c < 26; ++c)
        if (!cipherTaken[c] && present[c])
            m_freeCipher.push_back(static_cast<std::uint8_t>(c));
    // Entries of m_freeCipher below this index occur in the text. The searches draw one letter of
    // each swap from them, because swapping two absent letters changes nothing that is scored.
    m_presentFree = m_freeCipher.size();
    for (int c = 0; c < 26; ++c)
        if (!cipherTaken[c] && !present[c])
            m_freeCipher.push_back(static_cast<std::uint8_t>(c));
    for (int p = 0; p < 26; ++p)
        if (!plainTaken[p])
            m_freePlain.push_back(static_cast<std::uint8_t>(p));
    m_fixed = fixed;
    // The index below is built from these positions, so they must be filled first.
    for (std::size_t i = 0; i < m_cipher.size(); ++i)
        m_positions[m_cipher[i]].push_back(i);
    indexPairStarts();
}

// Only the free plain letters are shuffled, so the fixed pairs hold in every start.
DecryptKey SubstitutionClimber::randomKey(std::mt19937_64& random) const {
    std::vector<std::uint8_t> plain = m_freePlain;
    std::shuffle(plain.begin(), plain.end(), random);
    return assemble(plain);
}

// Simulated annealing: gains are always kept, losses sometimes, and less often as the temperature
// falls. The best key met is returned in `key`, even when the search is stopped early.
double SubstitutionClimber::anneal(DecryptKey& key, std::mt19937_64& random, int iterations,
                                   std::stop_token stop) {
    double current = score(key);
    double best = current;
    DecryptKey bestKey = key;
    const std::size_t m = m_freeCipher.size();
    // Without two free letters there is no swap, without a present one the draw below would divide
    // by zero, and under four letters there is no quadgram to score.
    if (m < 2 || m_presentFree == 0 || m_cipher.size() < 4)
        return best;
    // The factor that, applied once per iteration, takes the start temperature to the end
    // temperature over the whole run.
    const double cooling = std::pow(kEndTemperature / kStartTemperature, 1.0 / iterations);
    double temperature = kStartTemperature;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int it = 0; it < iterations; ++it, temperature *= cooling) {
        if ((it & 1023) == 0 && stop.stop_requested())
            break;
        const std::uint8_t a = m_freeCipher[random() % m_presentFree];
        const std::uint8_t b = m_freeCipher[random() % m];
        if (a == b)
            continue;
        const double change = trySwap(key, a, b);
        // A loss as large as the temperature passes the draw with exp(-1), about 37 times in 100.
        // Losses beyond the kHopeless bound are turned down without drawing a number.
        if (change >= 0 ||
            (change > kHopeless * temperature && unit(random) < std::exp(change / temperature))) {
            keepSwap(a, b);
            current += change;
            if (current > best + 1e-9) {
                best = current;
                bestKey = key;
            }
        } else {
            // Every trySwap() has to be settled, by keepSwap() or by swapping the same two letters
            // back; otherwise key and stored quadgrams would drift apart.
            swapLetters(key, a, b);
        }
    }
    // The stored decryption still belongs to the last key visited, not to this one, so score()
    // must run before it is used again.
    key = bestKey;
    return best;
}

// Takes each improving swap as soon as it is found and repeats the pass until none is left. Losing
// swaps are undone, so a stop at any row leaves the best key so far in `key`.
double SubstitutionClimber::climb(DecryptKey& key, std::stop_token stop) {
    double best = score(key);
    const std::size_t m = m_freeCipher.size();
    if (m_cipher.size() < 4)
        return best;
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t i = 0; i < m_presentFree; ++i) {
            if (stop.stop_requested())
                return best;
            for (std::size_t j = i + 1; j < m; ++j) {
                const std::uint8_t a = m_freeCipher[i];
                const std::uint8_t b = m_freeCipher[j];
                const double change = trySwap(key, a, b);
                if (change > 1e-9) {
                    keepSwap(a, b);
                    best += change;
                    improved = true;
                } else {
                    swapLetters(key, a, b);
                }
            }
        }
    }
    return best;
}

// Scores from scratch and refills the decryption and the value of every quadgram, from which the
// swaps then work out their changes. Under four letters the sum is 0.
double SubstitutionClimber::score(const DecryptKey& key) {
    for (std::size_t i = 0; i < m_cipher.size(); ++i)
        m_plain[i] = key[m_cipher[i]];
    double sum = 0;
    for (std::size_t s = 0; s < m_quadgrams.size(); ++s) {
        m_quadgrams[s] = quadgramAt(s);
        sum += m_quadgrams[s];
    }
    return sum;
}

double SubstitutionClimber::polish(DecryptKey& key, bool cycles, std::stop_token stop) {
    m_quadgramSum = score(key);
    m_polishScore = m_quadgramSum + kWordWeight * words();
    if (m_freeCipher.size() < 2 || m_presentFree == 0 || m_cipher.size() < 4)
        return m_polishScore;
    // The cycles run only once a whole pass of swaps finds nothing, and a cycle that helps sends
    // the search back to the swaps. It ends when neither helps.
    while (!stop.stop_requested())
        if (!swapPass(key) && !(cycles && cyclePass(key, stop)))
            break;
    return m_polishScore;
}

double SubstitutionClimber::annealWithWords(DecryptKey& key, std::mt19937_64& random,
                                            int iterations, std::stop_token stop) {
    m_quadgramSum = score(key);
    double current = m_quadgramSum + kWordWeight * words();
    double best = current;
    DecryptKey bestKey = key;
    const std::size_t m = m_freeCipher.size();
    if (m < 2 || m_presentFree == 0 || m_cipher.size() < 4)
        return best;
    const double cooling =
        std::pow(kWordsEndTemperature / kWordsStartTemperature, 1.0 / iterations);
    double temperature = kWordsStartTemperature;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int it = 0; it < iterations; ++it, temperature *= cooling) {
        if ((it & 255) == 0 && stop.stop_requested())
            break;
        const std::uint8_t a = m_freeCipher[random() % m_presentFree];
        const std::uint8_t b = m_freeCipher[random() % m];
        if (a == b)
            continue;
        const double change = trySwap(key, a, b);
        // The word fit is worked out only for swaps whose quadgram loss it might still make up:
        // the bound allows kWordsWorthQuadgrams of word gain, weighted, plus a margin that shrinks
        // as the temperature falls.
        if (change > -kWordWeight * kWordsWorthQuadgrams + kHopeless * temperature) {
            // words() reads the current decryption, so it has to run while the tried swap is in
            // place.
            const double s = m_quadgramSum + change + kWordWeight * words();
            if (s >= current || unit(random) < std::exp((s - current) / temperature)) {
                keepSwap(a, b);
                m_quadgramSum += change;
                current = s;
                if (current > best + 1e-9) {
                    best = current;
                    bestKey = key;
                }
                // Skips the undo below, which is meant for swaps turned down by either test.
                continue;
            }
        }
        swapLetters(key, a, b);
    }
    key = bestKey;
    return best;
}

// Judges the tried state, with `change` counted from m_quadgramSum. On true both running sums have
// already moved to the new state, so the caller must keep the swap; on false they are untouched
// and the caller must undo it.
bool SubstitutionClimber::betterWithWords(double change) {
    if (change <= -kWordWeight * kWordsWorthQuadgrams)
        return false;
    const double s = m_quadgramSum + change + kWordWeight * words();
    if (s <= m_polishScore + 1e-9)
        return false;
    m_polishScore = s;
    m_quadgramSum += change;
    return true;
}

bool SubstitutionClimber::swapPass(DecryptKey& key) {
    bool improved = false;
    for (std::size_t i = 0; i < m_presentFree; ++i)
        for (std::size_t j = i + 1; j < m_freeCipher.size(); ++j) {
            const std::uint8_t a = m_freeCipher[i];
            const std::uint8_t b = m_freeCipher[j];
            if (betterWithWords(trySwap(key, a, b))) {
                keepSwap(a, b);
                improved = true;
            } else {
                swapLetters(key, a, b);
            }
        }
    return improved;
}

// Tries turning three letters at once, for keys that no single swap improves. From a=X, b=Y, c=Z,
// the first swap gives a=Y, b=X; swapping b and c then gives Y, Z, X, while swapping a and c gives
// Z, X, Y. Both a and b must occur in the text, since with only one present letter a cycle would
// read the same as a plain swap.
bool SubstitutionClimber::cyclePass(DecryptKey& key, std::stop_token stop) {
    const std::size_t m = m_freeCipher.size();
    for (std::size_t i = 0; i < m_presentFree; ++i) {
        if (stop.stop_requested())
            return false;
        for (std::size_t j = i + 1; j < m_presentFree; ++j) {
            const std::uint8_t a = m_freeCipher[i];
            const std::uint8_t b = m_freeCipher[j];
            const double first = trySwap(key, a, b);
            // The first swap is kept even if it makes the fit worse, so that the second is
            // measured from it. m_quadgramSum stays at the state before both, which is why the two
            // changes are added for the test.
            keepSwap(a, b);
            for (std::size_t k = 0; k < m; ++k) {
                const std::uint8_t c = m_freeCipher[k];
                if (c == a || c == b)
                    continue;
                // After a<->b, b<->c turns one way round and a<->c the other.
                for (const std::uint8_t d : {b, a}) {
                    const double second = trySwap(key, d, c);
                    if (betterWithWords(first + second)) {
                        keepSwap(d, c);
                        return true;
                    }
                    swapLetters(key, d, c);
                }
            }
            static_cast<void>(trySwap(key, a, b)); // back as it was
            keepSwap(a, b);
        }
    }
    return false;
}

double SubstitutionClimber::words() const {
    const std::span<const std::uint8_t> plain(m_plain);
    return language::wordsFit(m_language, plain.first(std::min(plain.size(), kWordLetters))).log10;
}

// Lists, for each pair a < b, the starts of the quadgrams that hold either letter. The starts of a
// pair lie in m_pairStarts from its offset to the next entry's; pairs with a >= b get an empty
// range.
void SubstitutionClimber::indexPairStarts() {
    const std::size_t n = m_cipher.size();
    m_quadgrams.assign(n >= 4 ? n - 3 : 0, 0.0f);
    m_pairOffsets.assign(26 * 26 + 1, 0);
    if (n < 4)
        return;
    std::vector<std::uint32_t> marks(n, 0);
    std::uint32_t stamp = 0;
    for (int a = 0; a < 26; ++a)
        for (int b = 0; b < 26; ++b) {
            m_pairOffsets[a * 26 + b] = static_cast<std::uint32_t>(m_pairStarts.size());
            if (a >= b)
                continue;
            ++stamp;
            // A letter at p lies in the quadgrams starting at p - 3 to p, cut off at the ends of
            // the text: with 10 letters, p = 8 gives 5 and 6. The stamp, new for each pair, marks
            // the starts already listed without clearing the marks in between.
            for (int c : {a, b})
                for (std::size_t p : m_positions[c])
                    for (std::size_t s = p >= 3 ? p - 3 : 0; s <= p && s < n - 3; ++s)
                        if (marks[s] != stamp) {
                            marks[s] = stamp;
                            m_pairStarts.push_back(static_cast<std::uint32_t>(s));
                        }
        }
    // The closing entry gives the last pair an end to its range as well.
    m_pairOffsets[26 * 26] = static_cast<std::uint32_t>(m_pairStarts.size());
    m_fresh.resize(m_quadgrams.size());
}

// Fixed pairs are turned round from plain-to-cipher to cipher-to-plain; the free cipher letters
// then take freePlain in order, so it needs one letter for each of them.
DecryptKey SubstitutionClimber::assemble(const std::vector<std::uint8_t>& freePlain) const {
    DecryptKey key{};
    for (int p = 0; p < 26; ++p)
        if (m_fixed[p] >= 0)
            key[m_fixed[p]] = static_cast<std::uint8_t>(p);
    std::size_t next = 0;
    for (std::uint8_t c : m_freeCipher)
        key[c] = freePlain[next++];
    return key;
}

} // namespace ciphendo::breaking::detail
