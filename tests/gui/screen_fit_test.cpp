// SPDX-License-Identifier: GPL-3.0-or-later
// On the screen it runs on, the workbench and every dialog fit: each control lies inside its
// window, shows whole (at least its minimum size), overlaps no other control, and the windows
// fit the screen with room for a title bar, all without scrolling. CTest runs this program on
// offscreen screens of 1366x768 at scale 1, 1920x1080 at 1.25 and 1.5, and 2560x1440 at 2.
#include "gui_test_support.h"

#include "gui/analysis/candidates_dialog.h"
#include "gui/analysis/key_length_dialog.h"
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/app/about_dialog.h"
#include "gui/common/message_box.h"
#include "gui/locks/unlock_code_dialog.h"
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui/workbench/working_board.h"
#include "gui/workbench/working_dialog.h"
#include "gui/workbench/working_strip.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// What a window manager takes from the screen: a title bar and a frame.
constexpr int kTitleBar = 32;
constexpr int kFrame = 4;

QRect screenRoom() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The controls a user sees and uses: buttons, boxes and labels, not the areas holding them.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
            !w->isVisibleTo(window))
            continue;
        if (w->inherits("QAbstractButton") || w->inherits("QLineEdit") ||
            w->inherits("QPlainTextEdit") || w->inherits("QLabel"))
            controls.append(w);
    }
    return controls;
}

// Every control inside the window, whole, and clear of the others; a failure names them.
void checkControls(QWidget* window) {
    const QList<QWidget*> controls = controlsOf(window);
    QVERIFY(controls.size() > 3);
    const QRect inside = window->rect();
    QList<QRect> rects;
    for (QWidget* w : controls) {
        const QRect r(w->mapTo(window, QPoint()), w->size());
        rects.append(r);
        QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                                                    .arg(w->objectName())
                                                    .arg(r.x())
                                                    .arg(r.y())
                                                    .arg(r.width())
                                                    .arg(r.height())
                                                    .arg(inside.width())
                                                    .arg(inside.height())));
        // A minimum the window set replaces the widget's own, as in a layout.
        QSize least = w->minimumSizeHint();
        if (w->minimumWidth() > 0)
            least.setWidth(w->minimumWidth());
        if (w->minimumHeight() > 0)
            least.setHeight(w->minimumHeight());
        QVERIFY2(w->width() >= least.width() && w->height() >= least.height(),
                 qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                                .arg(w->objectName())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(least.width())
                                .arg(least.height())));
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!rects.at(i).intersects(rects.at(j)),
                     qPrintable(controls.at(i)->objectName() + QStringLiteral(" overlaps ") +
                                controls.at(j)->objectName()));
}

