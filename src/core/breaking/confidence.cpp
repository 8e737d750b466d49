// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/confidence.h"

#include "core/breaking/word_pattern_text.h"
#include "core/language/fitness.h"
#include "core/language/language_score.h"
#include "core/language/word_breaks.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ciphendo::breaking {

namespace {

// Measured with bench/solver_confidence_bench.cpp (its --suggest table; the command and the
// figures are in bench/RESULTS.md): each row is the highest score the solver gave a text no
// key of its cipher explains, plus a margin of 1.5, and never below -6, which a right
// decryption of prose of another genre still clears (they land about -1 to -4) while
// transposed or random letters stay far below. Where the solver is wrong on real text a
// quarter of the time or more, the row stands above most of its wrong answers too: at that
// length an answer cannot be trusted.
constexpr ReadingThresholdPoint kCaesar[] = {{40, -2.86}, {60, -3.42}, {100, -6.0}};
// Substitution's rows stand 0.5 above the highest no-key score, not 1.5: its answers must
// also spell the language's words (the shares below), which random letters under the best
// key do not, and the wider margin refused one right answer of everyday prose in ten at 100
// to 150 letters (bench/RESULTS.md, "Substitution's margin").
constexpr ReadingThresholdPoint kSubstitution[] = {
    {40, 0.72}, {60, -0.60}, {100, -2.35}, {150, -3.36}, {200, -4.18}, {300, -5.23}, {450, -6.0}};
// A search held to the language the user gave fits another language's text to it as well as
// it can, and the French and Spanish lists' many short words let it spell enough of them:
// with a language given the rows keep the wider margin, which took such answers 5 to 20 times
// fewer at 100 letters.
constexpr ReadingThresholdPoint kSubstitutionLanguageGiven[] = {
    {40, 1.48}, {60, 0.60}, {100, -1.53}, {150, -1.63}, {200, -3.59}, {300, -4.67}, {450, -6.0}};
// A substitution text that keeps its word breaks is solved from its words and scored with
// wordBreakScore(), so random letters under the best key the words allow land far lower than
// under a letters-only search (bench/word_break_confidence_bench.cpp: random letters in the
// words' lengths, and Vigenère text in preserve mode). Each row is the highest score of those
// plus 1.5, the 40-letter row a little above that, over all but one of the wrong answers. No
// floor at -6: the share of unknown words (names, another genre's vocabulary) takes a right
// answer of a long text below it, while what no key explains falls further still.
constexpr ReadingThresholdPoint kSubstitutionWordBreaks[] = {
    {40, -0.76}, {60, -3.37}, {100, -7.22}, {150, -9.05}, {200, -10.43}, {300, -12.15}};
constexpr ReadingThresholdPoint kVigenere[] = {
    {40, -1.90}, {60, -2.35}, {100, -3.95}, {150, -5.60}, {200, -6.0}};
// The rows above hold for keys that leave at least ten letters of text to each key letter.
// The Vigenère solver also tries longer keys on a short text, and a key a quarter of the
// text long makes random letters read nearly as well as prose: such an answer must clear
// these rows, 0.5 above the highest score of random letters and other ciphers' texts.
constexpr std::size_t kLettersPerKeyLetter = 10;
constexpr ReadingThresholdPoint kVigenereLongKey[] = {{40, -0.73},  {60, -1.02},  {100, -1.80},
                                                      {150, -1.91}, {300, -1.91}, {450, -6.0}};
constexpr ReadingThresholdPoint kColumnar[] = {{40, -1.04}, {100, -6.0}};
constexpr ReadingThresholdPoint kAutokey[] = {
    {40, 0.20}, {60, 0.05}, {100, -1.57}, {150, -4.67}, {200, -6.0}};

// The share of known words (readingWordShare()) from which letters read as the language: the
// 0.5th percentile of held-out prose windows of each length, less 0.03, measured on the
// held-out text as it stands (bench/held_out_prose.sh: old spellings, names, commands and
// English passages in the manuals) rather than on the dictionary-filtered text, so that a
// right answer of real text is not refused; never above 0.80, which already stands above
// what a search given the wrong language spells in English and German
// (bench/wrong_language_bench.cpp --shares; figures in bench/RESULTS.md). French and
// Spanish lists hold many short words that such a search also spells, so there the share
// catches fewer of them, and the other language's lead does the rest.
constexpr ReadingThresholdPoint kEnglishWords[] = {
    {40, 0.52}, {60, 0.67}, {100, 0.73}, {150, 0.78}, {200, 0.80}};
constexpr ReadingThresholdPoint kGermanWords[] = {{40, 0.44},   {60, 0.49},  {100, 0.55},
                                                  {150, 0.68},  {200, 0.70}, {400, 0.76},
                                                  {1000, 0.77}, {2000, 0.80}};
constexpr ReadingThresholdPoint kFrenchWords[] = {{40, 0.50},  {60, 0.54},  {100, 0.66},
                                                  {150, 0.71}, {300, 0.71}, {400, 0.80}};
constexpr ReadingThresholdPoint kSpanishWords[] = {{40, 0.35},  {60, 0.44},   {100, 0.52},
                                                   {200, 0.55}, {300, 0.64},  {400, 0.68},
                                                   {600, 0.76}, {1000, 0.79}, {2000, 0.80}};
// The split is linear in the length but dearer than the score, and its share settles
// within a few hundred letters.
constexpr std::size_t kWordLetters = 2000;

// A score settles long before a long text ends; scoring its start keeps a Caesar answer of
// a whole book (26 candidates in four languages) quick.
constexpr std::size_t kScoredLetters = 100000;

std::u16string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::u16string percent(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", 100 * share);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

// The generated tables carry English names; these are marked for translation.
Message languageTitle(const language::LanguageStats& language) {
    const std::string_view code = language.code();
    if (code == "en")
        return CIPHENDO_TR_NOOP("ciphendo", "English");
    if (code == "de")
        return CIPHENDO_TR_NOOP("ciphendo", "German");
    if (code == "fr")
        return CIPHENDO_TR_NOOP("ciphendo", "French");
    if (code == "es")
        return CIPHENDO_TR_NOOP("ciphendo", "Spanish");
    return Message::value(std::u16string(code.begin(), code.end()));
}

// With a language given: the language that the letters read clearly better as, if any, with
// its score and the language given's, both by languageScore() (a text that keeps its word
// breaks is scored on its words too, which the other languages' scores here are not).
struct BetterLanguage {
    language::LanguageScore other{nullptr, 0};
    double own = 0;
};
BetterLanguage betterLanguage(std::span<const std::uint8_t> letters,
                              const language::LanguageStats& given) {
    const std::vector<language::LanguageScore> scores = language::scoreLanguages(letters);
    BetterLanguage out;
    for (const language::LanguageScore& s : scores)
        if (s.language == &given)
            out.own = s.score;
    for (const language::LanguageScore& s : scores)
        if (s.language != &given && s.score >= out.own + kOtherLanguageMargin) {
            out.other = s;
            break;
        }
    return out;
}

} // namespace

double languageScore(const language::LanguageStats& language,
                     std::span<const std::uint8_t> letters) {
    return language::languageScore(language, letters);
}

double wordBreakScore(const language::LanguageStats& language,
                      std::span<const std::uint8_t> letters, double knownShare) {
    return language::languageScore(language, letters) + kKnownWordWeight * (knownShare - 1);
}

std::span<const ReadingThresholdPoint> readingThresholds(ciphers::Cipher cipher) {
    switch (cipher) {
    case ciphers::Cipher::Caesar:
        return kCaesar;
    case ciphers::Cipher::Substitution:
        return kSubstitution;
    case ciphers::Cipher::Vigenere:
        return kVigenere;
    case ciphers::Cipher::Columnar:
        return kColumnar;
    case ciphers::Cipher::Autokey:
        return kAutokey;
    }
    return kCaesar;
}

std::span<const ReadingThresholdPoint> wordBreakReadingThresholds() {
    return kSubstitutionWordBreaks;
}

double readingThreshold(ciphers::Cipher cipher, std::size_t letters, std::size_t keyLength,
                        bool languageGiven) {
    if (cipher == ciphers::Cipher::Vigenere && letters < kLettersPerKeyLetter * keyLength)
        return readingThreshold(kVigenereLongKey, letters);
    if (cipher == ciphers::Cipher::Substitution && languageGiven)
        return readingThreshold(kSubstitutionLanguageGiven, letters);
    return readingThreshold(readingThresholds(cipher), letters);
}

double readingThreshold(std::span<const ReadingThresholdPoint> rows, std::size_t letters) {
    if (letters <= rows.front().letters)
        return rows.front().score;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (letters >= rows[i].letters)
            continue;
        const double t =
            std::log(static_cast<double>(letters) / static_cast<double>(rows[i - 1].letters)) /
            std::log(static_cast<double>(rows[i].letters) /
                     static_cast<double>(rows[i - 1].letters));
        return rows[i - 1].score + t * (rows[i].score - rows[i - 1].score);
    }
    return rows.back().score;
}

