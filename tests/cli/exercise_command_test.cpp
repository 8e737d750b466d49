// SPDX-License-Identifier: GPL-3.0-or-later
// ciphendo-cli exercise make | check | hint, end to end: a hand-out made from a plain text
// accepts that text however it is typed, and its key, and nothing else; it never holds the
// answer; keys drawn at random differ; encryption keeps its lock.
#include "cli/cli_runner.h"
#include "support/public_domain_passages.h"
#include "support/test_unlock_codes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

// Serves both as the text that make encrypts and as the right answer to check. It is held as UTF-8
// because standard input, standard output and the files all carry bytes.
const QByteArray kPlain =
    QString::fromStdU16String(std::u16string(ciphendo::passages::kEnglishPassage)).toUtf8();

// The letters of a text, upper-cased: how the answer is compared.
QByteArray letters(const QByteArray& text) {
    QByteArray out;
    // In ASCII the two cases of a letter differ only in bit 0x20, so clearing it turns 'n' (0x6E)
    // into 'N' (0x4E) and leaves 'N' as it is. The bytes of a multi-byte UTF-8 character lie
    // outside both ranges, so an accented letter or a curly quote is dropped, not folded.
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out.append(static_cast<char>(c & ~0x20));
    return out;
}

// Every test gets its own directory and its own runner. The runner's default profile has the
// ciphers unlocked, so make needs no code here; the lock test at the end builds a fresh profile
// instead of using this fixture.
class CliExercise : public ::testing::Test {
protected:
    // Deleted together with the fixture, so a path returned by write or make is good only within
    // the same test.
    QTemporaryDir dir;
    CliRunner cli;

    // Replaces a file of the same name. The QFile is closed, and so flushed, when the function
    // returns, before a command can open the path. A failed open is reported with EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // `exercise make` of the passage; the document's path.
    QString make(const QStringList& options, const QString& name = QStringLiteral("ex.crypt")) {
        // The passage goes in on standard input and the document comes back on standard output. A
        // failure is recorded but does not stop the caller, which then works on whatever was
        // written. Without a name, a second call in one test overwrites the first exercise.
        const CliRun made = cli.run(QStringList{"exercise", "make"} + options, kPlain);
        EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        return write(name, made.out);
    }

    // The "-" stands for the answer on standard input, so the answer needs no file of its own.
    CliRun check(const QString& exercise, const QByteArray& answer) const {
        return cli.run({"exercise", "check", exercise, "-"}, answer);
    }
};

} // namespace

