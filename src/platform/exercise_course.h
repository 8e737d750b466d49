// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercises/exercise.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ciphendo::platform {

// One exercise of a course folder, as Help > Exercises lists it.
struct CourseExercise {
    QString path;
    exercises::Exercise exercise;
    QString id; // exerciseId(), the profile's name for it
};

// A course: the shipped one of a language ("en", "de", ...), or the school's own.
struct Course {
    QString name;                          // the language code, or kSchoolCourse
    std::vector<CourseExercise> exercises; // by level, then by file name
    QStringList problems;                  // files that were skipped, each with the reason
};

inline constexpr const char* kSchoolCourse = "school";

// The folder of the shipped course: beside the program first (an installed prefix, or the
// build tree, which keeps a copy), then the desktop's data directories; empty when none has
// one. It holds a folder per language.
QString shippedCourseFolder();

// The school's own course: CIPHENDO_SCHOOL_COURSE_DIR from the environment when set (the
// tests' own), otherwise the place chosen at build time (/etc/ciphendo/exercises).
QString schoolCourseFolder();

// The exercise documents of `folder` and of its sub-folders, read as the workbench reads
// documents (regular files only, at most the size it opens); a document without an exercise
// or one that cannot be read is left out and named in `problems`.
Course readCourse(const QString& folder, const QString& name);

// The shipped courses, one per language folder (English first), and the school's when its
// folder has any exercise.
std::vector<Course> availableCourses();

} // namespace ciphendo::platform
