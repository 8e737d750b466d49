// SPDX-License-Identifier: GPL-3.0-or-later
// A course folder as Help > Exercises reads it: its exercises by level, what is not an
// exercise named with the reason, a FIFO passed over without waiting on it, and the school's
// folder found through its setting.
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"
#include "platform/exercise_course.h"
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ciphendo;

namespace {

// Creates missing parent folders first, so a path such as "class 7b/b.crypt" needs no setup of its
// own. WriteOnly empties an existing file, so a second write replaces the contents. The file
// closes when the function returns, so the bytes are there for the next reader. A failed ASSERT
// leaves only this helper; the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Only title and level differ between the documents made here. The cipher text WKH is THE shifted
// by three, and answerLength must stay the letter count of the answer that is hashed, here 3.
QByteArray exerciseDocument(const char16_t* title, int level) {
    workbench::WorkbenchDocument document;
    document.cipherText = u"WKH";
    exercises::Exercise exercise;
    exercise.title = title;
    exercise.level = level;
    exercise.answerDigest = platform::exerciseAnswerDigest("THE").toStdString();
    exercise.answerLength = 3;
    document.exercise = exercise;
    return platform::encodeCryptDocument(document);
}

} // namespace

TEST(ExerciseCourse, ListsExercisesByLevelAndNamesWhatItSkips) {
    QTemporaryDir dir;
    // Levels run against the file names: a, b and c hold levels 3, 1 and 2. Sorting by name would
    // give Vigenère first, sorting by level gives Caesar, Substitution, Vigenère.
    writeFile(dir.filePath("a.crypt"), exerciseDocument(u"Vigenère", 3));
    writeFile(dir.filePath("class 7b/b.crypt"), exerciseDocument(u"Caesar", 1));
    writeFile(dir.filePath("c.crypt"), exerciseDocument(u"Substitution", 2));
    writeFile(dir.filePath("plain.crypt"), R"({"format": "ciphendo-document", "version": 1})");
    writeFile(dir.filePath("broken.crypt"), "{");
    // The contents are a valid exercise, so only the name's ending keeps it out. It must show up
    // neither among the titles nor among the problems.
    writeFile(dir.filePath("notes.txt"), exerciseDocument(u"Not a document name", 1));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.crypt")).constData(), 0600), 0);

    const platform::Course course = platform::readCourse(dir.path(), QStringLiteral("school"));
    std::vector<std::u16string> titles;
    for (const platform::CourseExercise& entry : course.exercises)
        titles.push_back(entry.exercise.title);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Caesar", u"Substitution", u"Vigenère"}));
    // The id stored in the entry has to equal the one computed from the exercise, since the
    // profile keeps progress under that id.
    EXPECT_EQ(course.exercises[0].id, platform::exerciseId(course.exercises[0].exercise));
    const QString problems = course.problems.join(u'\n');
    // The FIFO is not a file to list at all, and nothing waited on it.
    EXPECT_EQ(course.problems.size(), 2) << problems.toStdString();
    EXPECT_TRUE(problems.contains("plain.crypt: It holds no exercise.")) << problems.toStdString();
    EXPECT_TRUE(problems.contains("broken.crypt")) << problems.toStdString();
}

TEST(ExerciseCourse, TheSchoolsFolderComesFromItsSettingAndCountsOnlyWithExercises) {
    QTemporaryDir dir;
    qputenv("CIPHENDO_SCHOOL_COURSE_DIR", dir.path().toUtf8());
    EXPECT_EQ(platform::schoolCourseFolder(), dir.path());
    // Asks for the courses anew at each call, so the second call sees the file written after the
    // first.
    const auto hasSchool = [] {
        for (const platform::Course& course : platform::availableCourses())
            if (course.name == QLatin1String(platform::kSchoolCourse))
                return true;
        return false;
    };
    EXPECT_FALSE(hasSchool());
    writeFile(dir.filePath("ours.crypt"), exerciseDocument(u"Our own", 1));
    EXPECT_TRUE(hasSchool());
    // The variable belongs to the whole process: left set, it would hide the built-in folder from
    // the next check and reach later tests.
    qunsetenv("CIPHENDO_SCHOOL_COURSE_DIR");
    EXPECT_EQ(platform::schoolCourseFolder(), QStringLiteral("/etc/ciphendo/exercises"));
}

TEST(ExerciseProgress, IsKeptInTheProfileAndAHandEditedValueReadsAsNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ciphendo.conf"));
    platform::Profile profile({file, dir.filePath(QStringLiteral("legacy.conf")), {}});
    const QString a = QStringLiteral("0123456789abcdef01234567");
    const QString b = QStringLiteral("fedcba9876543210fedcba98");
    EXPECT_FALSE(profile.exerciseRecord(a).solved);
    EXPECT_EQ(profile.exerciseRecord(a).hintsTaken, 0);

    EXPECT_EQ(profile.writeExerciseHints(a, 2), QString());
    EXPECT_EQ(profile.writeExerciseSolved(b), QString());
    // Records come back in the order of the ids asked for, a at 0 and b at 1. Hints taken do not
    // mark an exercise solved, nor the other way round.
    const auto records = profile.exerciseRecords({a, b});
    EXPECT_FALSE(records[0].solved);
    EXPECT_EQ(records[0].hintsTaken, 2);
    EXPECT_TRUE(records[1].solved);
    EXPECT_EQ(records[1].hintsTaken, 0);
    // A second profile object over the same file, as another window or process has.
    EXPECT_TRUE(platform::Profile({file, {}, {}}).exerciseRecord(b).solved);

    // Replaces the file behind the profile object's back. Reading 0 hints rather than the 2
    // written above shows that the new contents are seen and that -4 is not passed on.
    writeFile(file,
              "[Exercises]\nSolved-" + a.toLatin1() + "=yes\nHints-" + a.toLatin1() + "=-4\n");
    EXPECT_FALSE(profile.exerciseRecord(a).solved);
    EXPECT_EQ(profile.exerciseRecord(a).hintsTaken, 0);
}