void settle(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> m_fixture;

private slots:
    void initTestCase() {
        const QRect room = screenRoom();
        qInfo("screen %dx%d logical pixels at scale %.2f", room.width(), room.height(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
        // Show Working shows each cipher's encryption.
        unlockAllCiphers();
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->started());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    // Without a window manager to grant the maximised state, the main window still opens
    // over the screen's room rather than at its designed minimum.
    void mainWindowOpensAtTheScreenRoom() {
        gui::MainWindow* frame = m_fixture->mainWindow();
        QCOMPARE(frame->normalGeometry(), screenRoom());
        QVERIFY(!m_fixture->view()->horizontalScrollBar()->isVisible());
    }

    // The main window maximised on this screen: the whole workbench shows, unscrolled.
    void workbenchFits() {
        gui::MainWindow* frame = m_fixture->mainWindow();
        const QRect room = screenRoom();
        frame->showNormal();
        frame->setGeometry(room.adjusted(kFrame, kTitleBar, -kFrame, -kFrame));
        settle(frame);
        gui::WorkbenchView* view = m_fixture->view();
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QVERIFY(!view->verticalScrollBar()->isVisible());
        checkControls(view);
        for (QWidget* w : controlsOf(view))
            QVERIFY2(view->rect().contains(QRect(w->mapTo(view, QPoint()), w->size())),
                     qPrintable(w->objectName()));
    }

    // Getting Started and Show Working open clear of the text boxes they speak of.
    void helperCoversNoTextBox_data() {
        QTest::addColumn<QString>("helper");
        QTest::newRow("Getting Started") << "gettingStarted";
        QTest::newRow("Show Working") << "working";
    }

    void helperCoversNoTextBox() {
        QFETCH(QString, helper);
        gui::MainWindow* frame = m_fixture->mainWindow();
        frame->showMaximized();
        settle(frame);
        QWidget* page = nullptr;
        if (helper == u"working") {
            click(m_fixture->view(), "radioCaesar");
            setBoxText(m_fixture->view(), "editKey", "3");
            setBoxText(m_fixture->view(), "editPlain", "attack at dawn");
            page = gui::WorkingDialog::showFor(m_fixture->view());
        } else {
            m_fixture->app().showGettingStarted();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == u"gettingStartedDlg")
                    page = window;
        }
        QVERIFY(page != nullptr);
        settle(page);
        QVERIFY(screenRoom().contains(page->frameGeometry()));
        for (QWidget* box : m_fixture->view()->textBoxes())
            QVERIFY2(
                !page->frameGeometry().intersects(QRect(box->mapToGlobal(QPoint()), box->size())),
                qPrintable(box->objectName()));
        page->close();
    }

    // Show Working as it opens beside the workbench: every cipher's picture shows whole, its
    // letters at least as large as the interface font's, and the strip of text, key and
    // result takes in more letters when the window is wider.
    void workingReadsAtTheInterfaceFont_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("key");
        for (const auto& [radio, key] :
             {std::pair{"radioCaesar", "3"},
              std::pair{"radioSubstitution", "QWERTYUIOPASDFGHJKLZXCVBNM"},
              std::pair{"radioVigenere", "LEMON"}, std::pair{"radioAutokey", "Q"},
              std::pair{"radioColumnar", "ZEBRAS"}})
            QTest::newRow(radio) << radio << key;
    }

    void workingReadsAtTheInterfaceFont() {
        QFETCH(QString, radio);
        QFETCH(QString, key);
        gui::MainWindow* frame = m_fixture->mainWindow();
        frame->showMaximized();
        settle(frame);
        gui::WorkbenchView* view = m_fixture->view();
        click(view, radio);
        setBoxText(view, "editKey", key);
        setBoxText(view, "editPlain",
                   "It was the best of times, it was the worst of times, it was the age of "
                   "wisdom, it was the age of foolishness, it was the epoch of belief.");
        gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(view);
        dlg->refresh();
        settle(dlg);
        auto* board = dlg->findChild<gui::WorkingBoard*>();
        QVERIFY(board != nullptr);
        const int font = QFontInfo(QApplication::font()).pixelSize();
        QVERIFY2(board->letterPixelSize() >= font,
                 qPrintable(QStringLiteral("letters of %1 px, the font's are %2 px")
                                .arg(board->letterPixelSize())
                                .arg(font)));
        auto* scroll = dlg->findChild<QScrollArea*>(QStringLiteral("scrollWorkingBoard"));
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        if (radio != u"radioColumnar") {
            auto* strip = dlg->findChild<gui::WorkingStrip*>();
            QVERIFY(strip->letterPixelSize() >= font);
            const int letters = strip->letters();
            QVERIFY2(letters >= 26, qPrintable(QString::number(letters)));
            dlg->resize(screenRoom().width(), dlg->height());
            QApplication::processEvents();
            QVERIFY2(strip->letters() > letters,
                     qPrintable(QStringLiteral("%1 letters in %2 px, %3 before")
                                    .arg(strip->letters())
                                    .arg(dlg->width())
                                    .arg(letters)));
            QVERIFY(board->letterPixelSize() >= font);
            QVERIFY(strip->letterPixelSize() >= font);
        }
        dlg->close();
        // The next row opens it anew where the placement puts it.
        delete dlg;
    }

    void dialogFits_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* name : {"manual", "modarith", "unlock", "keyLength", "about", "break"})
            QTest::newRow(name) << name;
    }

    void dialogFits() {
        QFETCH(QString, dialog);
        QWidget* owner = m_fixture->mainWindow();
        std::unique_ptr<QDialog> dlg;
        if (dialog == u"manual") {
            dlg = std::make_unique<gui::ManualSubstitutionDialog>(u"KHOOR ZRUOG", owner);
        } else if (dialog == u"modarith") {
            dlg = std::make_unique<gui::ModularArithmeticDialog>(owner);
        } else if (dialog == u"unlock") {
            // The longest prompt of the lock table.
            dlg = std::make_unique<gui::UnlockCodeDialog>(
                QStringLiteral("Type the code to unlock the Columnar Transposition cipher."),
                owner);
        } else if (dialog == u"keyLength") {
            dlg = std::make_unique<gui::KeyLengthDialog>(0, owner);
        } else if (dialog == u"break") {
            // Ten Vigenère keys as long as a solver finds for a text of another cipher, and
            // the doubt above them.
            std::vector<breaking::Candidate> candidates(10);
            for (breaking::Candidate& c : candidates) {
                c.key = u"PAAAAZAAWAAAAUAGQQQZAAWAAAAUAGPAAAAZAAWAAAAUAGQQQZ";
                c.plainText = u"TKSNQWZLPXMVRUHGYTKSNQWZLPXMVRUHGYTKSNQWZLPXMVRUHGY";
            }
            dlg = std::make_unique<gui::CandidatesDialog>(
                QStringLiteral("vigenere"), candidates,
                QStringLiteral("No key makes the text read as any language: the best key found, "
                               "PAAAAZAAWAAAAUAGQQQZAAWAAAAUAGPAAAAZAAWAAAAUAGQQQZ, scores -9.41 "
                               "as English, where typical English text scores 0 and random "
                               "letters about -14.2; -4.12 is needed."),
                owner);
        } else {
            dlg = std::make_unique<gui::AboutDialog>(owner);
        }
        settle(dlg.get());
        const QSize room = screenRoom().size() - QSize(2 * kFrame, kTitleBar + kFrame);
        QVERIFY2(dlg->width() <= room.width() && dlg->height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 on a screen with room for %3x%4")
                                .arg(dlg->width())
                                .arg(dlg->height())
                                .arg(room.width())
                                .arg(room.height())));
        checkControls(dlg.get());
        // The plain text, which tells whether a key is right, stays in view beside the keys.
        if (auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("tableCandidates")))
            QVERIFY(table->columnViewportPosition(2) +
                        table->fontMetrics().averageCharWidth() * 20 <
                    table->viewport()->width());
    }

    // A message of one sentence reads on one line, in a box that fits the screen and leaves
    // room for the title bar to show "Ciphendo".
    void messagesReadInFull() {
        const QString text = QStringLiteral(
            "Error, expected a key with at least one letter for a columnar transposition cipher.");
        QSize box;
        int lines = 0;
        QString title;
        ModalCatcher catcher([&](QWidget* modal) {
            auto* message = qobject_cast<QMessageBox*>(modal);
            QVERIFY(message != nullptr);
            auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            box = message->size();
            title = message->windowTitle();
            lines = label->height() / QFontMetrics(label->font()).lineSpacing();
            message->accept();
        });
        gui::showAppMessage(m_fixture->mainWindow(), text);
        QCOMPARE(title, QStringLiteral("Ciphendo"));
        QCOMPARE(lines, 1);
        QVERIFY(box.width() <= screenRoom().width());
        QVERIFY(box.width() >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
