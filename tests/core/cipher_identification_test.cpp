// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/cipher_identification.h"
#include "core/ciphers/cipher.h"
#include "core/ciphers/columnar.h"
#include "core/language/fitness.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <random>

using namespace ciphendo;
using analysis::CipherKind;

namespace {

// Enciphers known passages, turns the result into letter indices and expects the identifier to
// rank the cipher that was used first. The helper here maps an identification kind to the matching
// cipher, passing the flag that drops the layout, and returns the text of the result. The later
// tests feed the same kind of ranking to the text report, then try input too short to rank and
// random letters.
std::u16string encrypt(CipherKind kind, std::u16string_view plain, std::u16string_view key) {
    switch (kind) {
    case CipherKind::Plain:
        return std::u16string(plain);
    // Columnar encryption takes a source of padding letters to fill its last row, so it is called
    // directly and not through findCipher like the others.
    case CipherKind::Columnar: {
        ciphers::PaddingGenerator padding;
        return ciphers::encryptColumnar(plain, key, false, padding).text();
    }
    case CipherKind::Caesar:
        return ciphers::findCipher(ciphers::Cipher::Caesar)->encrypt(plain, key, false).text();
    case CipherKind::Substitution:
        return ciphers::findCipher(ciphers::Cipher::Substitution)
            ->encrypt(plain, key, false)
            .text();
    case CipherKind::Vigenere:
        return ciphers::findCipher(ciphers::Cipher::Vigenere)->encrypt(plain, key, false).text();
    case CipherKind::Autokey:
        return ciphers::findCipher(ciphers::Cipher::Autokey)->encrypt(plain, key, false).text();
    }
    // Reached only for a kind without a case above; the empty text then has no letters to rank.
    return {};
}

} // namespace

// Each cipher named first for a passage in each of two languages, none of them the tables'.
TEST(CipherIdentification, NamesTheCipherFirst) {
    const struct {
        CipherKind kind;
        std::u16string_view key;
    } rows[] = {
        {CipherKind::Plain, u""},
        {CipherKind::Caesar, u"11"},
        {CipherKind::Substitution, u"QWERTYUIOPASDFGHJKLZXCVBNM"},
        {CipherKind::Vigenere, u"LIBERTY"},
        {CipherKind::Autokey, u"NATION"},
        {CipherKind::Columnar, u"SEVEN"},
    };
    for (std::u16string_view passage : {passages::kEnglishPassage, passages::kGermanPassage})
        for (const auto& row : rows) {
            // The kind and the first ten characters of the passage tell which of the twelve
            // combinations failed.
            SCOPED_TRACE(std::string(analysis::cipherKindName(row.kind)) + " " +
                         std::string(passage.begin(), passage.begin() + 10));
            const auto letters = language::letterIndices(encrypt(row.kind, passage, row.key));
            const analysis::Identification id = analysis::identifyCipher(letters);
            // A fatal check, because front() below needs a ranking that is not empty.
            ASSERT_EQ(id.ranking.size(), analysis::kCipherKinds);
            EXPECT_EQ(id.ranking.front().kind, row.kind);
            // Neighbouring pairs in descending order, ties allowed, prove the whole ranking
            // sorted.
            for (std::size_t i = 1; i < id.ranking.size(); ++i)
                EXPECT_GE(id.ranking[i - 1].score, id.ranking[i].score);
        }
}

TEST(CipherIdentification, ReportHasOneLineForEachCipher) {
    const auto letters =
        language::letterIndices(encrypt(CipherKind::Vigenere, passages::kEnglishPassage, u"LEMON"));
    for (std::u16string_view lineBreak :
         {std::u16string_view(u"\n"), std::u16string_view(u"\r\n")}) {
        const std::u16string report =
            analysis::identificationReport(analysis::identifyCipher(letters), lineBreak);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: 0 on a match, npos otherwise.
        EXPECT_EQ(report.rfind(u"vigenere 1.00: index of coincidence 0.0", 0), 0u)
            << std::string(report.begin(), report.begin() + 60);
        // LEMON has five letters, so the key repeats every 5 positions.
        EXPECT_NE(report.find(u"at period 5"), std::u16string::npos);
        std::size_t lines = 0;
        // The search resumes after the whole line break, so a two-unit break counts once.
        for (std::size_t at = report.find(lineBreak); at != std::u16string::npos;
             at = report.find(lineBreak, at + lineBreak.size()))
            ++lines;
        EXPECT_EQ(lines, analysis::kCipherKinds);
        EXPECT_TRUE(report.ends_with(lineBreak));
    }
}

// Too few letters say nothing; random letters are no monoalphabetic text.
TEST(CipherIdentification, ShortTextsAndRandomLetters) {
    EXPECT_TRUE(
        analysis::identifyCipher(language::letterIndices(u"ATTACK AT DAWN")).ranking.empty());
    // An identification without a ranking gives an empty report, not even a line break.
    EXPECT_TRUE(analysis::identificationReport({}, u"\n").empty());
    std::mt19937 random(3);
    language::Letters noise(300);
    for (std::uint8_t& x : noise)
        x = static_cast<std::uint8_t>(random() % 26);
    const analysis::Identification id = analysis::identifyCipher(noise);
    // Without this check the loop below would pass on an empty ranking without testing anything.
    ASSERT_FALSE(id.ranking.empty());
    // Vigenere is exempt from the bound, so nothing is claimed here about its score on noise.
    for (const analysis::CipherGuess& guess : id.ranking)
        if (guess.kind != CipherKind::Vigenere) {
            EXPECT_LT(guess.score, 0.5) << analysis::cipherKindName(guess.kind);
        }
}