TEST_F(CliExercise, CheckTakesThePlainTextHoweverTypedAndTheKeyAndNothingElse) {
    // Some keys are spelled differently from the -k value: the substitution and vigenere keys are
    // in lower case, and two end in a line break. Check must accept them all the same. The line
    // break is trimmed before the key is used again for decrypting below.
    const struct {
        const char* cipher;
        QStringList options;
        QByteArray key;
    } ciphers[] = {
        {"caesar", {"-k", "7", "-p"}, "7"},
        {"substitution", {"-k", "QWERTYUIOPASDFGHJKLZXCVBNM"}, "qwertyuiopasdfghjklzxcvbnm\n"},
        {"vigenere", {"-k", "LINCOLN"}, "lincoln"},
        {"columnar", {"-k", "GETTYSBURG"}, "GETTYSBURG\n"},
        {"autokey", {"-k", "FOUR"}, "FOUR"},
    };
    QByteArray changed = kPlain;
    // "nation" becomes "mation": the length stays the same and only one letter differs, so a
    // comparison by length or by most of the text would wrongly pass. The passage must contain
    // "nation" in lower case, since indexOf gives -1 when nothing is found.
    changed[changed.indexOf("nation")] = 'm';
    for (const auto& row : ciphers) {
        const QString exercise = make(QStringList{row.cipher} + row.options);
        // Built anew for each cipher because the key row depends on it. Cutting two bytes rather
        // than one matters when the passage ends in a letter and a full stop: losing the full stop
        // alone would leave the letters, and so the answer, unchanged. "WRONGKEY" is not even a
        // shift for caesar, yet the verdict must be "Not yet." like that of any other wrong
        // answer.
        const struct {
            const char* name;
            QByteArray answer;
            int exit;
        } answers[] = {
            {"the plain text", kPlain, 0},
            {"upper case, no blanks or punctuation", letters(kPlain), 0},
            {"lower case, other blanks", kPlain.toLower().replace(' ', "\n\t "), 0},
            {"the key", row.key, 0},
            {"one letter changed", changed, 1},
            {"one letter left out", kPlain.left(kPlain.size() - 2), 1},
            {"a wrong key", "WRONGKEY", 1},
            {"nothing", "", 1},
        };
        for (const auto& answer : answers) {
            // The verdict is given twice, as the exit status for scripts and as a line for people,
            // and the two must agree.
            const CliRun r = check(exercise, answer.answer);
            EXPECT_EQ(r.exitCode, answer.exit) << row.cipher << ": " << answer.name;
            EXPECT_EQ(r.out, answer.exit == 0 ? "Right.\n" : "Not yet.\n") << row.cipher;
        }
        // The answer as a file, as a teacher's script hands it over.
        EXPECT_EQ(cli.run({"exercise", "check", exercise, write("answer.txt", kPlain)}).out,
                  "Right.\n");
        // Decrypting the cipher text with the key gives a text that check takes (a columnar
        // decryption with its padding letters).
        const CliRun decrypted =
            cli.run({"decrypt", row.cipher, "-k", QString::fromUtf8(row.key).trimmed(),
                     "--from-document", "cipher", exercise});
        ASSERT_EQ(decrypted.exitCode, 0) << row.cipher;
        // The decrypted text need not be byte for byte the passage, so it is judged by check and
        // not compared with kPlain.
        EXPECT_EQ(check(exercise, decrypted.out).exitCode, 0) << row.cipher;
    }
}

TEST_F(CliExercise, TheStudentsSavedWorkIsCheckedByItsPlainTextOrItsKey) {
    const QString exercise = make({"vigenere", "-k", "LINCOLN"});
    // Built with QJsonDocument so that quotes and line breaks in the passage are escaped. The
    // result is a whole object, {"plain":"..."}, which the first row splices in as the value of
    // "boxes".
    const QByteArray plain = QJsonDocument(QJsonObject{{"plain", QString::fromUtf8(kPlain)}})
                                 .toJson(QJsonDocument::Compact);
    // The exercise is made with vigenere and LINCOLN. "LINCOLM" differs from that key in its last
    // letter alone, so a key that decrypts most of the text correctly is still wrong.
    const struct {
        const char* name;
        QByteArray work;
        const char* verdict;
    } rows[] = {
        {"the plain text",
         R"({"format": "ciphendo-document", "version": 1, "boxes": )" + plain + "}", "Right.\n"},
        {"the key, with the exercise's cipher whatever is chosen",
         R"({"format": "ciphendo-document", "version": 1, "cipher": "caesar",
             "boxes": {"key": "lincoln"}})",
         "Right.\n"},
        {"a wrong key",
         R"({"format": "ciphendo-document", "version": 1, "boxes": {"key": "LINCOLM"}})",
         "Not yet.\n"},
        {"nothing yet", R"({"format": "ciphendo-document", "version": 1})", "Not yet.\n"},
    };
    for (const auto& row : rows) {
        // Each row overwrites ana.crypt, so the command sees only the work of that row.
        const CliRun r = cli.run({"exercise", "check", exercise, write("ana.crypt", row.work)});
        EXPECT_EQ(r.out, row.verdict) << row.name << ": " << r.err.toStdString();
    }
    // A document that cannot be read says why.
    const CliRun damaged = cli.run({"exercise", "check", exercise, write("ben.crypt", "{")});
    // A wrong answer also exits 1, so the status alone cannot tell a damaged file from a mistake;
    // the message has to name the file.
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains("ben.crypt")) << damaged.err.toStdString();
}

