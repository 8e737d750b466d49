// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped course: every exercise is the one its recipe describes, decrypts with the
// recipe's key to a text that `exercise check` accepts, holds no run of its answer, and is
// broken by `solve` unless it says it needs the manual board.
#include "cli/cli_runner.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Treats the recipe lists as the statement of what the course must hold and measures the shipped
// documents against them. recipes() reads the lists afresh for each test, language by language and
// in file order, which the check on levels depends on. The tests then go from the files on disk,
// through the fields and the decryption of each document, to solving without the key. The last two
// end in `exercise check`, so the program itself judges the texts they obtain.
const QString kCourse = QStringLiteral(CIPHENDO_COURSE_DIR);

// An unreadable file records a failure but does not stop the test; the caller goes on with empty
// bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Reduces text to upper-case ASCII letters so that spacing, case and punctuation do not affect
// comparisons. Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41); the bytes of accented letters
// are dropped.
QByteArray letters(const QByteArray& text) {
    QByteArray out;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out.append(static_cast<char>(c & ~0x20));
    return out;
}

// The language comes from the name of the list, not from a field, and is also the document's
// folder. text() gives an empty string for a field that is absent or not a string, so numbers and
// flags are read from fields directly.
struct Recipe {
    QString language;
    QJsonObject fields;
    QString document() const {
        return kCourse + u'/' + language + u'/' + fields.value("file").toString();
    }
    QString text(const char* name) const { return fields.value(QLatin1String(name)).toString(); }
};

// A list that is missing or is not a JSON array adds no recipes; the minimum counts in the first
// test catch that.
std::vector<Recipe> recipes() {
    std::vector<Recipe> all;
    for (const char* language : {"en", "de", "fr", "es"}) {
        const QJsonArray list =
            QJsonDocument::fromJson(readAll(kCourse + "/recipes/" + language + ".json")).array();
        for (const QJsonValue& value : list)
            all.push_back({QString::fromLatin1(language), value.toObject()});
    }
    return all;
}

} // namespace

TEST(Course, HasTheExercisesOfEveryLanguageInRisingLevelsAndNoOthers) {
    std::map<QString, int> count;
    std::map<QString, int> lastLevel;
    QStringList expected;
    for (const Recipe& recipe : recipes()) {
        ++count[recipe.language];
        const int level = recipe.fields.value("level").toInt();
        // The map starts each language at 0, and equal levels are allowed: 1, 1, 2 passes, 2, 1
        // does not.
        EXPECT_GE(level, lastLevel[recipe.language]) << recipe.text("file").toStdString();
        lastLevel[recipe.language] = level;
        expected.append(recipe.document());
    }
    EXPECT_GE(count["en"], 12);
    for (const char* language : {"de", "fr", "es"})
        EXPECT_GE(count[language], 4) << language;
    QStringList shipped;
    for (QDirIterator it(kCourse, {"*.crypt"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        shipped.append(it.next());
    // Directory iteration promises no order, so both sides are sorted. Comparing whole lists also
    // catches two recipes that name the same file.
    shipped.sort();
    expected.sort();
    EXPECT_EQ(shipped, expected);
}

TEST(Course, EveryExerciseIsItsRecipeAndChecksItsAnswer) {
    CliRunner cli;
    for (const Recipe& recipe : recipes()) {
        const std::string name = recipe.text("file").toStdString();
        const QString document = recipe.document();
        const QByteArray bytes = readAll(document);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        const QJsonObject exercise = root.value("exercise").toObject();
        EXPECT_EQ(exercise.value("title"), recipe.fields.value("title")) << name;
        EXPECT_EQ(exercise.value("instructions"), recipe.fields.value("instructions")) << name;
        EXPECT_EQ(exercise.value("hints"), recipe.fields.value("hints")) << name;
        EXPECT_GE(exercise.value("hints").toArray().size(), 3) << name;
        EXPECT_EQ(exercise.value("level"), recipe.fields.value("level")) << name;
        const bool hidden = recipe.fields.value("hide_cipher").toBool();
        EXPECT_EQ(exercise.value("cipher").toString(), hidden ? QString() : recipe.text("cipher"))
            << name;
        // An exercise that hides its cipher must not give it away in the workbench's own setting
        // either.
        EXPECT_EQ(root.value("cipher").toString(), hidden ? "none" : recipe.text("cipher")) << name;

        const QByteArray plain = recipe.text("plain").toUtf8();
        const QByteArray answer = letters(plain);
        // Covers the whole document, hints and title included, with the gaps closed, so an answer
        // split by spaces or written in another case is still found.
        const QByteArray held = letters(bytes);
        // Slides a window of 8 letters over the answer: 12 letters give the starts 0 to 4, and
        // fewer than 8 give none.
        for (qsizetype i = 0; i + 8 <= answer.size(); ++i)
            ASSERT_FALSE(held.contains(answer.mid(i, 8)))
                << name << ": " << answer.mid(i, 8).data();

        // The cipher text is the plain text under the recipe's key.
        const CliRun decrypted =
            cli.run({"decrypt", recipe.text("cipher"), "-k", recipe.text("key"), "--from-document",
                     "cipher", document});
        ASSERT_EQ(decrypted.exitCode, 0) << name << decrypted.err.toStdString();
        // Only the start is compared, since padding letters, such as a columnar cipher adds, may
        // follow the answer.
        EXPECT_TRUE(letters(decrypted.out).startsWith(answer)) << name;
        for (const QByteArray& given : {plain, decrypted.out}) {
            const CliRun checked = cli.run({"exercise", "check", document, "-"}, given);
            EXPECT_EQ(checked.out, "Right.\n") << name << checked.err.toStdString();
        }
        // A key is an answer where the exercise names its cipher.
        EXPECT_EQ(
            cli.run({"exercise", "check", document, "-"}, recipe.text("key").toUtf8()).exitCode,
            hidden ? 1 : 0)
            << name;
    }
}

TEST(Course, TheSolversBreakEveryExerciseThatDoesNotNeedTheManualBoard) {
    CliRunner cli;
    for (const Recipe& recipe : recipes()) {
        if (recipe.fields.value("manual_board").toBool())
            continue;
        const std::string name = recipe.text("file").toStdString();
        // The solver is told the cipher and the language, even where the exercise hides the
        // cipher, but not the key.
        const CliRun solved = cli.run({"solve", recipe.text("cipher"), "-l", recipe.language,
                                       "--from-document", "cipher", recipe.document()});
        EXPECT_EQ(solved.exitCode, 0) << name << solved.err.toStdString();
        // Drops the first line of the output, which is not part of the solved text. Without a
        // newline indexOf gives -1, and mid(0) keeps everything.
        const QByteArray text = solved.out.mid(solved.out.indexOf('\n') + 1);
        EXPECT_EQ(cli.run({"exercise", "check", recipe.document(), "-"}, text).out, "Right.\n")
            << name;
    }
}
