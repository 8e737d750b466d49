// SPDX-License-Identifier: GPL-3.0-or-later
// What an exercise compares with its digest: the letters of a plain text, cut to the answer
// where the rest is a transposition's padding, the decryption that a key gives; and the keys
// drawn for hand-outs.
#include "core/exercises/exercise.h"
#include "core/exercises/exercise_session.h"
#include "core/exercises/random_key.h"

#include "core/ciphers/columnar.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace ciphendo;
using ciphers::Cipher;
using exercises::Exercise;

namespace {

Exercise exerciseOf(std::u16string_view plain, std::optional<Cipher> cipher = std::nullopt) {
    Exercise exercise;
    exercise.cipher = cipher;
    exercise.answerLength = exercises::answerLetters(plain).size();
    return exercise;
}

} // namespace

TEST(ExerciseAnswer, LettersFoldCaseAndDropEverythingElse) {
    EXPECT_EQ(exercises::answerLetters(u"It was the best\n of TIMES, 1859!"),
              "ITWASTHEBESTOFTIMES");
    // Letters of other alphabets are not A to Z: the ciphers leave them as they are too.
    EXPECT_EQ(exercises::answerLetters(u"Les égaux, große Straße"), "LESGAUXGROESTRAE");
    EXPECT_EQ(exercises::answerLetters(u"\xD800 42 --"), "");
}