TEST_F(CliExercise, TheDocumentHoldsNoRunOfTheAnswer) {
    const QByteArray answer = letters(kPlain);
    // Two different risks: columnar keeps the letters of the answer and only moves them, while the
    // random key of the second set makes each run's cipher text different. The title and the hints
    // are in the document too and are searched with it.
    for (const QStringList& options :
         {QStringList{"columnar", "-k", "ZEBRAS", "-p", "--title", "Lincoln"},
          QStringList{"vigenere", "--random-key", "3", "--hint", "Kasiski"}}) {
        const CliRun made = cli.run(QStringList{"exercise", "make"} + options, kPlain);
        // Must stop the test here: an empty document contains no window of the answer, and the
        // loop below would pass without having checked anything.
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        // Every letter of the document in one run, so that no window hides behind blanks,
        // punctuation or the JSON around a text.
        const QByteArray document = letters(made.out);
        // Slides a window of eight letters along the answer one step at a time. With ten letters i
        // would take 0, 1 and 2; the bound keeps each window full, as a shorter one at the end
        // could match by chance.
        for (qsizetype i = 0; i + 8 <= answer.size(); ++i)
            ASSERT_FALSE(document.contains(answer.mid(i, 8)))
                << options.join(u' ').toStdString() << ": " << answer.mid(i, 8).toStdString();
    }
}

TEST_F(CliExercise, RandomKeysDifferAndTheTeacherSeesTheKey) {
    // Five keys form ten pairs, and each pair is equal with a chance of 1 in 208,827,064,576, so
    // an accidental repeat is no practical cause of failure.
    std::set<QByteArray> keys;
    for (int i = 0; i < 5; ++i) {
        const CliRun made = cli.run({"exercise", "make", "vigenere", "--random-key", "8"}, kPlain);
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        // The key goes to standard error, so that redirecting standard output to a file gives a
        // document without it. The pattern starts at the beginning of the output and wants exactly
        // eight capitals, the SIZE asked for.
        const QRegularExpressionMatch key =
            QRegularExpression(u"^ciphendo-cli: The key: ([A-Z]{8})\n$"_qs)
                .match(QString::fromUtf8(made.err));
        ASSERT_TRUE(key.hasMatch()) << made.err.toStdString();
        keys.insert(key.captured(1).toUtf8());
        // The file is replaced in each round, so the key and the passage are checked against the
        // exercise made with that key.
        const QString exercise = write(QStringLiteral("random.crypt"), made.out);
        EXPECT_EQ(check(exercise, key.captured(1).toUtf8()).exitCode, 0);
        EXPECT_EQ(check(exercise, kPlain).exitCode, 0);
    }
    // Five keys of 26^8 each: a repeat means the draws are not random.
    EXPECT_EQ(keys.size(), 5U);
}

TEST_F(CliExercise, HintsComeOneByNumber) {
    const QString exercise =
        make({"caesar", "-k", "3", "--title", "Lincoln", "--instructions", "Find the shift.",
              "--hint", "Count the letters.", "--hint", "E is the commonest letter."});
    // The lambda is called on the spot to read the file within the expression. If the file cannot
    // be read or parsed, the chain ends in an empty object and the comparisons below fail, with no
    // crash on the way.
    const QJsonObject object = QJsonDocument::fromJson([&] {
                                   QFile file(exercise);
                                   EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                                   return file.readAll();
                               }())
                                   .object()
                                   .value("exercise")
                                   .toObject();
    EXPECT_EQ(object.value("title").toString(), "Lincoln");
    EXPECT_EQ(object.value("instructions").toString(), "Find the shift.");

    // Hints are counted from 1 in the order of the --hint options, so 2 is the last one here.
    EXPECT_EQ(cli.run({"exercise", "hint", exercise, "2"}).out, "E is the commonest letter.\n");
    // 3 is a proper number that this exercise happens not to have, hence exit 1 and a message with
    // the count. 0 and "two" can be no hint number in any exercise and are usage errors, exit 2.
    const CliRun beyond = cli.run({"exercise", "hint", exercise, "3"});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_TRUE(beyond.err.contains("(2)")) << beyond.err.toStdString();
    EXPECT_EQ(cli.run({"exercise", "hint", exercise, "0"}).exitCode, 2);
    EXPECT_EQ(cli.run({"exercise", "hint", exercise, "two"}).exitCode, 2);
}

