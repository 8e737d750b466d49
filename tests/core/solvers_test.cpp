// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/solver.h"
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/text/text.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <random>
#include <stop_token>

using namespace ciphendo;
using namespace ciphendo::breaking;
using ciphers::Cipher;

namespace {

// Encrypts known passages with known keys and requires the solvers to recover the key, plain text
// and language from the cipher text alone. Each row of the table drives three helpers: one makes
// the cipher text, one works out the key the solver should name and one sets the options. The
// other tests cover ranking, refusals, fixed letters, repeatable seeds and stopping. A result is
// either solved, with the best candidate first, or refused or stopped without candidates, so the
// status is checked before the best candidate is read.
struct Known {
    const char* name;
    Cipher cipher;
    std::u16string_view plain;
    std::u16string_view key; // as the key box takes it
    bool preserve;
    const char* language; // the passage's
    bool given;           // the language is given to the solver, not found by it
};

const Known kKnown[] = {
    {"caesar letters-only", Cipher::Caesar, passages::kEnglishPassage, u"3", false, "en", true},
    {"caesar preserve, language found", Cipher::Caesar, passages::kGermanPassage, u"17", true, "de",
     false},
    {"vigenere letters-only", Cipher::Vigenere, passages::kEnglishPassage, u"LIBERTY", false, "en",
     true},
    {"vigenere preserve, language found", Cipher::Vigenere, passages::kSpanishPassage, u"MANCHA",
     true, "es", false},
    {"autokey", Cipher::Autokey, passages::kEnglishPassage, u"NATION", false, "en", true},
    // Short texts, where the statistics cannot see the key length: the fit of each length
    // decides.
    {"autokey, about 100 letters, long primer", Cipher::Autokey,
     passages::kEnglishPassage.substr(0, 120), u"CONSTITUTION", false, "en", true},
    {"vigenere, about 6 letters per key letter", Cipher::Vigenere,
     passages::kEnglishPassage.substr(0, 80), u"LIBERATION", false, "en", true},
    {"autokey, language found", Cipher::Autokey, passages::kFrenchPassage, u"DROIT", false, "fr",
     false},
    {"substitution", Cipher::Substitution, passages::kEnglishPassage, u"QWERTYUIOPASDFGHJKLZXCVBNM",
     false, "en", true},
    // About 120 letters, where a key that fits the quadgrams best often spells few words.
    {"substitution, about 120 letters, language found", Cipher::Substitution,
     passages::kSpanishPassage.substr(0, 150), u"QWERTYUIOPASDFGHJKLZXCVBNM", false, "es", false},
    // Everyday prose of about 100 letters, of no genre the tables hold: solved exactly, it
    // must read as English although its quadgrams score well below typical text.
    {"substitution, an everyday English sentence", Cipher::Substitution,
     u"The committee met on Tuesday to discuss the new budget for the school library and "
     u"agreed to buy more books for the younger pupils.",
     u"QWERTYUIOPASDFGHJKLZXCVBNM", false, "en", false},
    {"columnar letters-only", Cipher::Columnar, passages::kEnglishPassage, u"GETTYSBURG", false,
     "en", true},
    {"columnar preserve", Cipher::Columnar, passages::kEnglishPassage, u"SEVEN", true, "en", true},
};

// Columnar encryption is called directly because it needs a padding generator; the other ciphers
// go through the cipher table, whose function takes only text, key and preserve.
std::u16string encrypt(const Known& k) {
    const auto* info = ciphers::findCipher(k.cipher);
    if (k.cipher == Cipher::Columnar) {
        ciphers::PaddingGenerator padding;
        return ciphers::encryptColumnar(k.plain, k.key, k.preserve, padding).text();
    }
    return info->encrypt(k.plain, k.key, k.preserve).text();
}

// The key the solver should name: the box's key in its canonical form.
std::u16string expectedKey(const Known& k) {
    if (k.cipher == Cipher::Columnar) {
        const auto order = ciphers::columnOrder(text::keyLetters(k.key));
        // Inverts the order: order[r] is the column of rank r, while the canonical key is built
        // from the rank of each column. An order of {1, 3, 4, 0, 2} becomes the ranks {3, 0, 4, 1,
        // 2}. The original key word cannot be expected back, because different words can give the
        // same column order.
        std::vector<std::size_t> rank(order.size());
        for (std::size_t r = 0; r < order.size(); ++r)
            rank[order[r]] = r;
        return columnarKey(rank);
    }
    return std::u16string(k.key);
}

SolveOptions optionsFor(const Known& k) {
    SolveOptions options;
    // Without a given language the option keeps its default and the solver has to find the
    // language; the expected result is the same either way.
    if (k.given)
        options.language = language::findLanguage(k.language);
    return options;
}

} // namespace