double readingWordShare(const language::LanguageStats& language,
                        std::span<const std::uint8_t> letters) {
    return language::wordsFit(language, letters.first(std::min(letters.size(), kWordLetters)))
        .known;
}

double wordShareThreshold(const language::LanguageStats& language, std::size_t letters) {
    const std::string_view code = language.code();
    const std::span<const ReadingThresholdPoint> rows =
        code == "de"   ? std::span<const ReadingThresholdPoint>(kGermanWords)
        : code == "fr" ? std::span<const ReadingThresholdPoint>(kFrenchWords)
        : code == "es" ? std::span<const ReadingThresholdPoint>(kSpanishWords)
                       : std::span<const ReadingThresholdPoint>(kEnglishWords);
    return readingThreshold(rows, letters);
}

void assessReading(ciphers::Cipher cipher, std::u16string_view cipherText,
                   const SolveOptions& options, SolveResult& result) {
    std::size_t letters = 0;
    for (char16_t c : cipherText)
        letters += text::isLetter(c);
    const bool wordBreaks = cipher == ciphers::Cipher::Substitution && keepsWordBreaks(cipherText);
    for (Candidate& candidate : result.candidates) {
        const double threshold = wordBreaks
                                     ? readingThreshold(wordBreakReadingThresholds(), letters)
                                     : readingThreshold(cipher, letters, candidate.key.size(),
                                                        options.language != nullptr);
        language::Letters plain = language::letterIndices(candidate.plainText);
        if (plain.size() > kScoredLetters)
            plain.resize(kScoredLetters);
        const language::LanguageStats* bestLanguage = nullptr;
        double bestScore = 0;
        auto score = [&](const language::LanguageStats& stats) {
            const double s =
                wordBreaks
                    ? wordBreakScore(stats, plain, knownWordShare(cipherText, candidate.key, stats))
                    : breaking::languageScore(stats, plain);
            if (!bestLanguage || s > bestScore) {
                bestScore = s;
                bestLanguage = &stats;
            }
        };
        if (options.language)
            score(*options.language);
        else
            for (const language::LanguageStats& stats : language::languages())
                score(stats);
        candidate.score = bestScore;
        candidate.language = bestLanguage;
        candidate.readsAsLanguage =
            candidate.score >= threshold &&
            (wordBreaks || readingWordShare(*bestLanguage, plain) >=
                               wordShareThreshold(*bestLanguage, plain.size())) &&
            !(options.language && betterLanguage(plain, *options.language).other.language);
        if (&candidate == &result.candidates.front())
            result.readingThreshold = threshold;
        result.wordBreaks = wordBreaks;
    }
}

