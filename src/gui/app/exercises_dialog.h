// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/exercise_course.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace ciphendo::gui {

// Help > Exercises: the courses (the shipped one of each language, the school's own), each
// listed level by level with a mark at every exercise solved. The courses are handed in;
// what the student chose to open is read back after exec().
class ExercisesDialog final : public QDialog {
    Q_OBJECT

public:
    // `language`: the course shown first (the workbench's language), English when there is
    // none of that language.
    ExercisesDialog(std::vector<platform::Course> courses, const QString& language,
                    QWidget* parent = nullptr);

    // The exercise to open, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }

private:
    void showCourse(int index);
    void updateOpenButton();
    void openCurrent();

    std::vector<platform::Course> m_courses;
    QComboBox* m_comboCourse = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_openButton = nullptr;
    QString m_chosen;
};

} // namespace ciphendo::gui