TEST(Solvers, KnownCipherTextsAreSolved) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        const std::u16string cipherText = encrypt(k);
        const SolveResult result = solve(k.cipher, cipherText, optionsFor(k));
        ASSERT_TRUE(result.solved())
            << std::string(result.message.text().begin(), result.message.text().end());
        const Candidate& best = result.best();
        const auto* info = ciphers::findCipher(k.cipher);
        // The plain text is what decrypting with the found key gives.
        const bool preserve = k.cipher != Cipher::Autokey && !isLettersOnlyForm(cipherText);
        EXPECT_EQ(best.plainText, info->decrypt(cipherText, best.key, preserve).text());
        if (k.cipher == Cipher::Substitution) {
            // Letters the passage holds once or never (Q, X, Z) may be swapped.
            const std::u16string got = text::stripToLetters(best.plainText);
            const std::u16string want = text::stripToLetters(text::upperAscii(k.plain));
            ASSERT_EQ(got.size(), want.size());
            std::size_t right = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                right += got[i] == want[i];
            EXPECT_GE(right, want.size() * 98 / 100);
        } else {
            EXPECT_EQ(best.key, expectedKey(k));
        }
        EXPECT_EQ(best.language, language::findLanguage(k.language));
        EXPECT_TRUE(result.readsAsLanguage()) << best.score << " below " << result.readingThreshold;
        for (std::size_t i = 1; i < result.candidates.size(); ++i)
            EXPECT_NE(result.candidates[i].key, best.key);
    }
}

// Texts that no key of the solver's cipher explains: every solver still names its best key,
// and none of them may pass it off as a solution.
TEST(Solvers, AnswersToTextsNoKeyExplainsDoNotReadAsLanguage) {
    std::mt19937_64 random(7);
    std::u16string noise;
    for (int i = 0; i < 300; ++i)
        noise.push_back(static_cast<char16_t>(u'A' + random() % 26));
    ciphers::PaddingGenerator padding;
    // The language's letters in another order: the right letter shares, no words.
    const std::u16string transposed =
        ciphers::encryptColumnar(passages::kEnglishPassage, u"GETTYSBURG", false, padding).text();
    const struct {
        const char* name;
        Cipher cipher;
        const std::u16string& text;
    } rows[] = {
        {"caesar, random letters", Cipher::Caesar, noise},
        {"substitution, random letters", Cipher::Substitution, noise},
        {"vigenere, random letters", Cipher::Vigenere, noise},
        {"columnar, random letters", Cipher::Columnar, noise},
        {"autokey, random letters", Cipher::Autokey, noise},
        {"caesar, a transposition", Cipher::Caesar, transposed},
        {"vigenere, a transposition", Cipher::Vigenere, transposed},
        {"substitution, a transposition", Cipher::Substitution, transposed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SolveOptions options;
        const SolveResult r = solve(row.cipher, row.text, options);
        ASSERT_TRUE(r.solved());
        EXPECT_FALSE(r.readsAsLanguage()) << r.best().score << " clears " << r.readingThreshold;
        for (const Candidate& c : r.candidates)
            EXPECT_FALSE(c.readsAsLanguage);
        // The refusal names the best key and its score against what was needed.
        const std::u16string message = notReadingMessage(r, options).english();
        EXPECT_NE(message.find(u"No key makes the text read as"), std::u16string::npos);
        EXPECT_NE(message.find(r.best().key), std::u16string::npos);
    }
    SolveOptions english;
    english.language = &language::english();
    const SolveResult r = solve(Cipher::Caesar, noise, english);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.best().language, &language::english());
    EXPECT_EQ(
        notReadingMessage(r, english).english().rfind(u"No key makes the text read as English:", 0),
        0u);
}

