// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise bar and Help > Exercises: hints come one at a time and are kept in the
// profile, "Check answer" says right or not yet from a worker thread without freezing the
// window, a decryption with the right key says "Solved!", and the course list marks what was
// solved.
#include "gui/app/exercises_dialog.h"
#include "gui/workbench/exercise_bar.h"
#include "gui_test_support.h"
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"
#include "platform/profile.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// Drives the exercise bar and the course dialog as widgets on their own, without the main window.
// The tests share one exercise built on a Caesar shift of 3, and each bar reads the form through a
// callback into the test object, so a test fills the boxes first and then asks for a verdict. The
// verdict is read from the status label once any pending check has ended. Hints taken and solved
// marks pass through the profile, which is how a second bar picks up where the first stopped and
// how the dialog knows what to mark.
const std::u16string kPlain = u"Veni, vidi, vici.";
const std::u16string kCipher = u"Yhql, ylgl, ylfl.";

// The answer itself is not stored in the exercise, only a digest of its letters and their count,
// 12 for "Veni, vidi, vici.". With named false the cipher is left at its default, so the bar has
// to take it from the form.
exercises::Exercise caesarExercise(bool named = true) {
    exercises::Exercise exercise;
    exercise.title = u"Three words";
    exercise.instructions = u"Find the shift.";
    exercise.hints = {u"Count the letters.", u"L is the commonest.", u"The shift is small."};
    if (named)
        exercise.cipher = ciphers::Cipher::Caesar;
    const std::string letters = exercises::answerLetters(kPlain);
    exercise.answerDigest = platform::exerciseAnswerDigest(letters).toStdString();
    exercise.answerLength = letters.size();
    return exercise;
}

QString labelText(QWidget* bar, const char* name) {
    return child<QLabel>(bar, QString::fromLatin1(name))->text();
}

} // namespace

class ExerciseBarTest : public QObject {
    Q_OBJECT

    gui::ExerciseBar::Boxes m_boxes;
    // Set by verdict(), which returns a string and so cannot use QVERIFY itself; cleanup() turns
    // it into a failure.
    bool m_enabledWhileChecking = false;

    // The callback captures this and copies m_boxes at each call, so a change made after the bar
    // exists counts at its next check.
    std::unique_ptr<gui::ExerciseBar> makeBar() {
        return std::make_unique<gui::ExerciseBar>([this] { return m_boxes; });
    }

    // Presses "Check answer" (or decrypts) and waits for the verdict.
    QString verdict(gui::ExerciseBar& bar, bool afterDecrypt = false) {
        // The spy is attached before the press, so that a check finishing during the call is
        // recorded too.
        QSignalSpy finished(&bar, &gui::ExerciseBar::checkFinished);
        if (afterDecrypt)
            bar.checkDecryption();
        else
            click(&bar, QStringLiteral("btnExerciseCheck"));
        // A check can be over by the time the call returns; waiting then would sit out the whole
        // timeout for a signal that has already come or never will.
        if (bar.isChecking()) {
            // The window answers while the digest is computed, and takes no second press.
            if (child<QPushButton>(&bar, QStringLiteral("btnExerciseCheck"))->isEnabled())
                m_enabledWhileChecking = true;
            // wait() keeps the event loop running, so a result from the worker thread can reach
            // the bar. After a timeout the caller compares whatever the label says by then.
            finished.wait(30000);
        }
        return labelText(&bar, "labelExerciseStatus");
    }

private slots:
    void init() {
        m_boxes = {};
        m_enabledWhileChecking = false;
    }
    void cleanup() { QVERIFY(!m_enabledWhileChecking); }

    void hintsComeOneAtATimeAndAreKeptInTheProfile() {
        auto bar = makeBar();
        // isHidden() reads the bar's own state: without an exercise it stays hidden, and
        // setExercise() is what shows it.
        QVERIFY(bar->isHidden());
        const exercises::Exercise exercise = caesarExercise();
        bar->setExercise(exercise);
        QVERIFY(!bar->isHidden());
        QCOMPARE(labelText(bar.get(), "labelExerciseTitle"), QStringLiteral("Three words"));
        QCOMPARE(labelText(bar.get(), "labelExerciseInstructions"),
                 QStringLiteral("Find the shift."));
        auto* hint = child<QPushButton>(bar.get(), QStringLiteral("btnExerciseHint"));
        QCOMPARE(hint->text(), QStringLiteral("Hint (1 of 3)"));
        // The button names the hint it would give next, so taking hint 1 moves it from "1 of 3" to
        // "2 of 3" while the label shows hint 1.
        hint->click();
        QCOMPARE(hint->text(), QStringLiteral("Hint (2 of 3)"));
        QCOMPARE(labelText(bar.get(), "labelExerciseHints"),
                 QStringLiteral("Hint 1: Count the letters."));

        // Another window on the same exercise starts where this one is.
        auto again = makeBar();
        again->setExercise(exercise);
        QCOMPARE(child<QPushButton>(again.get(), QStringLiteral("btnExerciseHint"))->text(),
                 QStringLiteral("Hint (2 of 3)"));
        // The first bar took one hint, so two presses here take hints 2 and 3. None is left, the
        // button goes grey, and the profile holds 1 + 2 = 3.
        child<QPushButton>(again.get(), QStringLiteral("btnExerciseHint"))->click();
        child<QPushButton>(again.get(), QStringLiteral("btnExerciseHint"))->click();
        QVERIFY(!child<QPushButton>(again.get(), QStringLiteral("btnExerciseHint"))->isEnabled());
        QCOMPARE(platform::Profile().exerciseRecord(platform::exerciseId(exercise)).hintsTaken, 3);
    }

