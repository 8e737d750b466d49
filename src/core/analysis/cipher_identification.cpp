// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/cipher_identification.h"

#include "core/analysis/index_of_coincidence.h"
#include "core/analysis/key_lengths.h"
#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/language/fitness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace ciphendo::analysis {

namespace {

// The statistics settle long before this; a book is judged on its start.
constexpr std::size_t kIdentifiedLetters = 1000;

// The longest period tried: its columns must hold enough letters for their index to mean
// something; prose repeats words and syllables at short range, which the columns of a
// long period catch as coincidences.
std::size_t maxPeriodFor(std::size_t letters) {
    return std::max<std::size_t>(2, std::min<std::size_t>(letters / 20, kMaxRankedKeyLength));
}

double level(double value, double low, double high) {
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

// 1 minus half the L1 distance of two share profiles.
double sharesMatch(const std::array<double, 26>& a, const std::array<double, 26>& b) {
    double distance = 0;
    for (int i = 0; i < 26; ++i)
        distance += std::abs(a[i] - b[i]);
    return 1 - distance / 2;
}

// What sharesMatch() gives a text of the language of n letters, on average: its shares
// scatter round the language's by sampling alone, about sqrt(2 p (1 - p) / (pi n)) each.
double expectedOwnMatch(const language::LanguageStats& language, std::size_t n) {
    double distance = 0;
    for (double p : language.letterFrequencies())
        distance += std::sqrt(2 * p * (1 - p) / (std::numbers::pi * static_cast<double>(n)));
    return 1 - distance / 2;
}

double bestReading(std::span<const std::uint8_t> letters,
                   const language::LanguageStats** language = nullptr) {
    double best = -1e300;
    for (const language::LanguageStats& stats : language::languages()) {
        const double score = breaking::languageScore(stats, letters);
        if (score > best) {
            best = score;
            if (language)
                *language = &stats;
        }
    }
    return best;
}

struct Levels {
    double mono, reading, shifted, own, sorted, periodic, autokey;
};

// How far below the score from which a text reads as language reading starts to count as
// evidence: a rough decryption of prose lands a little below it, transposed letters (the
// language's shares in the wrong order) and random letters far below.
constexpr double kReadingSpan = 4;

Levels levels(const IdentificationEvidence& e) {
    const double span = e.languageIndex - e.randomIndex;
    const double readsFrom = breaking::readingThreshold(ciphers::Cipher::Caesar, e.letters);
    const double own = expectedOwnMatch(*e.language, e.letters);
    // A text of another genre strays from the table's shares by a few points more than
    // sampling explains; a substitution's letters stray by far more.
    Levels l{};
    l.mono = level((e.indexOfCoincidence - e.randomIndex) / span, 0.5, 0.8);
    l.reading = level(e.reading, readsFrom - kReadingSpan, readsFrom);
    l.shifted = level(e.shiftedReading, readsFrom - kReadingSpan, readsFrom);
    l.own = level(e.ownShares, own - 0.16, own - 0.1);
    l.sorted = level(e.sortedShares, own - 0.15, own - 0.02);
    // A period counts by what its columns gain over the whole text: the columns of a
    // monoalphabetic text coincide as the whole does, those of a Vigenère text as the
    // language does, well above the whole and far beyond chance.
    l.periodic = level(e.periodStandardErrors, 2.5, 5) *
                 level((e.periodIndex - e.randomIndex) / span, 0.45, 0.8);
    const double autokeyFrom = breaking::readingThreshold(ciphers::Cipher::Autokey, e.letters);
    l.autokey = level(e.autokeyReading, autokeyFrom - kReadingSpan, autokeyFrom);
    return l;
}

std::u16string ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

std::string format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string name(const language::LanguageStats* language) {
    return std::string(language->name());
}

} // namespace

std::string_view cipherKindName(CipherKind kind) {
    switch (kind) {
    case CipherKind::Plain:
        return "plain";
    case CipherKind::Caesar:
        return "caesar";
    case CipherKind::Substitution:
        return "substitution";
    case CipherKind::Vigenere:
        return "vigenere";
    case CipherKind::Autokey:
        return "autokey";
    case CipherKind::Columnar:
        return "columnar";
    }
    return "plain";
}

std::string guessScoreText(double score) {
    return format("%.2f", score);
}

const ciphers::CipherInfo* cipherOfKind(CipherKind kind) {
    return kind == CipherKind::Plain ? nullptr : ciphers::findCipher(cipherKindName(kind));
}

Message cipherKindTitle(CipherKind kind) {
    if (const ciphers::CipherInfo* cipher = cipherOfKind(kind))
        return cipher->title;
    return CIPHENDO_TR_NOOP("ciphendo", "plain text");
}

Identification identifyCipher(std::span<const std::uint8_t> all,
                              const language::LanguageStats* language, std::stop_token stop) {
    Identification out;
    const std::span<const std::uint8_t> letters =
        all.first(std::min(all.size(), kIdentifiedLetters));
    if (letters.size() < kMinimumLettersForIdentification)
        return out;
    IdentificationEvidence& e = out.evidence;
    e.letters = letters.size();
    e.indexOfCoincidence = indexOfCoincidence(letters);

    e.reading = bestReading(letters, &e.readingLanguage);

    const auto counts = language::countLetters(letters);
    std::array<double, 26> shares{};
    for (int i = 0; i < 26; ++i)
        shares[i] = static_cast<double>(counts[i]) / static_cast<double>(letters.size());
    std::array<double, 26> sortedShares = shares;
    std::sort(sortedShares.begin(), sortedShares.end(), std::greater<>());
    // Each comparison takes the language that fits it best: the shares of a transposition
    // are one language's as they stand, those of a Caesar text one language's shifted.
    const language::LanguageStats* ownLanguage = nullptr;
    const language::LanguageStats* shiftLanguage = nullptr;
    const language::LanguageStats* sortedLanguage = nullptr;
    e.ownShares = e.shiftedShares = e.sortedShares = -1;
    for (const language::LanguageStats& stats : language::languages()) {
        if (language && &stats != language)
            continue;
        const std::array<double, 26>& reference = stats.letterFrequencies();
        const double own = sharesMatch(shares, reference);
        if (own > e.ownShares) {
            e.ownShares = own;
            ownLanguage = &stats;
        }
        for (int k = 1; k < 26; ++k) {
            std::array<double, 26> back{};
            for (int i = 0; i < 26; ++i)
                back[i] = shares[(i + k) % 26];
            const double match = sharesMatch(back, reference);
            if (match > e.shiftedShares) {
                e.shiftedShares = match;
                e.shift = k;
                shiftLanguage = &stats;
            }
        }
        std::array<double, 26> sortedReference = reference;
        std::sort(sortedReference.begin(), sortedReference.end(), std::greater<>());
        const double sorted = sharesMatch(sortedShares, sortedReference);
        if (sorted > e.sortedShares) {
            e.sortedShares = sorted;
            sortedLanguage = &stats;
        }
    }
    // The index of coincidence is compared with the language the shares point to: as they
    // stand or shifted when one of those fits nearly as well as sampling allows, else the
    // sorted shares' (all a polyalphabetic text leaves).
    const language::LanguageStats* fitted =
        e.ownShares >= e.shiftedShares ? ownLanguage : shiftLanguage;
    e.language =
        std::max(e.ownShares, e.shiftedShares) >= expectedOwnMatch(*fitted, letters.size()) - 0.1
            ? fitted
            : sortedLanguage;
    e.languageIndex = e.language->indexOfCoincidence();
    language::Letters shifted(letters.begin(), letters.end());
    for (std::uint8_t& x : shifted)
        x = static_cast<std::uint8_t>((x + 26 - e.shift) % 26);
    e.shiftedReading = bestReading(shifted);

    // The period whose columns stand out most above the whole text, in standard errors:
    // with many periods to choose from, the columns of some period of any text coincide a
    // little more than the whole by chance, the more so the fewer letters each holds.
    double sumCubes = 0;
    for (double q : e.language->letterFrequencies())
        sumCubes += q * q * q;
    e.periodStandardErrors = -1e300;
    for (std::size_t p = 2; p <= maxPeriodFor(letters.size()); ++p) {
        const double index = meanColumnIndexOfCoincidence(letters, p);
        const double m = static_cast<double>(letters.size()) / static_cast<double>(p);
        // The variance of one column's index of m letters drawn with the language's shares.
        const double variance =
            4 / m * std::max(0.0, sumCubes - e.languageIndex * e.languageIndex) +
            2 * e.languageIndex / (m * m);
        const double z =
            (index - e.indexOfCoincidence) / std::sqrt(variance / static_cast<double>(p));
        if (z > e.periodStandardErrors) {
            e.periodStandardErrors = z;
            e.period = p;
            e.periodIndex = index;
        }
    }

    // The autokey solver's chains are the signature: with the right primer length they
    // decrypt to the language, with any other to noise.
    const breaking::SolveResult autokey =
        breaking::solve(ciphers::Cipher::Autokey, language::lettersToText(letters), {}, stop);
    if (autokey.status == breaking::SolveStatus::Stopped || stop.stop_requested())
        return out;
    if (autokey.solved()) {
        e.primer = autokey.best().key.size();
        e.autokeyReading = autokey.best().score;
    }

    // Reading is the strongest evidence: a text that reads as language as it stands, after a
    // shift or through an autokey primer is that. Among the rest, a transposition keeps the
    // language's letter shares, a substitution its index of coincidence alone, and a
    // Vigenère key flattens the index or shows a period.
    const Levels l = levels(e);
    const double rest = (1 - l.reading) * (1 - l.shifted) * (1 - l.autokey);
    const double mono = l.mono * (1 - l.periodic);
    out.ranking = {
        {CipherKind::Plain, l.reading},
        {CipherKind::Caesar, (1 - l.reading) * l.shifted},
        {CipherKind::Autokey, (1 - l.reading) * (1 - l.shifted) * l.autokey},
        {CipherKind::Columnar, rest * mono * l.own},
        {CipherKind::Substitution, rest * mono * (1 - l.own) * (0.5 + 0.5 * l.sorted)},
        {CipherKind::Vigenere, rest * (1 - l.own) * std::max(1 - l.mono, l.periodic)},
    };
    std::stable_sort(out.ranking.begin(), out.ranking.end(),
                     [](const CipherGuess& a, const CipherGuess& b) { return a.score > b.score; });
    return out;
}

std::u16string identificationEvidenceText(CipherKind kind, const IdentificationEvidence& e) {
    const std::string language = name(e.language);
    const std::string ioc = "index of coincidence " + format("%.4f", e.indexOfCoincidence) + " (" +
                            language + " " + format("%.4f", e.languageIndex) + ", random " +
                            format("%.4f", e.randomIndex) + ")";
    const std::string reading =
        "as it stands it reads as " + name(e.readingLanguage) + " " + format("%.1f", e.reading) +
        " (typical " + name(e.readingLanguage) + " text 0, " +
        format("%.1f", breaking::readingThreshold(ciphers::Cipher::Caesar, e.letters)) + " needed)";
    const std::string own =
        "the letter shares are " + language + "'s own " + format("%.0f%%", 100 * e.ownShares);
    std::string text;
    switch (kind) {
    case CipherKind::Plain:
        text = reading + "; " + ioc;
        break;
    case CipherKind::Caesar:
        text = "shifted back by " + std::to_string(e.shift) + " the letters read as " +
               format("%.1f", e.shiftedReading) + " and their shares match " + language + "'s " +
               format("%.0f%%", 100 * e.shiftedShares) + "; " + ioc;
        break;
    case CipherKind::Columnar:
        text = own + " (a transposition keeps them), but " + reading + "; " + ioc;
        break;
    case CipherKind::Substitution:
        text = "sorted by size the letter shares match " + language + "'s " +
               format("%.0f%%", 100 * e.sortedShares) + ", as they stand " +
               format("%.0f%%", 100 * e.ownShares) + " and after the best shift " +
               format("%.0f%%", 100 * e.shiftedShares) + "; " + ioc;
        break;
    case CipherKind::Vigenere:
        text = ioc + "; periodic coincidence: the letters " + std::to_string(e.period) +
               " apart give columns of index " + format("%.4f", e.periodIndex) + " at period " +
               std::to_string(e.period);
        break;
    case CipherKind::Autokey:
        text = ioc + "; autokey signature: with a primer of " + std::to_string(e.primer) +
               " letters the chains decrypt to a text that reads " +
               format("%.1f", e.autokeyReading) + "; best period " + std::to_string(e.period) +
               " (column index " + format("%.4f", e.periodIndex) + ")";
        break;
    }
    return ascii(text);
}

std::u16string identificationReport(const Identification& identification,
                                    std::u16string_view lineBreak) {
    std::u16string out;
    for (const CipherGuess& guess : identification.ranking) {
        out += ascii(std::string(cipherKindName(guess.kind)) + " " + guessScoreText(guess.score) +
                     ": ");
        out += identificationEvidenceText(guess.kind, identification.evidence);
        out += lineBreak;
    }
    return out;
}

} // namespace ciphendo::analysis
