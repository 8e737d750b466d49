// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise in the workbench: the document opens with its bar above the form, decrypting
// with the right key says "Solved!", saving keeps the exercise with the student's work, and
// Help > Exercises lists the shipped course and the school's and opens the one chosen.
#include "gui/app/document.h"
#include "gui/app/workbench_window.h"
#include "gui/workbench/exercise_bar.h"
#include "gui_test_support.h"
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// Runs the whole application through AppFixture, on exercise documents written to temporary
// folders. The helper here encodes a document with cipher text, a chosen cipher and an exercise
// but no plain text or key, so any plain text found later comes from decrypting in the window. One
// test opens such a file at start, solves it and decodes what was saved; another offers it as the
// school's course and opens it through the Help menu's modal dialog. Each window is reached as the
// active one of the MDI area.
QByteArray exerciseDocument(const char16_t* title) {
    const std::u16string plain = u"Veni, vidi, vici.";
    workbench::WorkbenchDocument document;
    document.cipherText = u"Yhql, ylgl, ylfl.";
    document.cipher = ciphers::Cipher::Caesar;
    exercises::Exercise exercise;
    exercise.title = title;
    exercise.hints = {u"The shift is 3."};
    exercise.cipher = ciphers::Cipher::Caesar;
    const std::string letters = exercises::answerLetters(plain);
    exercise.answerDigest = platform::exerciseAnswerDigest(letters).toStdString();
    exercise.answerLength = letters.size();
    document.exercise = exercise;
    return platform::encodeCryptDocument(document);
}

// Returns the full path, ready to be passed to the application. A failure aborts the run through
// qFatal, as QVERIFY only works in functions returning void. The file is closed when the function
// returns, so the bytes are written out before anyone opens it.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// Null when no subwindow is active or the active one is of another class, so callers that expect a
// document check the result before using it.
gui::WorkbenchWindow* activeWindow(AppFixture& fixture) {
    return qobject_cast<gui::WorkbenchWindow*>(
        child<QMdiArea>(fixture.mainWindow(), QStringLiteral("mdiArea"))->activeSubWindow());
}

} // namespace

class ExerciseWorkbenchTest : public QObject {
    Q_OBJECT

private slots:
    void decryptingWithTheRightKeySolvesItAndSavingKeepsTheExercise() {
        // Declared before the fixture, so it is destroyed after it and the folder outlasts the
        // application using its file.
        QTemporaryDir dir;
        AppFixture fixture(
            {write(dir, QStringLiteral("homework.crypt"), exerciseDocument(u"Three words"))});
        QVERIFY(fixture.started());
        gui::WorkbenchWindow* window = activeWindow(fixture);
        QVERIFY(window != nullptr);
        gui::ExerciseBar* bar = window->exerciseBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(child<QLabel>(bar, QStringLiteral("labelExerciseTitle"))->text(),
                 QStringLiteral("Three words"));

        // Connected before the click that starts the check, so no verdict can be missed.
        QSignalSpy finished(bar, &gui::ExerciseBar::checkFinished);
        setBoxText(fixture.view(), QStringLiteral("editKey"), QStringLiteral("3"));
        click(fixture.view(), QStringLiteral("btnDecrypt"));
        // wait() counts only signals that come after it starts, so this also requires the verdict
        // to arrive through the event loop, once the click has returned.
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.front().front().toBool(), true);
        QCOMPARE(child<QLabel>(bar, QStringLiteral("labelExerciseStatus"))->text(),
                 QStringLiteral("Solved!"));

        // The student's work, saved under a name of their own, opens with its exercise.
        const QString saved = dir.filePath(QStringLiteral("mine.crypt"));
        QVERIFY(window->document()->writeFile(saved, window->contents(), nullptr));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const auto reopened = platform::decodeCryptDocument(file.readAll(), error);
        // Must pass before the lines below dereference the document and its exercise.
        QVERIFY(reopened && reopened->exercise);
        QCOMPARE(reopened->exercise->title, std::u16string(u"Three words"));
        // The file opened at the start had no plain text: this is the result of key 3, where Y
        // goes back to V and h to e.
        QCOMPARE(reopened->plainText, std::u16string(u"Veni, vidi, vici."));
    }

    void aWindowWithoutAnExerciseShowsNoBar() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        fixture.app().newFile();
        // isHidden() is true only if the bar itself is hidden; !isVisible() would also hold for a
        // bar inside a window not shown.
        QVERIFY(activeWindow(fixture)->exerciseBar()->isHidden());
    }

    void helpExercisesListsTheCoursesAndOpensTheChosenOne() {
        QTemporaryDir school;
        write(school, QStringLiteral("ours.crypt"), exerciseDocument(u"Our own exercise"));
        // Set before the application starts, so that the school's folder is known whenever the
        // courses are read.
        qputenv("CIPHENDO_SCHOOL_COURSE_DIR", school.path().toUtf8());
        AppFixture fixture;
        QVERIFY(fixture.started());
        QStringList courses;
        int englishExercises = 0;
        // Registered before the action is triggered, because the modal dialog blocks trigger()
        // until it closes. The callback only collects values: a failed QCOMPARE inside it would
        // leave the lambda, not the test.
        onNextModal([&](QWidget* dialog) {
            auto* combo = child<QComboBox>(dialog, QStringLiteral("comboCourse"));
            for (int i = 0; i < combo->count(); ++i)
                courses << combo->itemText(i);
            auto* tree = child<QTreeWidget>(dialog, QStringLiteral("treeExercises"));
            // Counted before the course is switched, while the tree still shows the course the
            // dialog opened with. Top-level items are levels, their children the exercises.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                englishExercises += tree->topLevelItem(i)->childCount();
            // Choosing the course refills the tree, so the item is looked up only afterwards. The
            // school has one exercise, hence the first child of the first level.
            combo->setCurrentIndex(combo->findText(QStringLiteral("School")));
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            click(dialog, QStringLiteral("btnOpenExercise"));
        });
        child<QAction>(fixture.mainWindow(), QStringLiteral("actionHelpExercises"))->trigger();
        // Unset before the comparisons, since a failing one returns at once and would leave the
        // variable set for later tests.
        qunsetenv("CIPHENDO_SCHOOL_COURSE_DIR");
        // The order counts too, with the school's course last. The extra parentheses keep the
        // commas of the list from splitting the macro's arguments.
        QCOMPARE(courses, (QStringList{"English", "Deutsch", "Español", "Français", "School"}));
        QVERIFY(englishExercises >= 12);
        gui::WorkbenchWindow* window = activeWindow(fixture);
        QVERIFY(window != nullptr);
        QCOMPARE(child<QLabel>(window->exerciseBar(), QStringLiteral("labelExerciseTitle"))->text(),
                 QStringLiteral("Our own exercise"));
        // An untitled copy: saving never writes over the course's file.
        QVERIFY(window->document()->pathName().isEmpty());
    }
};

QTEST_MAIN(ExerciseWorkbenchTest)
#include "exercise_workbench_test.moc"
