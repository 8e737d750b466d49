// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/fitness.h"
#include "core/language/word_breaks.h"
#include "core/language/word_list.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <string>

using namespace ciphendo::language;

namespace {

// Checks how running letters are split into words and how well a text reads as words of a
// language. The same word lists serve as lookup and as a letter-by-letter reader, and the two must
// agree. Expected splits are whole sentences in four languages, while other checks set bounds, so
// that the lists can change a little without breaking them. This helper narrows each UTF-16 unit
// to one byte, which holds only for ASCII, and so only for results of letters and blanks.
std::string utf8(const std::u16string& text) {
    return std::string(text.begin(), text.end()); // ASCII only here
}

} // namespace

// Blanks in the input are no evidence of words: "YEAR SAGO" must come back as "YEARS AGO". A text
// of blanks alone gives an empty string, not a blank.
TEST(WordBreaks, LettersOnlyTextsComeBackAsWords) {
    struct Case {
        const char* name;
        const char* language;
        std::u16string_view text;
        const char* spaced;
    };
    const Case cases[] = {
        {"one run", "en", u"MANYYEARSAGOICONTRACTEDTHEHABITOFREADING",
         "MANY YEARS AGO I CONTRACTED THE HABIT OF READING"},
        {"groups of four", "en", u"MANY YEAR SAGO ICON TRAC TEDT HEHA BITO FREA DING",
         "MANY YEARS AGO I CONTRACTED THE HABIT OF READING"},
        {"case kept, line breaks read as blanks", "en", u"whenthesun\nroseoverthehills",
         "when the sun rose over the hills"},
        {"German", "de", u"DERHUNDLIEFDURCHDENWALDUNDDIESONNESCHIEN",
         "DER HUND LIEF DURCH DEN WALD UND DIE SONNE SCHIEN"},
        {"French", "fr", u"LESHOMMESNAISSENTETDEMEURENTLIBRES",
         "LES HOMMES NAISSENT ET DEMEURENT LIBRES"},
        {"Spanish", "es", u"ENUNLUGARDELAMANCHANOHAMUCHOTIEMPO",
         "EN UN LUGAR DE LA MANCHA NO HA MUCHO TIEMPO"},
        {"one letter", "en", u"A", "A"},
        {"empty", "en", u"", ""},
        {"blanks only", "en", u"  \n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8(spacedWords(c.text, *findLanguage(c.language))), c.spaced);
    }
}

// A comma, a hyphen or an accented letter is enough for the text to be returned unchanged.
TEST(WordBreaks, TextsThatKeepTheirOwnLayoutAreLeftAsTheyAre) {
    for (std::u16string_view text : {u"Many years ago, I contracted", u"A-B", u"\u00e9t\u00e9"})
        EXPECT_EQ(spacedWords(text, english()), std::u16string(text));
}

TEST(WordBreaks, StartsAreAscendingInsideTheTextAndUnknownStretchesStayWhole) {
    const Letters letters = letterIndices(ciphendo::passages::kEnglishPassage);
    const auto starts = wordStarts(english(), letters);
    // front() and back() below are undefined on an empty vector, so the test must end here if
    // there are no starts.
    ASSERT_FALSE(starts.empty());
    // The first word's start at 0 is not listed; each entry is the index of a letter that begins a
    // later word.
    EXPECT_GT(starts.front(), 0u);
    // Strictly ascending starts mean that no word is empty.
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_LT(starts[i - 1], starts[i]);
    EXPECT_LT(starts.back(), letters.size());
    // Random letters are mostly no words at all: the split must not shatter them into
    // single letters, nor take forever.
    const Letters noise = letterIndices(u"QXZJVKWQPZXJKVQWZXPJQKZVXW");
    // The noise has 26 letters, so fewer than 13 starts are allowed; splitting it into single
    // letters would give 25.
    EXPECT_LT(wordStarts(english(), noise).size(), noise.size() / 2);
}

TEST(WordBreaks, WordListsHoldTheCommonWordsInTheProgramsSpelling) {
    for (const auto& [code, common, rarer] :
         {std::tuple{"en", "THE", "CONTRACTED"}, std::tuple{"de", "UND", "SONNE"},
          std::tuple{"fr", "LES", "HOMMES"}, std::tuple{"es", "QUE", "TIEMPO"}}) {
        SCOPED_TRACE(code);
        const WordList& words = wordList(*findLanguage(code));
        EXPECT_GT(words.size(), 5000u);
        // The lookup yields an optional, so both words must be found before their values are
        // dereferenced and compared.
        ASSERT_TRUE(words.log10Frequency(common));
        ASSERT_TRUE(words.log10Frequency(rarer));
        EXPECT_GT(*words.log10Frequency(common), *words.log10Frequency(rarer));
        EXPECT_FALSE(words.log10Frequency("QXZJ"));
        EXPECT_FALSE(words.log10Frequency("the")); // upper case only
    }
    // Accented letters are not letters: "für" is spelt as a decryption spells it.
    EXPECT_TRUE(wordList(*findLanguage("de")).log10Frequency("FR"));
}

TEST(WordBreaks, AReaderFindsWhatALookupFindsAndStopsWhereNoWordBegins) {
    const WordList& words = wordList(english());
    for (std::string_view run : {"CONTRACTED", "THEHABIT", "QXZJ"}) {
        SCOPED_TRACE(std::string(run));
        // The reader gathers letters from call to call, so each run needs a fresh one.
        WordList::Reader reader(words);
        for (std::size_t i = 0; i < run.size(); ++i) {
            reader.add(run[i]);
            const std::string_view prefix = run.substr(0, i + 1);
            // Compares the optionals themselves, so a prefix that is no word must be missing from
            // both. In THEHABIT the reader passes through THE and has to report it on the way.
            EXPECT_EQ(reader.log10Frequency(), words.log10Frequency(prefix));
            // Checked in one direction only: a prefix that is a word must be reported as beginning
            // one, but a true answer for other prefixes is allowed.
            if (words.log10Frequency(prefix)) {
                EXPECT_TRUE(reader.beginsAWord());
            }
        }
    }
    // "True" may be said by chance of a run that begins no word, but not all along one.
    WordList::Reader reader(words);
    bool saidNo = false;
    for (char c : std::string_view("QXZJQXZJ")) {
        reader.add(c);
        // Once a no has been seen it sticks, whatever the reader answers for later letters.
        saidNo = saidNo || !reader.beginsAWord();
    }
    EXPECT_TRUE(saidNo);
}

// The exchange turns MANY YEARS AGO into MENY YAERS EGO, so many words break though most letters
// are right. The known share must drop by more than 0.2, and the log10 value by more than 10, a
// factor of over ten thousand million.
TEST(WordBreaks, TheWordsFitOfADecryptionRewardsTheRightOne) {
    const Letters right = letterIndices(u"MANYYEARSAGOICONTRACTEDTHEHABITOFREADING");
    // Two letters exchanged (E and A), as a near solution has them.
    const Letters wrong = letterIndices(u"MENYYAERSEGOICONTRECTADTHAHEBITOFRAEDING");
    const WordsFit fit = wordsFit(english(), right);
    EXPECT_DOUBLE_EQ(fit.known, 1.0);
    EXPECT_LT(wordsFit(english(), wrong).known, fit.known - 0.2);
    EXPECT_GT(fit.log10, wordsFit(english(), wrong).log10 + 10);
    // The share compares across languages: English words read poorly as German ones.
    EXPECT_LT(wordsFit(*findLanguage("de"), right).known, fit.known - 0.2);
    // No letters must give a share of exactly zero, not the NaN that dividing zero by zero would
    // leave.
    EXPECT_EQ(wordsFit(english(), {}).known, 0.0);
}
