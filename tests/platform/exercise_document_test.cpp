// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise member of a document: it survives a round trip, only version 2 has it (so
// documents without one stay readable by earlier programs), a damaged one is refused with a
// reason, and its digest accepts the answer's letters and nothing else.
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ciphendo;
using workbench::WorkbenchDocument;

namespace {

// Sets every field, with a line break, a character beyond ASCII and an empty last hint, so the
// round trip has to keep each of them. Each call hashes the answer with a new salt, so two samples
// differ in answerDigest though the rest is equal. The answer has 19 letters, as answerLength
// says.
exercises::Exercise sampleExercise() {
    exercises::Exercise exercise;
    exercise.title = u"Caesar shift (Dickens)";
    exercise.instructions = u"Find the shift.\nThe frequency analysis helps.";
    exercise.hints = {u"Which letter is most common?", u"E \u2192 ?", u""};
    exercise.cipher = ciphers::Cipher::Caesar;
    exercise.level = 3;
    exercise.answerDigest = platform::exerciseAnswerDigest("ITWASTHEBESTOFTIMES").toStdString();
    exercise.answerLength = 19;
    return exercise;
}

// Puts the JSON in as it stands, so a caller can pass a wrong type or a misspelt member that the
// encoder would not write. The version goes in first and the exercise last, so nothing inside the
// exercise text is taken for a placeholder.
QByteArray withExercise(const char* exerciseJson, int version = 2) {
    return QStringLiteral(R"({"format": "ciphendo-document", "version": %1, "exercise": %2})")
        .arg(version)
        .arg(QString::fromUtf8(exerciseJson))
        .toUtf8();
}

} // namespace

TEST(ExerciseDocument, RoundTripsAndIsVersion2OnlyWithAnExercise) {
    WorkbenchDocument document;
    document.cipherText = u"LW ZDV WKH EHVW RI WLPHV";
    // The encoder picks the version from the contents: without an exercise it writes 1, and
    // setting the exercise below is enough to make it 2.
    EXPECT_TRUE(platform::encodeCryptDocument(document).contains("\"version\": 1"));

    document.exercise = sampleExercise();
    const QByteArray bytes = platform::encodeCryptDocument(document);
    EXPECT_TRUE(bytes.contains("\"version\": 2"));
    QString error;
    EXPECT_EQ(platform::decodeCryptDocument(bytes, error), document) << error.toStdString();

    // An exercise that does not say its cipher has none after the round trip either.
    document.exercise->cipher.reset();
    // The quotes and the small c matter: the title still holds "Caesar shift", which this search
    // must not find.
    EXPECT_FALSE(platform::encodeCryptDocument(document).contains("\"caesar\""));
    EXPECT_EQ(platform::decodeCryptDocument(platform::encodeCryptDocument(document), error),
              document);
}

