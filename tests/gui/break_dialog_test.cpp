// SPDX-License-Identifier: GPL-3.0-or-later
// Break when nothing reads as language, and "Which cipher?": the doubt above the list, long
// keys cut in the middle with the whole key at hand, the way from the list to the analysis,
// and Break with no cipher chosen.
#include "gui_test_support.h"

#include "core/ciphers/caesar.h"
#include "gui/analysis/candidates_dialog.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <random>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

const QString kPlain = QStringLiteral(
    "It was the best of times, it was the worst of times, it was the age of wisdom, it was "
    "the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it "
    "was the season of light, it was the season of darkness, it was the spring of hope.");

QString randomLetters(int count) {
    std::mt19937 generator(28);
    QString letters;
    for (int i = 0; i < count; ++i)
        letters.append(QChar(u'A' + static_cast<char16_t>(generator() % 26)));
    return letters;
}

// Hands the candidates list to fn and lets every other modal window (the progress of the
// search) go by.
class CandidatesCatcher {
public:
    explicit CandidatesCatcher(std::function<void(QWidget*)> fn)
        : m_catcher([fn = std::move(fn)](QWidget* modal) {
              if (modal->objectName() == u"dlgCandidates")
                  fn(modal);
              else if (auto* box = qobject_cast<QMessageBox*>(modal))
                  box->button(QMessageBox::Yes) != nullptr ? box->button(QMessageBox::Yes)->click()
                                                           : box->accept();
          }) {}

private:
    ModalCatcher m_catcher;
};

} // namespace

class BreakDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }

private slots:
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // A key found for another cipher's text runs to dozens of letters; the plain text stays in
    // view beside it, and the whole key is in the tool tip and read out.
    void longKeysAreCutAndTheDoubtShown() {
        const std::u16string key = u"PAAAAZAAWAAAAUAGQQQQZAAWAAAAUAGPAAAAZAAWAAAAUAGQQQQZAAWAAAXYZ";
        breaking::Candidate candidate;
        candidate.key = key;
        candidate.plainText = u"TKSNQWZLPXMVRUHGYTKSNQWZLPXMVRUHGY";
        candidate.score = -12.5;
        const QString doubt = QStringLiteral("No key makes the text read as English: ...");
        gui::CandidatesDialog dialog(QStringLiteral("vigenere"), {candidate, candidate}, doubt,
                                     m_fixture->mainWindow());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(child<QLabel>(&dialog, "labelDoubt")->text(), doubt);
        auto* table = child<QTableWidget>(&dialog, "tableCandidates");
        QCOMPARE(dialog.focusWidget(), table);
        const QString full = QString::fromStdU16String(key);
        QVERIFY(table->columnWidth(0) < table->fontMetrics().horizontalAdvance(full));
        QVERIFY(table->columnViewportPosition(2) + table->fontMetrics().averageCharWidth() * 20 <
                table->viewport()->width());
        QCOMPARE(table->item(0, 0)->toolTip(), full);
        QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(table);
        QVERIFY(cells != nullptr && cells->tableInterface() != nullptr);
        QCOMPARE(cells->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), full);

        click(&dialog, "buttonWhichCipher");
        QVERIFY(dialog.whichCipherChosen());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.chosen(), -1);

        // Nothing to doubt: no message, no button.
        gui::CandidatesDialog sure(QStringLiteral("caesar"), {candidate}, {},
                                   m_fixture->mainWindow());
        QVERIFY(sure.findChild<QWidget*>(QStringLiteral("labelDoubt")) == nullptr);
        QVERIFY(sure.findChild<QWidget*>(QStringLiteral("buttonWhichCipher")) == nullptr);
    }

    // Random letters have no Caesar shift that reads: the list says so, and its "Which
    // cipher?" shows the ranking beside the report instead of decrypting.
    void whichCipherFromTheBreakList() {
        setBoxText(view(), "editCipher", randomLetters(300));
        click(view(), "radioCaesar");
        QString doubt;
        CandidatesCatcher catcher([&doubt](QWidget* dialog) {
            doubt = child<QLabel>(dialog, "labelDoubt")->text();
            click(dialog, "buttonWhichCipher");
        });
        click(view(), "btnBreak");
        QVERIFY2(doubt.startsWith(u"No key makes the text read as"), qPrintable(doubt));
        QVERIFY(child<QAbstractButton>(view(), "radioIdentify")->isChecked());
        QVERIFY(boxText(view(), "editPlain").isEmpty());
        auto* chart = child<QChartView>(view(), "identificationChart");
        auto* stack = qobject_cast<QStackedWidget*>(chart->parentWidget());
        QVERIFY(stack != nullptr);
        QCOMPARE(stack->currentWidget(), chart);
        auto* series = qobject_cast<QHorizontalBarSeries*>(chart->chart()->series().at(0));
        QVERIFY(series != nullptr);
        QCOMPARE(series->barSets().at(0)->count(), 6);
        QVERIFY(!chart->accessibleDescription().isEmpty());
    }

    // With "None" chosen Break ranks the text first and offers the best-ranked cipher, named
    // in the question; Yes solves as that cipher.
    void breakWithNoneOffersTheBestRankedCipher() {
        setBoxText(view(), "editCipher",
                   QString::fromStdU16String(
                       ciphers::encryptCaesar(kPlain.toStdU16String(), u"7", false).text()));
        QVERIFY(child<QAbstractButton>(view(), "radioNone")->isChecked());
        QString question;
        int rows = 0;
        ModalCatcher catcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            } else if (modal->objectName() == u"dlgCandidates") {
                rows = child<QTableWidget>(modal, "tableCandidates")->rowCount();
                click(modal, "buttonOk");
            }
        });
        click(view(), "btnBreak");
        QVERIFY2(question.contains(u"ranks caesar first"), qPrintable(question));
        QVERIFY(rows > 0);
        QVERIFY(child<QAbstractButton>(view(), "radioCaesar")->isChecked());
        QCOMPARE(boxText(view(), "editKey"), QStringLiteral("7"));
        // The ranking stays in the analysis box and its chart.
        QVERIFY(boxText(view(), "editAnalysis").startsWith(u"caesar "));
        auto* axis = qobject_cast<QBarCategoryAxis*>(
            child<QChartView>(view(), "identificationChart")->chart()->axes(Qt::Vertical).at(0));
        QCOMPARE(axis->categories().last(), QStringLiteral("caesar"));
    }
};

QTEST_MAIN(BreakDialogTest)
#include "break_dialog_test.moc"