TEST_F(CliExercise, BadRequestsAreRefusedWithAMessage) {
    // A readable document that lacks the "exercise" object, so the refusal concerns its content
    // and not its format.
    const QString plainDocument =
        write("plain.crypt", R"({"format": "ciphendo-document", "version": 1})");
    // Exit 2 marks a command line that is wrong in itself; exit 1 marks a well-formed request that
    // fails on its key, its text or its file.
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
        int exit;
        const char* message;
    } rows[] = {
        {"no key", {"exercise", "make", "caesar"}, kPlain, 2, "-k KEY or --random-key"},
        {"two keys",
         {"exercise", "make", "caesar", "-k", "3", "--random-key", "1"},
         kPlain,
         2,
         "-k KEY or --random-key"},
        {"one column",
         {"exercise", "make", "columnar", "--random-key", "1"},
         kPlain,
         2,
         "SIZE from 2"},
        {"a size that is no number",
         {"exercise", "make", "vigenere", "--random-key", "x"},
         kPlain,
         2,
         "SIZE"},
        {"unknown cipher", {"exercise", "make", "enigma", "-k", "3"}, kPlain, 2, "enigma"},
        {"no letters",
         {"exercise", "make", "caesar", "-k", "3"},
         "1859, 1863 ...",
         1,
         "no letters"},
        {"a key the cipher refuses",
         {"exercise", "make", "substitution", "-k", "ABC"},
         kPlain,
         1,
         ""},
        {"no subcommand", {"exercise"}, {}, 2, "make, check or hint"},
        {"not an exercise",
         {"exercise", "check", plainDocument, "-"},
         kPlain,
         1,
         "is not an exercise"},
        {"a missing exercise",
         {"exercise", "check", dir.filePath("none.crypt"), "-"},
         kPlain,
         1,
         "none.crypt"},
        {"both from standard input", {"exercise", "check", "-", "-"}, kPlain, 2, "only once"},
    };
    for (const auto& row : rows) {
        const CliRun r = cli.run(row.args, row.input);
        EXPECT_EQ(r.exitCode, row.exit) << row.name << ": " << r.err.toStdString();
        // A refused request must leave standard output empty, or a redirect would save something
        // that looks like a hand-out.
        EXPECT_TRUE(r.out.isEmpty()) << row.name;
        // The program's prefix is demanded of usage errors; messages with exit 1 may begin
        // differently.
        EXPECT_TRUE(r.err.startsWith("ciphendo-cli: ") || row.exit == 1) << row.name;
        EXPECT_TRUE(r.err.contains(row.message)) << row.name << ": " << r.err.toStdString();
    }
}

TEST(CliExerciseLock, MakingAnExerciseEncryptsAndSoKeepsTheLock) {
    // A fresh profile has every cipher locked.
    CliRunner cli(CliRunner::Profile::Fresh);
    const CliRun locked = cli.run({"exercise", "make", "caesar", "-k", "3"}, kPlain);
    EXPECT_EQ(locked.exitCode, 3);
    EXPECT_TRUE(locked.out.isEmpty());
    // The code on the first line of standard input, the text after it.
    const CliRun unlocked = cli.run({"exercise", "make", "caesar", "-k", "3", "--unlock", "-"},
                                    testUnlockCode("caesar").toUtf8() + "\n" + kPlain);
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.err.toStdString();
    EXPECT_TRUE(unlocked.out.contains("\"exercise\""));
}
