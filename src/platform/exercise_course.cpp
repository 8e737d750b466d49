// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exercise_course.h"

#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <algorithm>

namespace ciphendo::platform {

using namespace Qt::StringLiterals;

namespace {

// Deeper folders than a school needs (a folder per class or per language) are not searched,
// so a link that loops back cannot keep the listing busy.
constexpr int kDeepestFolder = 2;

// Appends a folder's own files before those of its sub-folders, each group in name order. Depth
// counts from 1 in readCourse(), so with a limit of 2 the course folder and its direct sub-folders
// are read, and a folder inside one of those is not opened.
void collect(const QDir& dir, int depth, QStringList& files) {
    for (const QFileInfo& info :
         dir.entryInfoList({u"*.crypt"_s}, QDir::Files | QDir::Readable, QDir::Name))
        files.append(info.absoluteFilePath());
    if (depth >= kDeepestFolder)
        return;
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        collect(QDir(sub.absoluteFilePath()), depth + 1, files);
}

} // namespace

QString shippedCourseFolder() {
    QStringList folders{QCoreApplication::applicationDirPath() + u"/../share/ciphendo/exercises"_s};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         u"ciphendo/exercises"_s, QStandardPaths::LocateDirectory);
    // The first folder that exists wins, even an empty one; the folders are not merged.
    for (const QString& folder : folders)
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    return {};
}

QString schoolCourseFolder() {
    // A variable that is set but empty counts as unset. The quoted name is the variable's; the
    // bare one below is the macro that holds the path chosen at build time.
    const QString fromEnvironment = qEnvironmentVariable("CIPHENDO_SCHOOL_COURSE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(CIPHENDO_SCHOOL_COURSE_DIR) : fromEnvironment;
}

Course readCourse(const QString& folder, const QString& name) {
    Course course;
    course.name = name;
    QStringList files;
    // A missing folder gives an empty course without a problem, so a computer that has no school
    // course reports nothing.
    if (QFileInfo(folder).isDir())
        collect(QDir(folder), 1, files);
    for (const QString& path : files) {
        QString error;
        const std::optional<QByteArray> bytes = readRegularFile(path, kMaxOpenBytes, error);
        std::optional<workbench::WorkbenchDocument> document;
        if (bytes)
            document = decodeCryptDocument(*bytes, error);
        // Decoding succeeded here, so the reason has to be supplied for the problem line below.
        if (document && !document->exercise)
            error = QCoreApplication::translate("ciphendo", "It holds no exercise.");
        if (!document || !document->exercise) {
            course.problems.append(u"%1: %2"_s.arg(QDir::toNativeSeparators(path), error));
            continue;
        }
        // Taken before the exercise is moved from: the id is a hash of the answer digest, which
        // the move may leave empty.
        const QString id = exerciseId(*document->exercise);
        course.exercises.push_back({path, std::move(*document->exercise), id});
    }
    // Stability keeps the order of collect() within a level: files a, b, c of levels 2, 1, 2 come
    // out as b, a, c.
    std::stable_sort(course.exercises.begin(), course.exercises.end(),
                     [](const CourseExercise& a, const CourseExercise& b) {
                         return a.exercise.level < b.exercise.level;
                     });
    return course;
}

std::vector<Course> availableCourses() {
    std::vector<Course> courses;
    if (const QString shipped = shippedCourseFolder(); !shipped.isEmpty()) {
        QStringList languages =
            QDir(shipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // This folder is not listed as a language, so its files form no course.
        languages.removeAll(u"recipes"_s);
        // English, the course that has every step, first.
        if (languages.removeAll(u"en"_s) > 0)
            languages.prepend(u"en"_s);
        for (const QString& language : languages) {
            Course course = readCourse(shipped + u'/' + language, language);
            // A language folder that yields no exercise is dropped together with its problems.
            if (!course.exercises.empty())
                courses.push_back(std::move(course));
        }
    }
    Course school = readCourse(schoolCourseFolder(), QLatin1String(kSchoolCourse));
    // Unlike a shipped course, this one is kept when every file in it was skipped, so that the
    // caller still gets the reasons.
    if (!school.exercises.empty() || !school.problems.isEmpty())
        courses.push_back(std::move(school));
    return courses;
}

} // namespace ciphendo::platform