TEST(ExerciseAnswer, APlainTextCountsOnlyAtTheAnswersLengthOrWithExactlyThePadding) {
    const std::u16string plain = u"Attack at dawn";
    const TextResult padded = ciphers::encryptColumnar(plain, u"ZEBRA", false);
    ASSERT_FALSE(padded.refused());
    ASSERT_EQ(padded.text().size(), 15U); // 12 letters and 3 padding letters
    const Exercise exercise = exerciseOf(plain, Cipher::Columnar);
    const TextResult decrypted = ciphers::decryptColumnar(padded.text(), u"ZEBRA", false);

    const struct {
        const char* name;
        std::u16string candidate;
        std::optional<std::string> compared;
    } rows[] = {
        {"the plain text as typed", u"attack AT dawn!", "ATTACKATDAWN"},
        {"the decryption with its padding", decrypted.text(), "ATTACKATDAWN"},
        {"one letter short", u"attack at daw", std::nullopt},
        {"one letter more than the padding", decrypted.text() + u"Q", std::nullopt},
        {"padding of the wrong length", u"attack at dawnXY", std::nullopt},
        {"empty", u"", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exercises::plainCandidate(exercise, padded.text(), row.candidate), row.compared)
            << row.name;

    // Where the cipher text has no letters beyond the answer, no extra letter passes.
    const Exercise caesar = exerciseOf(plain, Cipher::Caesar);
    EXPECT_EQ(exercises::plainCandidate(caesar, u"Dwwdfn dw gdzq", u"attack at dawnXYZ"),
              std::nullopt);
}

TEST(ExerciseAnswer, AKeyCountsThroughTheDecryptionItGives) {
    const std::u16string plain = u"Meet me by the old oak tree at noon";
    const Exercise exercise = exerciseOf(plain, Cipher::Vigenere);
    const std::u16string cipherText =
        ciphers::findCipher(Cipher::Vigenere)->encrypt(plain, u"LEMON", true).text();

    EXPECT_EQ(exercises::keyCandidate(exercise, Cipher::Vigenere, cipherText, u"lemon"),
              exercises::answerLetters(plain));
    // A key repeated is the same key: its decryption is the answer too.
    EXPECT_EQ(exercises::keyCandidate(exercise, Cipher::Vigenere, cipherText, u"LEMONLEMON"),
              exercises::answerLetters(plain));
    EXPECT_NE(exercises::keyCandidate(exercise, Cipher::Vigenere, cipherText, u"LEMOM"),
              exercises::answerLetters(plain));
    // A key the cipher refuses gives nothing to compare.
    EXPECT_EQ(exercises::keyCandidate(exercise, Cipher::Substitution, cipherText, u"ABC"),
              std::nullopt);
}

TEST(ExerciseAnswer, AnAnswerOnItsOwnIsTriedAsPlainTextAndAsAKeyWhenTheCipherIsSaid) {
    const std::u16string plain = u"Veni, vidi, vici.";
    const std::u16string cipherText = u"Yhql, ylgl, ylfl.";
    const std::string letters = "VENIVIDIVICI";

    EXPECT_EQ(exercises::answerCandidates(exerciseOf(plain, Cipher::Caesar), cipherText, u"3\n"),
              std::vector<std::string>{letters});
    // "veni vidi vici" holds no number, so it is no Caesar key: only the plain text counts.
    EXPECT_EQ(exercises::answerCandidates(exerciseOf(plain, Cipher::Caesar), cipherText,
                                          u"veni vidi vici\n"),
              std::vector<std::string>{letters});
    // Without the cipher named, a key cannot be told from a wrong plain text.
    EXPECT_TRUE(exercises::answerCandidates(exerciseOf(plain), cipherText, u"3\n").empty());
}

TEST(RandomKey, EveryCipherGetsAKeyThatChangesTheText) {
    std::mt19937 engine(2027);
    const exercises::UniformDraw draw = [&engine](std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
    };
    const std::u16string plain = u"Attack at dawn, the eastern gate is weak";
    for (int round = 0; round < 200; ++round) {
        for (const ciphers::CipherInfo& info : ciphers::cipherTable()) {
            const int size = 2 + round % 9;
            const auto key = exercises::randomKey(info.cipher, size, draw);
            ASSERT_TRUE(key) << info.name;
            // Autokey keeps no layout.
            const TextResult encrypted = info.encrypt(plain, *key, info.cipher != Cipher::Autokey);
            ASSERT_FALSE(encrypted.refused()) << info.name;
            const std::string letters = exercises::answerLetters(plain);
            EXPECT_NE(exercises::answerLetters(encrypted.text()).substr(0, letters.size()), letters)
                << info.name << " " << std::string(key->begin(), key->end());
            if (info.cipher == Cipher::Vigenere || info.cipher == Cipher::Autokey ||
                info.cipher == Cipher::Columnar) {
                EXPECT_EQ(key->size(), static_cast<std::size_t>(size)) << info.name;
            }
            if (info.cipher == Cipher::Substitution) {
                EXPECT_EQ(std::set<char16_t>(key->begin(), key->end()).size(), 26U);
                for (std::size_t i = 0; i < 26; ++i)
                    EXPECT_NE((*key)[i], u'A' + i);
            }
        }
    }
    EXPECT_FALSE(exercises::randomKey(Cipher::Columnar, 1, draw));
    EXPECT_FALSE(exercises::randomKey(Cipher::Vigenere, 0, draw));
    EXPECT_FALSE(exercises::randomKey(Cipher::Vigenere, exercises::kMaxRandomKeySize + 1, draw));
}

TEST(ExerciseSession, HintsComeOneAtATimeAndTheButtonSaysWhichIsNext) {
    Exercise exercise = exerciseOf(u"Veni vidi vici");
    exercise.hints = {u"one", u"two", u"three"};
    exercises::ExerciseSession session(exercise, 0, false);
    std::vector<std::u16string> captions;
    for (int press = 0; press < 4; ++press) {
        captions.push_back(session.hintButtonText().text());
        session.takeHint();
    }
    EXPECT_EQ(captions, (std::vector<std::u16string>{u"Hint (%1 of %2)", u"Hint (%1 of %2)",
                                                     u"Hint (%1 of %2)", u"No more hints"}));
    EXPECT_EQ(session.hintsTaken(), 3);
    // A profile edited by hand may claim more hints than the exercise has.
    EXPECT_EQ(exercises::ExerciseSession(exercise, 9, false).hintsTaken(), 3);
    EXPECT_EQ(exercises::ExerciseSession(exercise, -1, false).hintsTaken(), 0);
    const Message second = exercises::ExerciseSession(exercise, 1, false).hintButtonText();
    ASSERT_EQ(second.args().size(), 2U);
    EXPECT_EQ(second.args()[0].text(), u"2");
    EXPECT_EQ(second.args()[1].text(), u"3");
}

TEST(ExerciseSession, CheckTriesThePlainBoxThenTheKeyWithTheExercisesOrTheChosenCipher) {
    const std::u16string plain = u"Veni, vidi, vici.";
    const std::u16string cipherText = u"Yhql, ylgl, ylfl.";
    const std::string letters = "VENIVIDIVICI";
    const exercises::ExerciseSession named(exerciseOf(plain, Cipher::Caesar), 0, false);
    const exercises::ExerciseSession unnamed(exerciseOf(plain), 0, false);

    EXPECT_EQ(named.checkCandidates(u"", cipherText, u"3", std::nullopt),
              std::vector<std::string>{letters});
    // The exercise's own cipher counts, whatever is chosen in the workbench.
    EXPECT_EQ(named.checkCandidates(u"", cipherText, u"3", Cipher::Vigenere),
              std::vector<std::string>{letters});
    EXPECT_EQ(unnamed.checkCandidates(u"", cipherText, u"3", Cipher::Caesar),
              std::vector<std::string>{letters});
    EXPECT_TRUE(unnamed.checkCandidates(u"", cipherText, u"3", std::nullopt).empty());
    // The same letters twice are checked once.
    EXPECT_EQ(named.checkCandidates(plain, cipherText, u"3", std::nullopt).size(), 1U);
    // An empty Plain Text box gives nothing to digest.
    EXPECT_TRUE(named.decryptCandidates(u"", cipherText).empty());
}