// The language fixed to one the text is not in (solve -l, the board's "Compare with"): a
// substitution search then fits the other language's letters to that language's n-grams
// without spelling its words, and a Caesar shift finds the text but it reads as its own
// language. Neither answer may pass for the language given; the text's own language still
// reads.
TEST(Solvers, AnswersForcedIntoAnotherLanguageDoNotReadAsIt) {
    const struct {
        const char* code;
        const char* title;
        std::u16string_view passage;
    } languages[] = {
        {"en", "English", passages::kEnglishPassage},
        {"de", "German", passages::kGermanPassage},
        {"fr", "French", passages::kFrenchPassage},
        {"es", "Spanish", passages::kSpanishPassage},
    };
    const struct {
        Cipher cipher;
        std::u16string_view key;
        bool preserve; // the word breaks kept: solved from the word patterns
    } ciphersTried[] = {{Cipher::Substitution, u"QWERTYUIOPASDFGHJKLZXCVBNM", false},
                        {Cipher::Substitution, u"QWERTYUIOPASDFGHJKLZXCVBNM", true},
                        {Cipher::Caesar, u"11", false}};
    for (const auto& c : ciphersTried)
        for (const auto& text : languages) {
            // Accented letters stay in a cipher text that keeps its word breaks and split its
            // words, which the word patterns do not read: the English passage alone has none.
            if (c.preserve && text.code != std::string("en"))
                continue;
            const std::u16string cipherText =
                ciphers::findCipher(c.cipher)->encrypt(text.passage, c.key, c.preserve).text();
            for (const auto& given : languages) {
                // Known limit: the Spanish list's many one- and two-letter words (A, Y, E, O,
                // DE, LA) let a search spell enough of them in German letters of this length.
                if (c.cipher == Cipher::Substitution && !c.preserve &&
                    text.code == std::string("de") && given.code == std::string("es"))
                    continue;
                SCOPED_TRACE(std::string(ciphers::findCipher(c.cipher)->name) +
                             (c.preserve ? " with word breaks, " : ", ") + text.code + " text, " +
                             given.code + " given");
                SolveOptions options;
                options.language = language::findLanguage(given.code);
                const SolveResult r = solve(c.cipher, cipherText, options);
                ASSERT_TRUE(r.solved());
                if (&given == &text) {
                    EXPECT_TRUE(r.readsAsLanguage()) << r.best().score;
                    continue;
                }
                const std::u16string message = notReadingMessage(r, options).english();
                EXPECT_FALSE(r.readsAsLanguage()) << std::string(message.begin(), message.end());
                const std::string prefix =
                    std::string("No key makes the text read as ") + given.title + ":";
                EXPECT_EQ(message.rfind(std::u16string(prefix.begin(), prefix.end()), 0), 0u)
                    << std::string(message.begin(), message.end());
                // The key has found the text: the refusal says which language it reads as.
                if (c.cipher == Cipher::Caesar || c.preserve) {
                    const std::string readsAs = std::string("makes it read as ") + text.title;
                    EXPECT_NE(message.find(std::u16string(readsAs.begin(), readsAs.end())),
                              std::u16string::npos)
                        << std::string(message.begin(), message.end());
                }
            }
        }
}

// The threshold interpolates between the measured rows and falls with the length: a longer
// text gives the key less freedom over the letters.
TEST(Solvers, ReadingThresholdFallsWithTheLength) {
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                          Cipher::Autokey}) {
        SCOPED_TRACE(static_cast<int>(cipher));
        const auto rows = readingThresholds(cipher);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(readingThreshold(cipher, 0), rows.front().score);
        EXPECT_EQ(readingThreshold(cipher, 1000000), rows.back().score);
        double last = readingThreshold(cipher, 1);
        for (std::size_t n = 2; n < 3000; n += 7) {
            const double t = readingThreshold(cipher, n);
            EXPECT_LE(t, last) << n;
            last = t;
        }
        for (const ReadingThresholdPoint& row : rows)
            EXPECT_DOUBLE_EQ(readingThreshold(cipher, row.letters), row.score);
    }
}

TEST(Solvers, CaesarRanksAllShifts) {
    const std::u16string cipherText =
        ciphers::encryptCaesar(u"Attack at dawn, hold the bridge", u"5", true).text();
    const SolveResult result = solveCaesar(cipherText);
    ASSERT_TRUE(result.solved());
    // All 26 shifts stay in the result, not just the winner.
    EXPECT_EQ(result.candidates.size(), 26u);
    EXPECT_EQ(result.best().key, u"5");
    EXPECT_EQ(result.best().plainText, u"Attack at dawn, hold the bridge");
    // Neighbours may tie, but a later candidate must not score higher than the one before it.
    for (std::size_t i = 1; i < 26; ++i)
        EXPECT_GE(result.candidates[i - 1].score, result.candidates[i].score);
}