    void checkSaysRightOrNotYetAndRemembersASolvedExercise() {
        auto bar = makeBar();
        const exercises::Exercise exercise = caesarExercise();
        bar->setExercise(exercise);
        m_boxes.cipher = kCipher;
        // Only the cipher text is filled in: with neither plain text nor key there is no answer to
        // judge, and the status asks for a decryption.
        QVERIFY(verdict(*bar).startsWith(QStringLiteral("Not yet: decrypt")));
        // One wrong letter at the end: the text still has 12 letters, so the count alone cannot
        // tell it from the answer and the digest has to.
        m_boxes.plain = u"Veni, vidi, vicx.";
        QCOMPARE(verdict(*bar), QStringLiteral("Not yet."));
        // Case, commas and the full stop differ from kPlain, yet this is right, because answers
        // are compared by their letters.
        m_boxes.plain = u"VENI VIDI VICI";
        QCOMPARE(verdict(*bar), QStringLiteral("Right! Solved."));
        QVERIFY(platform::Profile().exerciseRecord(platform::exerciseId(exercise)).solved);
    }

    void theKeyBoxCountsWithTheExercisesOrTheChosenCipher() {
        // The plain box is empty in both rounds, so the answer must come from key 3. In the first
        // round the exercise names Caesar; in the second only the form's choice does.
        for (const bool named : {true, false}) {
            auto bar = makeBar();
            bar->setExercise(caesarExercise(named));
            m_boxes = {u"", kCipher, u"3", ciphers::Cipher::Caesar};
            QCOMPARE(verdict(*bar), QStringLiteral("Right! Solved."));
        }
    }

    void decryptingWithTheRightKeySaysSolvedAndAWrongOneSaysNothing() {
        const exercises::Exercise exercise = caesarExercise();
        auto bar = makeBar();
        bar->setExercise(exercise);
        // What key 6 gives: Y goes back six to S and h to b, so "Yhql" reads "Sbkf".
        m_boxes = {u"Sbkf, sfaf, sfzf.", kCipher, u"6", ciphers::Cipher::Caesar};
        // A wrong decryption leaves the status empty, unlike the button's "Not yet.". This needs
        // an exercise not yet marked solved, since a bar opened on a solved one shows "Solved!" at
        // once.
        QCOMPARE(verdict(*bar, true), QString());
        m_boxes.plain = kPlain;
        QCOMPARE(verdict(*bar, true), QStringLiteral("Solved!"));
        // A window opened on the exercise later shows the mark at once.
        auto again = makeBar();
        again->setExercise(exercise);
        QCOMPARE(labelText(again.get(), "labelExerciseStatus"), QStringLiteral("Solved!"));
    }

    void aHandWrittenExerciseOfAnyLengthShowsOnlyItsBeginning() {
        exercises::Exercise exercise = caesarExercise();
        exercise.instructions = std::u16string(5'000'000, u'a');
        auto bar = makeBar();
        bar->setExercise(exercise);
        const QString shown = labelText(bar.get(), "labelExerciseInstructions");
        QVERIFY(shown.size() < 3000);
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    void theCourseListGoesLevelByLevelWithSolvedMarks() {
        QTemporaryDir dir;
        platform::Course course;
        course.name = QStringLiteral("en");
        // Two exercises of level 1 and one of level 2 make two top-level items, the first with two
        // children.
        for (int level : {1, 1, 2}) {
            exercises::Exercise exercise = caesarExercise();
            exercise.level = level;
            exercise.title = u"Level " + std::u16string(1, static_cast<char16_t>(u'0' + level));
            const QString id = platform::exerciseId(exercise);
            course.exercises.push_back({dir.filePath(id + QStringLiteral(".crypt")), exercise, id});
        }
        QVERIFY(platform::Profile().writeExerciseSolved(course.exercises[0].id).isEmpty());
        // The language asked for has no course here; the dialog still lists the one it was given.
        gui::ExercisesDialog dialog({course}, QStringLiteral("de"));
        auto* tree = child<QTreeWidget>(&dialog, QStringLiteral("treeExercises"));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Level 1"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
        // The mark in column 1 is checked by its accessible text, the words a screen reader gets.
        QCOMPARE(tree->topLevelItem(0)->child(0)->data(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Solved"));
        QCOMPARE(tree->topLevelItem(0)->child(1)->text(1), QString());
        // The list starts at the first exercise not yet solved, and Open hands it back.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(1));
        click(&dialog, QStringLiteral("btnOpenExercise"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenPath(), course.exercises[1].path);
        QVERIFY(labelText(&dialog, "labelExercisesSummary").startsWith(QStringLiteral("1 of 3")));
    }
};

QTEST_MAIN(ExerciseBarTest)
#include "exercise_bar_test.moc"