Message notReadingMessage(const SolveResult& result, const SolveOptions& options) {
    const Candidate& best = result.best();
    language::Letters plain = language::letterIndices(best.plainText);
    const std::size_t letters = plain.size();
    if (plain.size() > kScoredLetters)
        plain.resize(kScoredLetters);
    const Message language = languageTitle(*best.language);
    // With a language given, the likeliest reason: the text reads as another one.
    if (options.language) {
        const BetterLanguage better = betterLanguage(plain, *options.language);
        const language::LanguageScore& other = better.other;
        if (other.language && (other.score >= result.readingThreshold || result.wordBreaks))
            return std::move(Message(CIPHENDO_TR_NOOP("ciphendo",
                                                      "No key makes the text read as %1: the best "
                                                      "key found, %2, makes it read as %3 (it "
                                                      "scores %4 as %3 and %5 as %1)."))
                                 .argMarked(language))
                .arg(best.key)
                .argMarked(languageTitle(*other.language))
                .arg(number(other.score))
                .arg(number(better.own));
    }
    if (best.score >= result.readingThreshold && !result.wordBreaks) {
        // The letters score well enough but spell too few of the language's words.
        const double share = readingWordShare(*best.language, plain);
        const double needed = wordShareThreshold(*best.language, letters);
        if (share < needed) {
            Message message =
                options.language
                    ? Message(CIPHENDO_TR_NOOP(
                          "ciphendo", "No key makes the text read as %1: the best key found, %2, "
                                      "gives letters that score %3 (%4 is needed), but only %5% "
                                      "of them make up %1 words, where %1 text has %6% or more."))
                    : Message(CIPHENDO_TR_NOOP(
                          "ciphendo", "No key makes the text read as any language: the best key "
                                      "found, %2, gives letters that score %3 as %1 (%4 is "
                                      "needed), but only %5% of them make up %1 words, where %1 "
                                      "text has %6% or more."));
            return std::move(message.argMarked(language))
                .arg(best.key)
                .arg(number(best.score))
                .arg(number(result.readingThreshold))
                .arg(percent(share))
                .arg(percent(needed));
        }
    }
    Message message =
        options.language
            ? Message(CIPHENDO_TR_NOOP("ciphendo", "No key makes the text read as %1: the best key "
                                                   "found, %2, scores %3, where typical %1 text "
                                                   "scores 0 and random letters about %5; %4 is "
                                                   "needed."))
            : Message(CIPHENDO_TR_NOOP("ciphendo",
                                       "No key makes the text read as any language: the "
                                       "best key found, %2, scores %3 as %1, where "
                                       "typical %1 text scores 0 and random letters "
                                       "about %5; %4 is needed."));
    // What random letters of this length score, for scale; they stand in no known word.
    const double random =
        (letters > 3 ? language::languageScoreOfSum(*best.language,
                                                    best.language->randomQuadgramMean() *
                                                        static_cast<double>(letters - 3),
                                                    letters - 3)
                     : 0) -
        (result.wordBreaks ? kKnownWordWeight : 0);
    return std::move(message.argMarked(language))
        .arg(best.key)
        .arg(number(best.score))
        .arg(number(result.readingThreshold))
        .arg(number(random));
}

} // namespace ciphendo::breaking