TEST(Solvers, RefuseTextsWithoutEnoughLetters) {
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                          Cipher::Autokey}) {
        SCOPED_TRACE(static_cast<int>(cipher));
        for (std::u16string_view text : {u"", u"1234 !?\n", u"\u00e9\u00e8\u00e0"}) {
            const SolveResult r = solve(cipher, text);
            EXPECT_EQ(r.status, SolveStatus::Refused);
            EXPECT_EQ(r.message.english(), kNoLetters);
            EXPECT_TRUE(r.candidates.empty());
        }
        const SolveResult r = solve(cipher, u"ABC D");
        EXPECT_EQ(r.status, SolveStatus::Refused);
        EXPECT_NE(r.message.english().find(u"too short"), std::u16string::npos);
    }
}

TEST(Solvers, BadOptionsAreRefused) {
    const std::u16string cipherText = std::u16string(passages::kEnglishPassage);
    struct Row {
        Cipher cipher;
        std::size_t keyLength;
        std::u16string fixed;
    };
    for (const Row& row : {Row{Cipher::Vigenere, 100000, u""}, Row{Cipher::Autokey, 100000, u""},
                           Row{Cipher::Columnar, 101, u""}, Row{Cipher::Substitution, 0, u"ABC"},
                           Row{Cipher::Substitution, 0, u"AA........................"},
                           Row{Cipher::Substitution, 0, u"A1........................"}}) {
        SolveOptions options;
        options.keyLength = row.keyLength;
        options.fixedKey = row.fixed;
        const SolveResult r = solve(row.cipher, cipherText, options);
        EXPECT_EQ(r.status, SolveStatus::Refused);
        EXPECT_FALSE(r.message.english().empty());
    }
}

TEST(Solvers, SubstitutionKeepsFixedLettersAndRepeatsForASeed) {
    const std::u16string key = u"QWERTYUIOPASDFGHJKLZXCVBNM";
    const std::u16string cipherText =
        ciphers::encryptSubstitution(passages::kEnglishPassage, key, false).text();
    SolveOptions options;
    options.language = &language::english();
    // Two letters fixed wrongly on purpose (E's cipher letter given to A and the other way
    // round): the solver must keep them however badly they fit.
    options.fixedKey = u"T...Q.....................";
    const SolveResult r = solveSubstitution(cipherText, options);
    ASSERT_TRUE(r.solved());
    // Position i of the key holds the cipher letter for the i-th plain letter, so index 0 is A and
    // index 4 is E. The real key has Q and T there, the reverse of what was fixed.
    EXPECT_EQ(r.best().key[0], u'T');
    EXPECT_EQ(r.best().key[4], u'Q');

    // Only the fixed letters are cleared; the language stays set for both seeded runs.
    options.fixedKey.clear();
    options.seed = 42;
    const SolveResult a = solveSubstitution(cipherText, options);
    const SolveResult b = solveSubstitution(cipherText, options);
    ASSERT_TRUE(a.solved() && b.solved());
    EXPECT_EQ(a.best().key, b.best().key);
    // Compared without a tolerance: the same seed must repeat the same search, down to the last
    // bit of the score.
    EXPECT_EQ(a.best().score, b.best().score);
}

TEST(Solvers, StopMidwayReturnsNothing) {
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                          Cipher::Autokey}) {
        SCOPED_TRACE(static_cast<int>(cipher));
        std::u16string cipherText = std::u16string(passages::kEnglishPassage);
        std::stop_source source;
        int reports = 0;
        // Starts below zero so that a first progress report of 0 still counts as rising.
        double last = -1;
        bool rising = true;
        // The first report requests the stop, so the solver is interrupted while working. Progress
        // must not fall or exceed 1, even in reports that arrive after the request.
        const SolveResult r = solve(cipher, cipherText, {}, source.get_token(), [&](double f) {
            rising = rising && f >= last && f <= 1.0;
            last = f;
            ++reports;
            source.request_stop();
        });
        EXPECT_EQ(r.status, SolveStatus::Stopped);
        // Candidates found before the stop must not leak out as a partial result.
        EXPECT_TRUE(r.candidates.empty());
        EXPECT_GE(reports, 1);
        EXPECT_TRUE(rising);

        // A stop requested before the call has to end it too, here without a progress callback.
        std::stop_source stopped;
        stopped.request_stop();
        EXPECT_EQ(solve(cipher, cipherText, {}, stopped.get_token()).status, SolveStatus::Stopped);
    }
}

