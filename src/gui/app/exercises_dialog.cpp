// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/exercises_dialog.h"

#include "gui/common/control_descriptions.h"
#include "gui/common/dialog_units.h"
#include "platform/profile.h"
#include "platform/qt_text.h"
#include "platform/translations.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

namespace {

// Shows one course at a time as a tree and hands back the path of the exercise picked. The
// constructor builds the controls and then has showCourse() fill the tree from m_courses, as each
// later change of the combo box does. An exercise row carries its file path under kPathRole and a
// level row carries none, which is how updateOpenButton() and openCurrent() tell them apart.
// openCurrent() stores the path and accepts, so chosenPath() is empty after a cancel.
constexpr int kPathRole = Qt::UserRole;

// Tries the school's course first, then the language codes; a name that matches neither, or whose
// language has no name of its own, is shown as it is.
QString courseName(const platform::Course& course) {
    if (course.name == QLatin1String(platform::kSchoolCourse))
        return ExercisesDialog::tr("School");
    // The language in its own words, as Preferences lists them.
    for (const platform::UiLanguage& language : platform::uiLanguages())
        if (course.name == QLatin1String(language.code) && language.name != nullptr)
            return QString::fromUtf8(language.name);
    return course.name;
}

} // namespace

ExercisesDialog::ExercisesDialog(std::vector<platform::Course> courses, const QString& language,
                                 QWidget* parent)
    : QDialog(parent), m_courses(std::move(courses)) {
    setObjectName(u"exercisesDialog"_s);
    setWindowTitle(tr("Exercises"));
    setFont(dialogFont());
    // Built from the dialog's font, so setFont() has to come before it.
    const DialogUnits du(font());
    resize(du.size(280, 260));

    auto* courseLabel = new QLabel(tr("&Course:"), this);
    m_comboCourse = new QComboBox(this);
    m_comboCourse->setObjectName(u"comboCourse"_s);
    courseLabel->setBuddy(m_comboCourse);
    // Index 0 is the fallback: when no course is named `language`, the order in which the courses
    // were handed in decides which one shows first.
    int first = 0;
    for (std::size_t i = 0; i < m_courses.size(); ++i) {
        // Added in the order of m_courses, since showCourse() uses the combo box index as the
        // index into that vector; a sorted combo box would open the wrong course.
        m_comboCourse->addItem(courseName(m_courses[i]));
        if (m_courses[i].name == language)
            first = static_cast<int>(i);
    }

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(u"treeExercises"_s);
    m_tree->setAccessibleName(tr("Exercises"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Exercise"), tr("Solved")});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Stretching the last section would override the ResizeToContents mode set for column 1.
    m_tree->header()->setStretchLastSection(false);
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"labelExercisesSummary"_s);
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_openButton = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    m_openButton->setObjectName(u"btnOpenExercise"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"btnCancel"_s);
    // Goes to openCurrent() and not straight to accept(), so that the path is stored before the
    // dialog ends.
    connect(buttons, &QDialogButtonBox::accepted, this, &ExercisesDialog::openCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::itemActivated, this, &ExercisesDialog::openCurrent);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &ExercisesDialog::updateOpenButton);
    // Connected after the items are in: the first addItem() already moves the index from -1 to 0,
    // and showCourse() needs the tree, the summary and the Open button.
    connect(m_comboCourse, &QComboBox::currentIndexChanged, this, &ExercisesDialog::showCourse);

    auto* top = new QHBoxLayout;
    top->addWidget(courseLabel);
    top->addWidget(m_comboCourse, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    if (m_courses.empty())
        m_summary->setText(tr("No exercises were found. They are installed with Ciphendo, "
                              "under share/ciphendo/exercises."));
    m_comboCourse->setEnabled(!m_courses.empty());
    m_comboCourse->setCurrentIndex(first);
    // Called directly because setCurrentIndex() signals only a change: with first = 0 the index is
    // already 0 and the tree would stay empty.
    showCourse(first);
    describeControls(this);
}

void ExercisesDialog::showCourse(int index) {
    m_tree->clear();
    // Without courses the constructor's call arrives here with 0 >= 0; the summary is left alone,
    // so its "No exercises were found" text stays.
    if (index < 0 || static_cast<std::size_t>(index) >= m_courses.size()) {
        updateOpenButton();
        return;
    }
    const platform::Course& course = m_courses[static_cast<std::size_t>(index)];
    // Same order as course.exercises: the loop below reads records[i] for exercises[i], so it
    // needs one record for each id, in this order.
    QStringList ids;
    for (const platform::CourseExercise& entry : course.exercises)
        ids << entry.id;
    // The marks as the profile holds them now: another window may have solved one since.
    const std::vector<platform::Profile::ExerciseRecord> records =
        platform::Profile().exerciseRecords(ids);
    QTreeWidgetItem* level = nullptr;
    int levelNumber = 0;
    int solved = 0;
    QTreeWidgetItem* firstOpen = nullptr;
    for (std::size_t i = 0; i < course.exercises.size(); ++i) {
        const platform::CourseExercise& entry = course.exercises[i];
        // A heading starts wherever the level differs from the row before, so the exercises must
        // come grouped: levels 1, 1, 2 give two headings, but 1, 2, 1 would give "Level 1" twice.
        // The null test covers a first exercise of level 0.
        if (level == nullptr || entry.exercise.level != levelNumber) {
            levelNumber = entry.exercise.level;
            level = new QTreeWidgetItem(m_tree, {tr("Level %1").arg(levelNumber)});
            level->setFlags(Qt::ItemIsEnabled);
            level->setExpanded(true);
        }
        const QString title = entry.exercise.title.empty()
                                  ? QFileInfo(entry.path).completeBaseName()
                                  : platform::toQString(entry.exercise.title);
        auto* item = new QTreeWidgetItem(level, {title});
        item->setData(0, kPathRole, entry.path);
        item->setToolTip(0, platform::toQString(entry.exercise.instructions));
        if (records[i].solved) {
            // A mark and its words, so a screen reader says it too.
            item->setText(1, u"\u2713"_s);
            item->setData(1, Qt::AccessibleTextRole, tr("Solved"));
            ++solved;
        } else if (firstOpen == nullptr) {
            firstOpen = item;
        }
    }
    // The next exercise to do is where the list starts.
    m_tree->setCurrentItem(firstOpen != nullptr ? firstOpen : m_tree->topLevelItem(0));
    QString summary = tr("%1 of %2 solved.").arg(solved).arg(course.exercises.size());
    if (!course.problems.isEmpty())
        summary += u'\n' + tr("Not listed: %1").arg(course.problems.join(u"; "_s));
    m_summary->setText(summary);
    // Needed besides currentItemChanged, which stays silent when the current item was null and
    // remains null, as in an empty course.
    updateOpenButton();
}

void ExercisesDialog::updateOpenButton() {
    const QTreeWidgetItem* item = m_tree->currentItem();
    m_openButton->setEnabled(item != nullptr && !item->data(0, kPathRole).toString().isEmpty());
}

void ExercisesDialog::openCurrent() {
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Checked again here because activating a row in the tree does not pass through the Open
    // button.
    if (item == nullptr || item->data(0, kPathRole).toString().isEmpty())
        return;
    m_chosen = item->data(0, kPathRole).toString();
    accept();
}

} // namespace ciphendo::gui
