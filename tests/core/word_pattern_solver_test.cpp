// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/solver.h"
#include "core/breaking/word_pattern_dictionary.h"
#include "core/breaking/word_pattern_text.h"
#include "core/breaking/word_shape_model.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/language/word_list.h"
#include "core/text/text.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <random>
#include <stop_token>

using namespace ciphendo;
using namespace ciphendo::breaking;
using ciphers::Cipher;

namespace {

constexpr std::u16string_view kAlphabet = u"QWERTYUIOPASDFGHJKLZXCVBNM";

// Short texts of everyday prose, 55 to 70 letters, as a newspaper prints a cryptogram:
// capitals, punctuation and accents where the language has them.
const struct {
    const char* language;
    std::u16string_view plain;
} kCryptograms[] = {
    {"en", u"The old keeper climbed the stairs of the lighthouse every night, alone."},
    {"de", u"Der alte Müller ging jeden Morgen über die Brücke, um frisches Brot zu kaufen."},
    {"fr", u"Le vieux pêcheur partait chaque matin avant l'aube, avec son chien fidèle."},
    {"es", u"Cada tarde el viejo pescador volvía a casa con su perro, cansado pero feliz."},
};

std::u16string upperLetters(std::u16string_view text) {
    return text::upperAscii(text::stripToLetters(text));
}

} // namespace

// Without a language, each cryptogram breaks whole in its own language, and the answer says
// it reads as language.
TEST(WordPatternSolver, BreaksShortCryptogramsInEveryLanguage) {
    for (const auto& row : kCryptograms) {
        SCOPED_TRACE(row.language);
        const std::u16string cipherText =
            ciphers::encryptSubstitution(row.plain, kAlphabet, true).text();
        ASSERT_TRUE(keepsWordBreaks(cipherText));
        const SolveResult r = solve(Cipher::Substitution, cipherText);
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.best().plainText, upperLetters(row.plain));
        EXPECT_EQ(r.best().language->code(), row.language);
        EXPECT_TRUE(r.readsAsLanguage()) << r.best().score << " under " << r.readingThreshold;
        // Keys that differ only in letters the text lacks are one reading, listed once.
        for (std::size_t i = 0; i < r.candidates.size(); ++i)
            for (std::size_t j = i + 1; j < r.candidates.size(); ++j)
                EXPECT_NE(r.candidates[i].plainText, r.candidates[j].plainText);
    }
}

// A long text is searched from its start, but the letters that appear only further on must
// find their place too.
TEST(WordPatternSolver, PlacesTheLettersALongTextHoldsOnlyLate) {
    const std::u16string plain = std::u16string(passages::kEnglishPassage) + u" " +
                                 std::u16string(passages::kEnglishPassage) +
                                 u" Six jolly boxers quizzed the lazy judge about jazz.";
    const std::u16string cipherText = ciphers::encryptSubstitution(plain, kAlphabet, true).text();
    const SolveResult r = solve(Cipher::Substitution, cipherText);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.best().plainText, upperLetters(plain));
    EXPECT_TRUE(r.readsAsLanguage());
}

// Letters fixed by the user stay where they were put, even against the words.
TEST(WordPatternSolver, KeepsTheFixedLetters) {
    const std::u16string cipherText =
        ciphers::encryptSubstitution(kCryptograms[0].plain, kAlphabet, true).text();
    SolveOptions options;
    options.fixedKey = u"W.........................";
    const SolveResult r = solve(Cipher::Substitution, cipherText, options);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.best().key[0], u'W');
}

// Texts no substitution explains, with word breaks: random letters in the words' lengths, and
// a Vigenère text in preserve mode. The words force the key to read somehow; it must not
// be claimed.
TEST(WordPatternSolver, RefusesSpacedTextsNoKeyExplains) {
    std::mt19937_64 random(11);
    for (const auto& row : kCryptograms) {
        SCOPED_TRACE(row.language);
        std::u16string noise(row.plain);
        for (char16_t& c : noise)
            if (text::isLetter(c))
                c = text::upperLetter(static_cast<int>(random() % 26));
        const std::u16string vigenere = ciphers::encryptVigenere(row.plain, u"LAMPE", true).text();
        for (const std::u16string& text : {noise, vigenere}) {
            const SolveResult r = solve(Cipher::Substitution, text);
            ASSERT_TRUE(r.solved());
            EXPECT_FALSE(r.readsAsLanguage()) << r.best().score << " clears " << r.readingThreshold;
        }
    }
}