// The unpadded form (last row short) and grids wider than the alphabet: found without
// being told the width or the language, with a key that the decryption of that form takes.
TEST(Solvers, ColumnarFindsTheUnpaddedFormAndWideGrids) {
    struct Row {
        const char* what;
        std::u16string_view passage;
        std::size_t width;
        bool unpadded;
    };
    for (const Row& row :
         {Row{"unpadded, English, 20 columns", passages::kEnglishPassage, 20, true},
          Row{"unpadded, German, 15 columns", passages::kGermanPassage, 15, true},
          Row{"unpadded, French, 10 columns", passages::kFrenchPassage, 10, true},
          Row{"unpadded, Spanish, 12 columns", passages::kSpanishPassage, 12, true},
          Row{"padded, English, 30 columns", passages::kEnglishPassage, 30, false}}) {
        SCOPED_TRACE(row.what);
        const std::size_t w = row.width;
        // A column order with no pattern to it: the rank of the column at each position.
        std::vector<std::size_t> rank(w);
        std::iota(rank.begin(), rank.end(), std::size_t{0});
        std::shuffle(rank.begin(), rank.end(), std::mt19937(static_cast<unsigned>(w)));
        std::vector<std::size_t> order(w);
        for (std::size_t p = 0; p < w; ++p)
            order[rank[p]] = p;
        std::u16string text = text::stripToLetters(text::upperAscii(row.passage));
        if (!row.unpadded)
            text.resize((text.size() / w) * w); // no padding letters to read past
        std::u16string cipherText;
        for (std::size_t position : order)
            for (std::size_t i = position; i < text.size(); i += w)
                cipherText.push_back(text[i]);
        ASSERT_EQ(text.size() % w != 0, row.unpadded);
        const SolveResult r = solveColumnar(cipherText);
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.best().unpaddedColumnar, row.unpadded);
        EXPECT_EQ(r.best().plainText.substr(0, text.size()), text);
        EXPECT_EQ(r.best().key.size(), w);
        const auto decrypt =
            row.unpadded ? ciphers::decryptColumnarUnpadded : ciphers::decryptColumnar;
        EXPECT_EQ(decrypt(cipherText, r.best().key, false).text().substr(0, text.size()), text);
        // The program's own unpadded encryption writes that cipher text.
        if (row.unpadded) {
            EXPECT_EQ(ciphers::encryptColumnarUnpadded(text, r.best().key, false).text(),
                      cipherText);
        }
    }
}

// A Stop at any point of the unpadded search (the first looks, the chains, the annealing of
// the likeliest layouts) ends it with nothing.
TEST(Solvers, ColumnarUnpaddedSearchStopsPartWay) {
    const std::u16string text = text::stripToLetters(text::upperAscii(passages::kEnglishPassage));
    const std::u16string cipherText =
        ciphers::encryptColumnarUnpadded(text, u"QUICKBROWNFOXJUMPSVLAZY", false).text();
    int reports = 0;
    ASSERT_TRUE(solveColumnar(cipherText, {}, {}, [&](double) { ++reports; }).solved());
    ASSERT_GT(reports, 3);
    for (int at : {1, reports / 2, reports - 1}) {
        SCOPED_TRACE(at);
        std::stop_source source;
        int seen = 0;
        const SolveResult r = solveColumnar(cipherText, {}, source.get_token(), [&](double) {
            if (++seen == at)
                source.request_stop();
        });
        EXPECT_EQ(r.status, SolveStatus::Stopped);
        EXPECT_TRUE(r.candidates.empty());
    }
}

TEST(Solvers, LettersOnlyForm) {
    // A short last group, trailing white space or no grouping at all is accepted. A short group
    // before another one, lower case, punctuation and an empty text are not. The solver test above
    // relies on this to choose how to decrypt.
    EXPECT_TRUE(isLettersOnlyForm(u"ABCD EFGH IJ"));
    EXPECT_TRUE(isLettersOnlyForm(u"ABCD EFGH \n"));
    EXPECT_TRUE(isLettersOnlyForm(u"ABCDEFGHIJ"));
    EXPECT_FALSE(isLettersOnlyForm(u"ABC DEFG"));
    EXPECT_FALSE(isLettersOnlyForm(u"Abcd"));
    EXPECT_FALSE(isLettersOnlyForm(u"ABCD, EFGH"));
    EXPECT_FALSE(isLettersOnlyForm(u""));
}