TEST(ExerciseDocument, ReadsTheLeastAndRefusesWhatIsWrongWithAReason) {
    const std::string digest = platform::exerciseAnswerDigest("ABC").toStdString();
    const QByteArray answer =
        QByteArray(R"({"digest": ")") + digest.c_str() + R"(", "letters": 3})";
    QString error;
    // The joined bytes are a temporary that lives until the end of this statement; withExercise
    // copies them before that, so passing constData() is sound here.
    const auto least = platform::decodeCryptDocument(
        withExercise(("{\"answer\": " + answer + "}").constData()), error);
    ASSERT_TRUE(least) << error.toStdString();
    ASSERT_TRUE(least->exercise);
    // What a document leaves out gets a default: level 1, no hints and no cipher. Only the answer
    // is required.
    EXPECT_EQ(least->exercise->level, 1);
    EXPECT_TRUE(least->exercise->hints.empty());
    EXPECT_FALSE(least->exercise->cipher);

    // Each row spoils one thing, and most reuse the valid answer from above, so the refusal comes
    // from that fault. The reason is a fragment of the message, not all of it. Argon2 counts m in
    // KiB, so m=4194304 asks for 4 GiB; it must be refused while the document is read, before any
    // answer is hashed with it. The row beyond 32 bits has m = 2^32 + 8, which wraps to 8.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } rows[] = {
        {"an exercise in a version 1 document",
         withExercise(("{\"answer\": " + answer + "}").constData(), 1),
         "field \"exercise\" that documents of version 1"},
        {"no answer", withExercise(R"({"title": "T"})"), "no \"answer\""},
        {"an answer in the clear",
         withExercise(R"({"answer": {"digest": "ITWASTHEBEST", "letters": 12}})"), "\"answer\""},
        {"a digest that asks for gigabytes",
         withExercise(
             R"({"answer": {"digest": "$argon2id$v=19$m=4194304,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", "letters": 3}})"),
         "\"answer\""},
        // Both would pass a lax reading and never match. The first also came back changed
        // from a save (U+00E4 is no byte of ASCII), the second reads as m=8 to sscanf's %u.
        {"a digest that is not ASCII",
         withExercise("{\"answer\": {\"digest\": \"$argon2id$v=19$m=56,t=2,p=1$\xC3\xA4$aGFzaA\", "
                      "\"letters\": 3}}"),
         "\"answer\""},
        {"a cost beyond 32 bits",
         withExercise(
             R"({"answer": {"digest": "$argon2id$v=19$m=4294967304,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", "letters": 3}})"),
         "\"answer\""},
        {"no letter count",
         withExercise(("{\"answer\": {\"digest\": \"" + digest + "\"}}").c_str()), "\"answer\""},
        {"an unknown member of the answer",
         withExercise(
             ("{\"answer\": {\"digest\": \"" + digest + "\", \"letters\": 3, \"plain\": \"ABC\"}}")
                 .c_str()),
         "field \"plain\" in the exercise's \"answer\""},
        {"hints not texts",
         withExercise(("{\"hints\": [1], \"answer\": " + answer + "}").constData()), "\"hints\""},
        {"level 0", withExercise(("{\"level\": 0, \"answer\": " + answer + "}").constData()),
         "\"level\""},
        {"unknown cipher",
         withExercise(("{\"cipher\": \"enigma\", \"answer\": " + answer + "}").constData()),
         "\"cipher\" in \"exercise\""},
        {"misspelt member",
         withExercise(("{\"Title\": \"T\", \"answer\": " + answer + "}").constData()),
         "field \"Title\" in \"exercise\""},
        {"not an object", withExercise("[]"), "\"exercise\" is not an object"},
    };
    for (const auto& row : rows) {
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // name tells which one it was.
        EXPECT_FALSE(platform::decodeCryptDocument(row.bytes, error)) << row.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(row.reason)))
            << row.name << ": " << error.toStdString();
    }
}

TEST(ExerciseDocument, TheDigestTakesTheAnswerAndNothingElse) {
    const exercises::Exercise exercise = sampleExercise();
    // Pins the cost that new digests get: 19456 KiB (19 MiB) of memory, two passes, one lane. The
    // parameters stand in the digest itself, ahead of the salt and the hash.
    EXPECT_TRUE(exercise.answerDigest.starts_with("$argon2id$v=19$m=19456,t=2,p=1$"));
    const std::vector<std::string> right{"ITWASTHEBESTOFTIMES"};
    // One wrong last letter, nothing at all, and the right letters in lower case. The match does
    // not fold case, so callers must pass capitals when the digest was made from capitals.
    const std::vector<std::string> wrong{"ITWASTHEBESTOFTIMEZ", "", "itwasthebestoftimes"};
    EXPECT_TRUE(platform::matchesExerciseAnswer(exercise, right));
    EXPECT_FALSE(platform::matchesExerciseAnswer(exercise, wrong));
    // One right candidate is enough wherever it stands in the list; a miss before it must not end
    // the search.
    const std::vector<std::string> secondRight{"NOTIT", "ITWASTHEBESTOFTIMES"};
    EXPECT_TRUE(platform::matchesExerciseAnswer(exercise, secondRight));

    // Each digest has its own salt, and the profile's name for an exercise follows the digest.
    const exercises::Exercise again = sampleExercise();
    EXPECT_NE(again.answerDigest, exercise.answerDigest);
    EXPECT_EQ(platform::exerciseId(exercise), platform::exerciseId(exercise));
    // Same title, same answer, yet another id, because the salt changed the digest. Making a
    // digest anew for an existing exercise therefore cuts it off from the progress kept under its
    // old id.
    EXPECT_NE(platform::exerciseId(again), platform::exerciseId(exercise));
    // The id is 24 lower-case hex digits, a form that can stand in a settings key such as Solved-
    // followed by the id.
    EXPECT_TRUE(platform::exerciseId(exercise).contains(QRegularExpression(u"^[0-9a-f]{24}$"_qs)));
}