TEST(WordPatternSolver, StopsPartWay) {
    const std::u16string cipherText =
        ciphers::encryptSubstitution(kCryptograms[1].plain, kAlphabet, true).text();
    std::stop_source source;
    int reports = 0;
    const SolveResult r =
        solve(Cipher::Substitution, cipherText, {}, source.get_token(), [&](double) {
            ++reports;
            source.request_stop();
        });
    EXPECT_EQ(r.status, SolveStatus::Stopped);
    EXPECT_TRUE(r.candidates.empty());
    EXPECT_EQ(reports, 1);
}

TEST(WordPatternText, TellsWordBreaksFromGroupsAndRuns) {
    const struct {
        std::u16string_view text;
        bool words;
    } rows[] = {
        {u"XLI UYMGO FVSAR JSB.", true},
        {u"Xli uymgo fvsar jsb jyqtw sziv xli pedc hsk", true},
        {u"XLIU YMGO FVSA RJSB JYQT", false},           // letters-only: fours
        {u"XLIUY MGOFV SARJS BJYQT WSZ", false},        // a telegram's fives
        {u"XLIUYMGOFVSARJSBJYQTWSZIVXLIPEDC", false},   // one run
        {u"XLIUYMGOFVSARJSBJYQTWSZIVXLIPEDC Q", false}, // no real words
    };
    for (const auto& row : rows)
        EXPECT_EQ(keepsWordBreaks(row.text), row.words)
            << std::string(row.text.begin(), row.text.end());
    // Groups pasted twice over: the seam makes one odd group, the rest stay alike.
    const std::u16string fives = u"XLIUY MGOFV SARJS BJYQT WSZIV XLIPE DCHSK QX";
    EXPECT_FALSE(keepsWordBreaks(fives + fives));
}

// The words as the word lists spell them: accents drop out of the word, an apostrophe joins
// only where the language's list does.
TEST(WordPatternText, SplitsWordsAsTheListsSpellThem) {
    auto spelled = [](std::u16string_view text, bool apostropheJoins) {
        std::u16string out;
        for (const language::Letters& w : cipherWords(text, apostropheJoins)) {
            if (!out.empty())
                out.push_back(u' ');
            for (std::uint8_t c : w)
                out.push_back(text::upperLetter(c));
        }
        return out;
    };
    EXPECT_EQ(spelled(u"Die Männer, éclat!", false), u"DIE MNNER CLAT");
    EXPECT_EQ(spelled(u"don't 'quote' l'homme", true), u"DONT QUOTE LHOMME");
    EXPECT_EQ(spelled(u"don't 'quote' l’homme", false), u"DON T QUOTE L HOMME");
}

TEST(WordPatternDictionary, FindsTheWordsOfAPattern) {
    const language::Letters letter = language::letterIndices(u"LETTER");
    EXPECT_EQ(WordPatternDictionary::patternOf(letter),
              WordPatternDictionary::patternOf(language::letterIndices(u"BOTTOM")));
    const auto& dictionary = wordPatterns(language::english());
    const auto words = dictionary.wordsLike(language::letterIndices(u"XYZZY"));
    ASSERT_FALSE(words.empty());
    const language::WordList& list = language::wordList(language::english());
    for (std::uint32_t id : words)
        EXPECT_EQ(WordPatternDictionary::patternOf(language::letterIndices(
                      std::u16string(list.word(id).begin(), list.word(id).end()))),
                  WordPatternDictionary::patternOf(language::letterIndices(u"XYZZY")));
    for (std::size_t i = 1; i < words.size(); ++i)
        EXPECT_GE(list.log10FrequencyAt(words[i - 1]), list.log10FrequencyAt(words[i]));
}

// The word shapes know where words begin and end: a real ending beats the same letters
// moved.
TEST(WordShapeModel, KnowsHowWordsBeginAndEnd) {
    const struct {
        const char* language;
        std::u16string_view word, scrambled;
    } rows[] = {
        {"en", u"WALKING", u"NGWALKI"},
        {"de", u"SCHNELL", u"LLSCHNE"},
        {"fr", u"MAISON", u"NMAISO"},
        {"es", u"CANTABA", u"ACANTAB"},
    };
    for (const auto& row : rows) {
        const WordShapeModel& model = wordShapes(*language::findLanguage(row.language));
        EXPECT_GT(model.log10Word(language::letterIndices(row.word)),
                  model.log10Word(language::letterIndices(row.scrambled)) + 1)
            << row.language;
    }
}
