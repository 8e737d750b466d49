// SPDX-License-Identifier: GPL-3.0-or-later
// Documents and their windows: what Save keeps and Open brings back, files that are not
// documents, the modified mark and the save question, the File menu's recent files, Import
// Text and Export, the examples, dropped files, New Window and the About box.
#include "gui_test_support.h"

#include "core/workbench/workbench_controls.h"
#include "gui/app/document.h"
#include "gui/common/window_title.h"
#include "platform/crypt_document.h"
#include "platform/native_path.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

using namespace ciphendo;
using namespace ciphendo::test;
using workbench::WorkbenchDocument;
using namespace Qt::StringLiterals;

namespace {

// Opening with WriteOnly empties a file that is already there, so tests may reuse a name, as the
// rows that write bad.crypt do. The QFile closes on return, which puts the bytes on disk before
// the program under test reads them. A failed check leaves this helper, and the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unreadable file gives a marker text instead of an empty array, so a file that has vanished
// can't pass for one that is empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// subWindowList() gives the windows in the order they were created, which the expected lists rely
// on. The shown title carries the trailing * of a changed window, so one comparison checks names,
// order and marks together.
QStringList titles(gui::MainWindow* frame) {
    QStringList titles;
    for (QMdiSubWindow* window : frame->mdiArea()->subWindowList())
        titles.append(gui::shownWindowTitle(window));
    return titles;
}

// Answers the modal dialogs that open from now on, one answer each, in order; a dialog
// beyond the answers is rejected. Records the text of every message box it answers.
class Answers {
public:
    using Answer = std::function<void(QWidget*)>;

    // The catcher's callback holds this object's address, so an Answers has to stay where it was
    // built. Build it before the action that opens the dialogs, and give it a block of its own
    // when a later step needs fresh answers and an empty message list.
    explicit Answers(std::vector<Answer> answers)
        : m_answers(std::move(answers)), m_catcher([this](QWidget* modal) { answer(modal); }) {}

    const QStringList& messages() const { return m_messages; }
    // Counts file dialogs and rejected dialogs too, so it can exceed messages().size(). Saving an
    // untitled window on close gives two dialogs but one message: the question, then the file
    // dialog.
    int asked() const { return m_asked; }

private:
    // Runs once for each dialog caught. The text is taken first because the answer usually closes
    // the box.
    void answer(QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            m_messages.append(box->text());
        // The count moves on before the answer runs, so a dialog that opens while that answer is
        // still at work takes the next answer and not the same one again.
        const std::size_t next = static_cast<std::size_t>(m_asked++);
        if (next < m_answers.size())
            m_answers[next](modal);
        else
            qobject_cast<QDialog*>(modal)->reject();
    }

    std::vector<Answer> m_answers;
    QStringList m_messages;
    int m_asked = 0;
    // Declared last so that it is built after the members its callback uses, and destroyed before
    // them.
    ModalCatcher m_catcher;
};

// Besides clicking, this checks the dialog: button() gives null when the box does not offer that
// button, so press(QMessageBox::Save) fails on a message that has just an OK.
Answers::Answer press(QMessageBox::StandardButton button) {
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box != nullptr && box->button(button) != nullptr, "not the expected question");
        box->button(button)->click();
    };
}

// For plain messages. It fails on a file dialog, so it also shows that the program reported
// something instead of asking for a name.
const Answers::Answer kOk = press(QMessageBox::Ok);

// Picks a path in a file dialog, for opening and for saving alike. The string behind suggested has
// to outlive the dialog. It is filled before anything is changed, so it holds the program's own
// proposal, or stays empty if there is none.
Answers::Answer chooseFile(const QString& path, QString* suggested = nullptr) {
    return [path, suggested](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog != nullptr, "not a file dialog");
        if (suggested != nullptr)
            *suggested = dialog->selectedFiles().value(0);
        // Into the file's folder, then its name typed into the name box, as a user would.
        // selectFile() leaves that box alone once it has the focus, which the dialog gives
        // it a moment after it shows: the test's choice then went unseen now and again.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        // fileNameEdit is the name box inside Qt's own file dialog. Where a dialog has no such
        // child, selectFile() makes the choice.
        if (auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s); name != nullptr)
            name->setText(file.fileName());
        else
            dialog->selectFile(file.fileName());
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base class still runs the file dialog's own handling of the chosen name.
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Runs a menu command by its object name without opening the menu. Dialogs the command shows open
// while this call is running, so their answers must be in place beforehand.
void trigger(gui::MainWindow* frame, const char* action) {
    child<QAction>(frame, QString::fromLatin1(action))->trigger();
}

// Uses the program's own encoder, so the tests don't depend on the layout of the file. Some
// compare a file with a second encoding of the same document, which holds only while equal
// documents encode to equal bytes.
QByteArray documentBytes(const WorkbenchDocument& document) {
    return platform::encodeCryptDocument(document);
}

WorkbenchDocument exercise() {
    WorkbenchDocument document;
    document.cipherText = u"WKLV LV D WHVW";
    document.cipher = ciphers::Cipher::Caesar;
    document.analysis = workbench::AnalysisChoice::Frequency;
    return document;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the one it is named after. The tests build their own AppFixture, but
// the files in m_dir outlive a single test, so a new test should write the files it needs and not
// count on leftovers.
class DocumentTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object goes, not after each test. Large files are
    // therefore better deleted by the test that made them.
    QTemporaryDir m_dir;
    QTemporaryDir m_start;
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private slots:
    // Runs once before the other slots. If a check fails here, Qt Test runs none of them.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The file dialogs open in the current folder: an empty one of the test's, not the
        // build folder, whose thousands of entries the dialog would still be reading (and
        // under load never finish with) while the test picks its file elsewhere.
        QVERIFY(m_start.isValid());
        QVERIFY(QDir::setCurrent(m_start.path()));
        unlockAllCiphers();
    }

    void commandLineOpensTheNamedDocument() {
        // The list given to the fixture stands for the command line. The document brings its
        // cipher, its analysis and its cipher text, and opening it must not count as a change.
        writeFile(path("lesson.crypt"), documentBytes(exercise()));
        AppFixture fixture({path("lesson.crypt")});
        QVERIFY(fixture.started());
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"lesson.crypt"});
        QCOMPARE(boxText(fixture.view(), "editCipher"), QStringLiteral("WKLV LV D WHVW"));
        QVERIFY(boxText(fixture.view(), "editPlain").isEmpty());
        QVERIFY(child<QRadioButton>(fixture.view(), "radioCaesar")->isChecked());
        QVERIFY(child<QRadioButton>(fixture.view(), "radioFrequency")->isChecked());
        QVERIFY(!fixture.mainWindow()->activeWorkbenchWindow()->isModified());
        // The exercise works at once: the analysis of its cipher text.
        click(fixture.view(), "btnAnalyze");
        // WKLV LV D WHVW holds no A, so the count starts at zero. The decrypted text, THIS IS A
        // TEST, has one.
        QVERIFY(boxText(fixture.view(), "editAnalysis").startsWith(QStringLiteral("A: 0")));
    }

    // A missing file says so; the program ends only when no window could be opened.
    void commandLineWithAMissingFile() {
        {
            // The catcher has a block of its own so that the message from this failed start isn't
            // counted with the one expected below.
            ModalCatcher messages;
            AppFixture fixture({path("missing.crypt")});
            QVERIFY(!fixture.started());
            QCOMPARE(messages.texts().size(), 1);
            QVERIFY(messages.texts().at(0).contains(QStringLiteral("missing.crypt")));
        }
        // Empty files are enough here: an empty .crypt opens as an empty document and an empty
        // .txt as an empty text.
        writeFile(path("a.crypt"), "");
        writeFile(path("b.txt"), "");
        ModalCatcher messages;
        AppFixture fixture({path("a.crypt"), path("missing.crypt"), path("b.txt")});
        QVERIFY(fixture.started());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).contains(QStringLiteral("missing.crypt")));
        // The missing file is passed over and the other two open in the order given. a.crypt keeps
        // its file name, so the text, which has no document name yet, takes the first number.
        QCOMPARE(titles(fixture.mainWindow()), (QStringList{"a.crypt", "Ciphendo1"}));
    }

    // What the boxes hold, code unit for code unit, and every choice of the form come back
    // after Save, Close and Open.
    void everyFieldSurvivesSaveCloseAndOpen() {
        AppFixture fixture;
        gui::WorkbenchView* view = fixture.view();
        // Ten million code units, with a space at index 4, 9, 14 and so on, which makes groups of
        // four Qs. The size checks that a long text is neither cut short nor refused on the way
        // through the file.
        QString longCipher(10'000'000, u'Q');
        for (qsizetype i = 4; i < longCipher.size(); i += 5)
            longCipher[i] = u' ';
        // The text mixes a CRLF, a lone CR and an unpaired surrogate. The box turns both line ends
        // into a single \n, while \xD800, which valid UTF-8 can't carry, has to come back as it
        // is.
        view->form().setText(workbench::WorkbenchControl::Plain,
                             u"Dear diary,\r\nline two\rthree \xD800 end");
        // A leading U+FEFF could be mistaken for a byte order mark and dropped, and the text ends
        // in a low surrogate without its partner. Both must survive.
        view->form().setText(workbench::WorkbenchControl::Cipher,
                             u"\xFEFF" + platform::toU16(longCipher) + u"\xDC00");
        setBoxText(view, "editKey", QStringLiteral("LEMON\uFEFF") + QChar(0xDBFF));
        view->form().setText(workbench::WorkbenchControl::Analysis, u"A: 1\nB: 0\n");
        click(view, "radioVigenere");
        click(view, "checkPreserve");
        click(view, "checkUnpadded");
        click(view, "radioDigraphs");
        // Taken from the window after the boxes have normalised their text, so it is what Save is
        // given. It is compared with the reopened window further down.
        const WorkbenchDocument before = fixture.mainWindow()->activeWorkbenchWindow()->contents();
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->isModified());
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo1*"});

        QString suggested;
        {
            Answers answers({chooseFile(path("all.crypt"), &suggested)});
            trigger(fixture.mainWindow(), "actionFileSave");
            QVERIFY(answers.messages().isEmpty());
        }
        // An untitled window proposes its own title with .crypt added, without the * of the
        // changed mark.
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Ciphendo1.crypt"));
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"all.crypt"});
        QVERIFY(fileBytes(path("all.crypt")).contains("\"format\": \"ciphendo-document\""));

        // Save has cleared the mark, so neither closing nor opening again may ask or report
        // anything.
        ModalCatcher nothingAsked;
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->close());
        // Closing may take the window out of the list only once events have been processed, hence
        // the retry.
        QTRY_VERIFY(fixture.mainWindow()->mdiArea()->subWindowList().isEmpty());
        QVERIFY(fixture.app().openDocumentFile(path("all.crypt")) != nullptr);
        QVERIFY(nothingAsked.texts().isEmpty());
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"all.crypt"});
        const WorkbenchDocument after = fixture.mainWindow()->activeWorkbenchWindow()->contents();
        QVERIFY(after == before);
        // The comparison with before can't show what the box did to the line ends, since both
        // sides went through it. This one names the expected text: \r\n and the lone \r have each
        // become \n.
        QCOMPARE(after.plainText, std::u16string(u"Dear diary,\nline two\nthree \xD800 end"));
        QCOMPARE(after.cipher, ciphers::Cipher::Vigenere);
        QVERIFY(after.unpadded);
        QVERIFY(child<QCheckBox>(fixture.view(), "checkUnpadded")->isChecked());
        QVERIFY(child<QRadioButton>(fixture.view(), "radioDigraphs")->isChecked());
        QCOMPARE(fixture.app().recentFiles().files().value(0), path("all.crypt"));
    }

    // A document whose boxes take seconds to take in (a text of a million lines) opens
    // behind a progress dialog; Cancel there opens nothing.
    void cancellingTheOpeningOfALongDocumentOpensNothing() {
        WorkbenchDocument document = exercise();
        for (int i = 0; i < 1'500'000; ++i)
            document.plainText += u"line " + std::u16string(1, u'0' + i % 10) + u"\n";
        writeFile(path("long.crypt"), documentBytes(document));
        AppFixture fixture;
        QString dialog;
        // Set up before the call because openDocumentFile() returns only after the progress dialog
        // has gone. The click goes to the dialog's first push button, its Cancel.
        onNextModal([&dialog](QWidget* modal) {
            dialog = modal->objectName();
            QTest::mouseClick(modal->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QVERIFY(fixture.app().openDocumentFile(path("long.crypt")) == nullptr);
        QCOMPARE(dialog, QStringLiteral("jobProgressDialog"));
        // The half-opened window and its document may be removed a little later, so both checks
        // retry. The fixture's own Ciphendo1 is what remains.
        QTRY_COMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo1"});
        QTRY_COMPARE(fixture.app().documents().size(), 1);
        // Not cancelled, it opens with every line.
        QVERIFY(fixture.app().openDocumentFile(path("long.crypt")) != nullptr);
        // The second opening also shows that the cancelled one left nothing behind that blocks the
        // same path, and that filling the boxes does not mark the window.
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->contents() == document);
        QVERIFY(!fixture.mainWindow()->activeWorkbenchWindow()->isModified());
    }

    // What earlier versions saved: an empty file is an empty workbench.
    void anEmptyOldFileOpensAsAnEmptyWorkbench() {
        writeFile(path("old.crypt"), {});
        AppFixture fixture;
        QVERIFY(fixture.app().openDocumentFile(path("old.crypt")) != nullptr);
        // The file keeps its name although it holds nothing. It opens beside the fixture's first
        // window and doesn't replace it.
        QCOMPARE(titles(fixture.mainWindow()), QStringList({"Ciphendo1", "old.crypt"}));
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->contents() == WorkbenchDocument{});
        QVERIFY(child<QRadioButton>(fixture.view(), "radioNone")->isChecked());
        // Opening must not bring the old file up to date on disk: it still has zero bytes.
        QCOMPARE(QFileInfo(path("old.crypt")).size(), 0);
    }

    void badFilesOpenNothingAndStayAsTheyAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = documentBytes(exercise());
        // Without its last 20 bytes the document has lost its end, so it can't be parsed as a
        // whole.
        QTest::newRow("truncated") << good.left(good.size() - 20) << "damaged";
        // The length of 16 is given because the bytes include NULs, where a plain C string would
        // stop.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "damaged";
        // Well formed and with the right format name, so the version alone is the reason. The
        // message has to say so and not call the file damaged.
        QTest::newRow("wrong version")
            << QByteArray(R"({"format": "ciphendo-document", "version": 7})")
            << "newer version of Ciphendo";
    }

    void badFilesOpenNothingAndStayAsTheyAre() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        writeFile(path("bad.crypt"), bytes);
        // The time is compared as well as the bytes, since writing the same bytes back would show
        // only in the time.
        const QDateTime modified = QFileInfo(path("bad.crypt")).lastModified();
        AppFixture fixture;
        Answers answers({kOk});
        QVERIFY(fixture.app().openDocumentFile(path("bad.crypt")) == nullptr);
        QCOMPARE(answers.messages().size(), 1);
        QVERIFY2(answers.messages().at(0).startsWith(u"Cannot open "_s + path("bad.crypt")),
                 qPrintable(answers.messages().at(0)));
        QVERIFY2(answers.messages().at(0).contains(reason), qPrintable(answers.messages().at(0)));
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo1"});
        QCOMPARE(fileBytes(path("bad.crypt")), bytes);
        QCOMPARE(QFileInfo(path("bad.crypt")).lastModified(), modified);
        // A file that could not be opened must not push a good one out of the recent files.
        QVERIFY(!fixture.app().recentFiles().files().contains(path("bad.crypt")));
    }

    // Save over a read-only document: a message, the old file whole, the changes still in
    // the window and still marked.
    void aReadOnlyTargetKeepsTheOldFileAndTheWindowItsChanges() {
        writeFile(path("handed-in.crypt"), documentBytes(exercise()));
        AppFixture fixture({path("handed-in.crypt")});
        setBoxText(fixture.view(), "editPlain", QStringLiteral("my answer"));
        // Taken away after the document is open, so the failure comes from saving and not from
        // opening.
        QVERIFY(
            QFile::setPermissions(path("handed-in.crypt"), QFile::ReadOwner | QFile::ReadGroup));
        {
            Answers answers({kOk});
            trigger(fixture.mainWindow(), "actionFileSave");
            // Comparing the whole list checks the wording and also that there was exactly one
            // message.
            QCOMPARE(answers.messages(), QStringList{u"Cannot save "_s + path("handed-in.crypt") +
                                                     u":\nIt is read-only."_s});
        }
        QCOMPARE(fileBytes(path("handed-in.crypt")), documentBytes(exercise()));
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->isModified());
        QCOMPARE(boxText(fixture.view(), "editPlain"), QStringLiteral("my answer"));
        // Gives the owner write access back, so that the file can be written again while the
        // folder is still in use.
        QFile::setPermissions(path("handed-in.crypt"), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Any change to what a document keeps marks the window, by the user or by a command;
    // Save takes the mark away.
    void everyChangeMarksTheWindow() {
        AppFixture fixture;
        gui::WorkbenchWindow* frame = fixture.mainWindow()->activeWorkbenchWindow();
        gui::WorkbenchView* view = fixture.view();
        QVERIFY(!frame->isModified());
        // The order counts, because the steps build on one another: by the time Encrypt runs, the
        // key 3, the text abc and Caesar are in place, and Analyze has a cipher text to count. A
        // new step should go where its input already exists and where it really changes something.
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"typing a key", [&] { QTest::keyClicks(child(view, "editKey"), "3"); }},
            {"typing a text", [&] { QTest::keyClicks(child(view, "editPlain"), "abc"); }},
            {"choosing a cipher", [&] { click(view, "radioCaesar"); }},
            {"the check box", [&] { click(view, "checkPreserve"); }},
            {"the unpadded check box", [&] { click(view, "checkUnpadded"); }},
            {"choosing an analysis", [&] { click(view, "radioFrequency"); }},
            {"Encrypt", [&] { click(view, "btnEncrypt"); }},
            {"Analyze", [&] { click(view, "btnAnalyze"); }},
            {"an autocorrelation",
             [&] {
                 // Choosing the analysis is a change by itself. The mark is cleared again after
                 // the choice, so only the result written by Analyze can set it.
                 click(view, "radioAutocorrelation");
                 frame->setModified(false);
                 click(view, "btnAnalyze");
             }},
        };
        for (const auto& [name, change] : changes) {
            // Cleared before each step, so that the mark left by one can't hide another that fails
            // to set it. The name shown on failure tells which step it was.
            frame->setModified(false);
            change();
            QVERIFY2(frame->isModified(), name);
        }
        QVERIFY(!boxText(view, "editAnalysis").isEmpty());
        Answers answers({chooseFile(path("marked.crypt"))});
        trigger(fixture.mainWindow(), "actionFileSave");
        QVERIFY(!frame->isModified());
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"marked.crypt"});
    }

    // titled says whether the window starts from asked.crypt or has no name yet, closes whether it
    // goes away, and written whether asked.crypt differs afterwards.
    void closingAChangedWindowAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << false << false;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << true << false;
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true << true;
        // Save with no name yet asks for one; cancelling that keeps the window.
        QTest::newRow("Save, then no name") << int(QMessageBox::Save) << false << false << false;
    }

    void closingAChangedWindowAsks() {
        QFETCH(int, answer);
        QFETCH(bool, titled);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        const QByteArray original = documentBytes(exercise());
        writeFile(path("asked.crypt"), original);
        AppFixture fixture(titled ? QStringList{path("asked.crypt")} : QStringList{});
        setBoxText(fixture.view(), "editPlain", QStringLiteral("work in progress"));
        // A QPointer turns null when the window is destroyed, so it can still be examined after a
        // close that succeeded.
        QPointer<gui::WorkbenchWindow> frame = fixture.mainWindow()->activeWorkbenchWindow();
        {
            // Just the question gets an answer. In the row without a name, Save goes on to a file
            // dialog, which Answers rejects as one too many: two dialogs asked, one message
            // recorded.
            Answers answers({press(QMessageBox::StandardButton(answer))});
            trigger(fixture.mainWindow(), "actionFileClose");
            QCOMPARE(answers.messages(), QStringList{titled ? "Save changes to asked.crypt?"
                                                            : "Save changes to Ciphendo1?"});
            QCOMPARE(answers.asked(), titled ? 1 : 2);
        }
        QTRY_COMPARE(frame.isNull(), closes);
        if (!closes)
            QCOMPARE(boxText(fixture.view(), "editPlain"), QStringLiteral("work in progress"));
        // Read in each row, also when the window never had this file, so a save that went to the
        // wrong place would show.
        const QByteArray now = fileBytes(path("asked.crypt"));
        QCOMPARE(now != original, written);
        if (written) {
            QString error;
            QVERIFY(platform::decodeCryptDocument(now, error)->plainText == u"work in progress");
        }
    }

    // Ending the program asks in every changed window first; Cancel in one keeps the program
    // and every window.
    void quittingAsksForEveryChangedWindow() {
        AppFixture fixture;
        // The setup leaves three windows of which the first and the third are changed, so a
        // question about Ciphendo2 would be wrong.
        setBoxText(fixture.view(), "editPlain", QStringLiteral("first"));
        fixture.app().newFile(); // unchanged: asks nothing
        fixture.app().newFile();
        setBoxText(fixture.view(), "editPlain", QStringLiteral("third"));
        // Shown so that isVisible() can tell a program that stayed from one that ended.
        fixture.mainWindow()->show();
        {
            Answers answers({press(QMessageBox::Discard), press(QMessageBox::Cancel)});
            trigger(fixture.mainWindow(), "actionAppExit");
            QCOMPARE(answers.messages(),
                     QStringList({"Save changes to Ciphendo1?", "Save changes to Ciphendo3?"}));
        }
        QVERIFY(fixture.mainWindow()->isVisible());
        // Discard was already chosen for Ciphendo1 when Cancel came. It must still be open and
        // still marked, so discarding may take effect only after the last question.
        QCOMPARE(titles(fixture.mainWindow()),
                 QStringList({"Ciphendo1*", "Ciphendo2", "Ciphendo3*"}));
        QCOMPARE(boxText(fixture.view(), "editPlain"), QStringLiteral("third"));
        {
            // A fresh Answers for the second try. This one closes the main window itself instead
            // of using the menu, and both ways must ask. close() returns true only when the window
            // accepted it.
            Answers answers({press(QMessageBox::Discard), press(QMessageBox::Discard)});
            QVERIFY(fixture.mainWindow()->close());
            QCOMPARE(answers.asked(), 2);
        }
        QVERIFY(!fixture.mainWindow()->isVisible());
    }

    // Close shuts every window of the document; with nothing changed it asks nothing.
    void closingUnchangedWindowsAsksNothing() {
        AppFixture fixture;
        child<QAction>(fixture.mainWindow(), "actionWindowNew")->trigger();
        // Two windows show the document at this point, and one Close must shut both without a
        // dialog.
        ModalCatcher nothingAsked;
        trigger(fixture.mainWindow(), "actionFileClose");
        QTRY_VERIFY(fixture.mainWindow()->mdiArea()->subWindowList().isEmpty());
        QTRY_VERIFY(fixture.app().documents().isEmpty());
        QVERIFY(nothingAsked.texts().isEmpty());
        // The next new document goes on counting.
        fixture.app().newFile();
        // The number 1 is not given out again although its document has gone.
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo2"});
    }

    // Any other file is a text for the plain-text box of an untitled window: Save asks for a
    // .crypt name and never writes over the text, even when told its name.
    void aTextFileOpensUntitledAndIsNeverWritten() {
        // UTF-8 bytes with CRLF line ends. The box shows the accented letters and plain \n, so
        // writing the box back to essay.txt would change the file even without an edit.
        const QByteArray essay = "Dear diary,\r\nna\xC3\xAFve caf\xC3\xA9.\r\n";
        writeFile(path("essay.txt"), essay);
        const QDateTime modified = QFileInfo(path("essay.txt")).lastModified();
        AppFixture fixture({path("essay.txt")});
        QVERIFY(fixture.started());
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo1"});
        QCOMPARE(boxText(fixture.view(), "editPlain"),
                 QStringLiteral("Dear diary,\nna\u00efve caf\u00e9.\n"));
        QVERIFY(!fixture.mainWindow()->activeWorkbenchWindow()->isModified());
        QVERIFY(fixture.app().recentFiles().files().value(0) != path("essay.txt"));

        QString suggested;
        {
            // The test deliberately picks the text file itself as the target. The program adds
            // .crypt and saves to essay.txt.crypt, which is why no question about replacing
            // essay.txt comes up.
            Answers answers({chooseFile(path("essay.txt"), &suggested)});
            trigger(fixture.mainWindow(), "actionFileSave");
            QVERIFY(answers.messages().isEmpty());
        }
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Ciphendo1.crypt"));
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"essay.txt.crypt"});
        QCOMPARE(fileBytes(path("essay.txt")), essay);
        QCOMPARE(QFileInfo(path("essay.txt")).lastModified(), modified);
        QString error;
        QVERIFY(
            platform::decodeCryptDocument(fileBytes(path("essay.txt.crypt")), error)->plainText ==
            u"Dear diary,\nna\u00efve caf\u00e9.\n");
        // Once more, now that essay.txt.crypt exists: the name made from "essay.txt" asks.
        setBoxText(fixture.view(), "editPlain", QStringLiteral("changed"));
        // The name typed is essay.txt again, but the question must name the file that would really
        // be replaced, essay.txt.crypt. Answering No leaves things as they are, and a dialog that
        // followed would be rejected.
        Answers answers({chooseFile(path("essay.txt")), press(QMessageBox::No)});
        trigger(fixture.mainWindow(), "actionFileSaveAs");
        QCOMPARE(answers.messages(), QStringList{path("essay.txt.crypt") +
                                                 " already exists.\nDo you want to replace it?"});
        QCOMPARE(fileBytes(path("essay.txt")), essay);
    }

    // Several cases come once as .crypt and once as .txt, because a document and a text are opened
    // differently and both must refuse. The reason is matched from its start, so a row may leave
    // out the end of the message.
    void filesThatCannotBeOpenedSaySo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("binary .txt") << "program.txt"
                                     << "It is not a text file (it holds NUL bytes).";
        QTest::newRow("Latin-1 .txt") << "latin1.txt"
                                      << "It is not a UTF-8 text file.";
        QTest::newRow("FIFO as a document") << "pipe.crypt"
                                            << "It is a named pipe (FIFO)";
        QTest::newRow("FIFO as a text") << "pipe.txt"
                                        << "It is a named pipe (FIFO)";
        QTest::newRow("device as a document") << "/dev/zero"
                                              << "It is a device";
        QTest::newRow("folder") << "folder.crypt"
                                << "It is a folder.";
        QTest::newRow("2 GB document") << "huge.crypt"
                                       << "It is too large (2.1 GB; the limit is";
        QTest::newRow("2 GB text") << "huge.txt"
                                   << "It is too large (2.1 GB; the limit is";
    }

    // Refused at once, with the reason: nothing waits on a FIFO, nothing reads 2 GB.
    void filesThatCannotBeOpenedSaySo() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // /dev/zero is used where it is. The other names go into the test's folder and are created
        // below, each as the kind of file its row needs.
        const QString target = file.startsWith(u'/') ? file : m_dir.filePath(file);
        if (file == u"program.txt")
            writeFile(target, QByteArray("\x7f"
                                         "ELF\x02\x01\x01\0\0\0",
                                         10));
        else if (file == u"latin1.txt")
            writeFile(target, "caf\xE9");
        else if (file.startsWith(u"pipe") && !QFileInfo::exists(target))
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else if (file == u"folder.crypt")
            QDir(m_dir.path()).mkpath(file);
        else if (file.startsWith(u"huge")) {
            // resize() sets the length without writing any data. 2 << 30 is 2,147,483,648 bytes,
            // which the message gives as 2.1 GB in decimal units.
            QFile huge(target);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64{2} << 30));
        }
        AppFixture fixture;
        Answers answers({kOk});
        QVERIFY(fixture.app().openDocumentFile(target) == nullptr);
        QCOMPARE(answers.messages().size(), 1);
        // The full path and the reason must both start the message as expected. A wrong reason,
        // such as a parse error for a pipe, would fail here.
        QVERIFY2(
            answers.messages().at(0).startsWith(u"Cannot open "_s + target + u":\n"_s + reason),
            qPrintable(answers.messages().at(0)));
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"Ciphendo1"});
        // Removed at once and not left until the folder goes at the end of the run.
        if (file.startsWith(u"huge"))
            QFile::remove(target);
    }

    // Names on Linux are bytes: one that is not UTF-8 opens (it cannot be written back
    // through Qt, so Save asks for a new name).
    void aNameThatIsNotValidUtf8Opens() {
        // The byte \xE7 followed by an ordinary letter is not valid UTF-8, so the name is put
        // together from raw bytes and the file is written through the C library instead of QFile.
        const QByteArray native = QFile::encodeName(m_dir.path()) + "/le\xE7on.crypt";
        FILE* raw = std::fopen(native.constData(), "wb");
        QVERIFY(raw != nullptr);
        const QByteArray bytes = documentBytes(exercise());
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), raw);
        std::fclose(raw);
        // Deletes the file by its raw name on leaving the test, also when a check returns early.
        // It is declared before the fixture and so runs after the fixture is gone.
        struct Unlink {
            QByteArray path;
            ~Unlink() { ::unlink(path.constData()); }
        } unlink{native};

        AppFixture fixture({platform::pathFromNative(native)});
        QVERIFY(fixture.started());
        // The byte that can't be decoded appears as U+FFFD in the title. The file itself was still
        // found, as the cipher text below shows.
        QCOMPARE(titles(fixture.mainWindow()), QStringList{"le\uFFFDon.crypt"});
        QCOMPARE(boxText(fixture.view(), "editCipher"), QStringLiteral("WKLV LV D WHVW"));
        setBoxText(fixture.view(), "editPlain", QStringLiteral("answer"));
        // Save has to ask for a name here and not write to the path it opened. The dialog is
        // rejected, so nothing may be saved.
        Answers answers({[](QWidget* modal) {
            QVERIFY(qobject_cast<QFileDialog*>(modal) != nullptr);
            qobject_cast<QDialog*>(modal)->reject();
        }});
        trigger(fixture.mainWindow(), "actionFileSave");
        QCOMPARE(answers.asked(), 1);
        // Read back by the raw name. The buffer shrinks to the number of bytes actually read, so a
        // file that was cut short compares as different.
        QCOMPARE(bytes, [&] {
            QByteArray now(bytes.size(), '\0');
            FILE* f = std::fopen(native.constData(), "rb");
            now.resize(static_cast<qsizetype>(
                std::fread(now.data(), 1, static_cast<std::size_t>(now.size()), f)));
            std::fclose(f);
            return now;
        }());
    }

    // Import Text fills the box that has the focus: the cipher text box, or else the plain.
    void importTextFillsTheFocusedBox() {
        // Starts with the three bytes of a UTF-8 byte order mark. Import keeps it as U+FEFF in the
        // box instead of dropping it.
        writeFile(path("intercepted.txt"), "\xEF\xBB\xBFWKLV LV D WHVW\n");
        AppFixture fixture;
        gui::WorkbenchView* view = fixture.view();
        fixture.mainWindow()->show();
        child(view, "editCipher")->setFocus();
        {
            Answers answers({chooseFile(path("intercepted.txt"))});
            trigger(fixture.mainWindow(), "actionFileImportText");
        }
        QCOMPARE(boxText(view, "editCipher"), QStringLiteral("\uFEFFWKLV LV D WHVW\n"));
        QVERIFY(fixture.mainWindow()->activeWorkbenchWindow()->isModified());
        // The key box takes no imported text, so with the focus there the text goes to the
        // plain-text box.
        child(view, "editKey")->setFocus();
        {
            Answers answers({chooseFile(path("intercepted.txt"))});
            trigger(fixture.mainWindow(), "actionFileImportText");
        }
        QCOMPARE(boxText(view, "editPlain"), QStringLiteral("\uFEFFWKLV LV D WHVW\n"));
        // The length of 8 takes in the two NUL bytes at the end, which make this something other
        // than a text.
        writeFile(path("image.txt"), QByteArray("GIF89a\0\0", 8));
        Answers answers({chooseFile(path("image.txt")), kOk});
        trigger(fixture.mainWindow(), "actionFileImportText");
        QCOMPARE(answers.messages().size(), 1);
        QVERIFY(answers.messages().at(0).startsWith(u"Cannot import "_s + path("image.txt")));
        // The refused import must leave the box with what it held before.
        QCOMPARE(boxText(view, "editPlain"), QStringLiteral("\uFEFFWKLV LV D WHVW\n"));
    }

    // Export writes the cipher text, or the analysis when its box has the focus, as UTF-8.
    void exportWritesTheCipherTextOrTheAnalysis() {
        AppFixture fixture;
        gui::WorkbenchView* view = fixture.view();
        fixture.mainWindow()->show();
        setBoxText(view, "editPlain", QStringLiteral("Caf\u00e9 au lait"));
        click(view, "radioCaesar");
        setBoxText(view, "editKey", QStringLiteral("3"));
        // With this box checked the result keeps the capital C, the spaces and the é. The expected
        // file below depends on it.
        click(view, "checkPreserve");
        click(view, "btnEncrypt");
        click(view, "radioFrequency");
        click(view, "btnAnalyze");
        {
            Answers answers({chooseFile(path("cipher.txt"))});
            trigger(fixture.mainWindow(), "actionFileExport");
        }
        // Shifted by 3, C becomes F, a becomes d and f becomes i, while é passes through as its
        // two UTF-8 bytes. Comparing the exact bytes also rules out a byte order mark and an added
        // line end.
        QCOMPARE(fileBytes(path("cipher.txt")), QByteArray("Fdi\xC3\xA9 dx odlw"));
        child(view, "editAnalysis")->setFocus();
        {
            Answers answers({chooseFile(path("report.txt"))});
            trigger(fixture.mainWindow(), "actionFileExport");
        }
        QCOMPARE(QString::fromUtf8(fileBytes(path("report.txt"))), boxText(view, "editAnalysis"));

        // A lone surrogate cannot go into UTF-8: refused before a name is asked for.
        child(view, "editCipher")->setFocus();
        // Set through the form, since the unpaired surrogate has to reach the box unaltered.
        view->form().setText(workbench::WorkbenchControl::Cipher, u"ab\xD800");
        Answers answers({kOk});
        trigger(fixture.mainWindow(), "actionFileExport");
        // One dialog in all: the message. A file dialog before or after it would raise the count.
        QCOMPARE(answers.asked(), 1);
        QVERIFY(answers.messages().at(0).contains(QStringLiteral("UTF-8 text file cannot carry")));
    }

    // The File menu lists the last four documents, newest first; one that has gone drops out
    // with a message.
    void recentFilesInTheFileMenu() {
        AppFixture fixture;
        QStringList opened;
        // Five documents go into a list of four. opened is built newest first, r5 down to r1, and
        // loses its last entry, r1, to match.
        for (const char* name : {"r1.crypt", "r2.crypt", "r3.crypt", "r4.crypt", "r5.crypt"}) {
            writeFile(path(name), {});
            fixture.app().openDocumentFile(path(name));
            opened.prepend(path(name));
        }
        opened.removeLast();
        QCOMPARE(fixture.app().recentFiles().files(), opened);
        // The list lives in the profile, so the next start finds it.
        QCOMPARE(gui::RecentFileList().files(), opened);

        auto* menu = child<QMenu>(fixture.mainWindow(), "menuFile");
        // Emitted by hand so that the menu brings its entries up to date without being shown.
        emit menu->aboutToShow();
        QStringList items;
        // Entries that are hidden are skipped, so unused places in the menu don't count. The &
        // before the number makes it the entry's keyboard shortcut in the menu.
        for (QAction* action : menu->actions())
            if (action->objectName().startsWith(u"actionFileRecent") && action->isVisible())
                items.append(action->text());
        QCOMPARE(items, QStringList({"&1 " + opened[0], "&2 " + opened[1], "&3 " + opened[2],
                                     "&4 " + opened[3]}));

        // Closes r5, so that choosing the first entry has to open it anew. Since r5 was already on
        // top, the order stays the same and the second entry is still r4.
        child<QAction>(fixture.mainWindow(), "actionFileClose")->trigger();
        child<QAction>(fixture.mainWindow(), "actionFileRecent1")->trigger();
        QCOMPARE(fixture.mainWindow()->activeDocument()->pathName(), opened[0]);

        QFile::remove(opened[1]);
        Answers answers({kOk});
        child<QAction>(fixture.mainWindow(), "actionFileRecent2")->trigger();
        QCOMPARE(answers.messages().size(), 1);
        QVERIFY(answers.messages().at(0).contains(QStringLiteral("no longer there")));
        QVERIFY(!fixture.app().recentFiles().files().contains(opened[1]));
        // A newly made list reads the profile, which shows that the missing file was dropped there
        // as well and not only in the running program.
        QCOMPARE(gui::RecentFileList().files().size(), 3);
    }

    // Two windows on one document are two workbenches; a new one starts from the document.
    void newWindowStartsFromTheDocument() {
        writeFile(path("shared.crypt"), documentBytes(exercise()));
        AppFixture fixture({path("shared.crypt")});
        gui::WorkbenchView* first = fixture.view();
        // Typed into the first window only. It marks that window, and the key must not turn up in
        // the second one.
        setBoxText(first, "editKey", QStringLiteral("3"));
        child<QAction>(fixture.mainWindow(), "actionWindowNew")->trigger();
        gui::WorkbenchView* second = fixture.view();
        QVERIFY(second != first);
        // Once a document has two windows, a number after the colon tells them apart, and each has
        // its own mark.
        QCOMPARE(titles(fixture.mainWindow()), QStringList({"shared.crypt:1*", "shared.crypt:2"}));
        QCOMPARE(boxText(second, "editCipher"), QStringLiteral("WKLV LV D WHVW"));
        QVERIFY(boxText(second, "editKey").isEmpty());
        QVERIFY(child<QRadioButton>(second, "radioCaesar")->isChecked());

        // With no key the text comes out unshifted, so the plain text equals the cipher text. The
        // first window's 3 has no effect here.
        click(second, "btnDecrypt");
        QCOMPARE(boxText(second, "editPlain"), QStringLiteral("WKLV LV D WHVW"));
        setBoxText(second, "editKey", QStringLiteral("3"));
        // With 3 typed here too, both windows reach THIS IS A TEST, each from its own boxes.
        click(second, "btnDecrypt");
        click(first, "btnDecrypt");
        QCOMPARE(boxText(first, "editPlain"), QStringLiteral("THIS IS A TEST"));
        QCOMPARE(boxText(second, "editPlain"), QStringLiteral("THIS IS A TEST"));

        // Closing one window leaves the other with its text and the plain title.
        Answers answers({press(QMessageBox::Discard)});
        fixture.mainWindow()->activeWorkbenchWindow()->close();
        // With one window left the number goes, but the * stays, because the first window's
        // changes were never saved.
        QTRY_COMPARE(titles(fixture.mainWindow()), QStringList{"shared.crypt*"});
        QCOMPARE(boxText(first, "editPlain"), QStringLiteral("THIS IS A TEST"));
    }

    // Help > Examples: the shipped exercises, each opened as an untitled copy.
    void examplesOpenAsUntitledCopies() {
        const QStringList files = gui::CiphendoApplication::exampleFiles();
        QCOMPARE(files.size(), 3);
        AppFixture fixture;
        auto* menu = child<QMenu>(fixture.mainWindow(), "menuHelpExamples");
        QStringList names;
        for (QAction* action : menu->actions())
            names.append(action->text());
        // The names and their order are what the menu shows. The first entry is the one triggered
        // below, and Getting Started mentions it by this name.
        QCOMPARE(names, QStringList(
                            {"Caesar shift (Dickens)", "Substitution (Austen)", "Vigenere (Poe)"}));
        menu->actions().constFirst()->trigger();
        QCOMPARE(titles(fixture.mainWindow()),
                 QStringList({"Ciphendo1", "Caesar shift (Dickens)"}));
        QVERIFY(child<QRadioButton>(fixture.view(), "radioCaesar")->isChecked());
        QVERIFY(child<QRadioButton>(fixture.view(), "radioFrequency")->isChecked());
        // Moved back by 7, PADH ZAOL reads ITWA STHE: P becomes I, A becomes T, D becomes W.
        QVERIFY(boxText(fixture.view(), "editCipher").startsWith(QStringLiteral("PADH ZAOL")));
        // The title looks like a name, but the document has no path, so Save has to ask for one
        // and can't write over the shipped example.
        QVERIFY(fixture.mainWindow()->activeDocument()->pathName().isEmpty());
    }

    void gettingStartedOnF1() {
        AppFixture fixture;
        fixture.mainWindow()->show();
        // A shortcut works only in the active window, so the key is sent after the window system
        // has made it active.
        QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));
        QTest::keyClick(fixture.mainWindow(), Qt::Key_F1);
        QDialog* page = nullptr;
        // The page has no parent, so a search below the main window would not find it. It is
        // looked up by name among all top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == u"gettingStartedDlg")
                page = qobject_cast<QDialog*>(window);
        QVERIFY(page != nullptr);
        QTRY_VERIFY(page->isVisible());
        QVERIFY(!page->isModal());
        // A window of its own: not transient over the workbench, so it minimises alone.
        QVERIFY(page->parentWidget() == nullptr);
        QVERIFY(page->windowHandle()->transientParent() == nullptr);
        QCOMPARE(page->windowTitle(), QStringLiteral("Getting Started"));
        // The text must name the menu path exactly as the menu shows it. Renaming the example
        // means changing this page too.
        QVERIFY(child<QTextBrowser>(page, "browserGettingStarted")
                    ->toPlainText()
                    .contains(QStringLiteral("Help > Examples > Caesar shift (Dickens)")));
    }

    // Dropped documents open as documents, dropped texts as texts.
    void droppedFilesOpen() {
        writeFile(path("dropped.crypt"), documentBytes(exercise()));
        writeFile(path("dropped.txt"), "plain words");
        AppFixture fixture;
        QMimeData mime;
        mime.setUrls(
            {QUrl::fromLocalFile(path("dropped.crypt")), QUrl::fromLocalFile(path("dropped.txt"))});
        // Sent directly to the main window in the order a real drag has: enter first, which must
        // be accepted, and then the drop. Both events point at the same mime data, which has to
        // live through them.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(fixture.mainWindow(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.mainWindow(), &drop);
        // The document opens under its file name. The text is untitled and takes the next number
        // after the fixture's Ciphendo1.
        QCOMPARE(titles(fixture.mainWindow()),
                 QStringList({"Ciphendo1", "dropped.crypt", "Ciphendo2"}));
        QCOMPARE(boxText(fixture.view(), "editPlain"), QStringLiteral("plain words"));

        // Dragged over a text box, a file is still the main window's to open, even when
        // the file manager adds its path as text, which the box would otherwise insert.
        struct Recorder : QObject {
            int enters = 0;
            // Only counts. Returning false lets the event go on to the main window, which still
            // has to accept it.
            bool eventFilter(QObject*, QEvent* event) override {
                enters += event->type() == QEvent::DragEnter ? 1 : 0;
                return false;
            }
        } frameSees;
        fixture.mainWindow()->installEventFilter(&frameSees);
        // In a scrolling text box the drag events arrive at the viewport, not at the box around
        // it.
        QWidget* box = child<QPlainTextEdit>(fixture.view(), "editPlain")->viewport();
        mime.setText(path("dropped.crypt"));
        QDragEnterEvent overBox(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(box, &overBox);
        QVERIFY(overBox.isAccepted());
        // The event was sent to the box, so a count of 1 means that it was passed on to the main
        // window.
        QCOMPARE(frameSees.enters, 1);
        // Plain text dragged over the box stays the box's.
        QMimeData text;
        text.setText(QStringLiteral("words"));
        QDragEnterEvent textOverBox(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton,
                                    Qt::NoModifier);
        QApplication::sendEvent(box, &textOverBox);
        QVERIFY(textOverBox.isAccepted());
        // Still 1: the box accepted this drag itself and the main window never saw it.
        QCOMPARE(frameSees.enters, 1);
        fixture.mainWindow()->removeEventFilter(&frameSees);
    }

    void aboutBox() {
        AppFixture fixture;
        QString title;
        QStringList texts;
        // Runs while trigger() below is showing the box, so the strings are filled by the time
        // they are compared. Labels without text, such as one that shows just a picture, are left
        // out.
        onNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts.append(label->text());
            QVERIFY(!child<QLabel>(modal, "staticIcon")->pixmap().isNull());
            click(modal, "btnOk");
        });
        child<QAction>(fixture.mainWindow(), "actionAppAbout")->trigger();
        QCOMPARE(title, QStringLiteral("About Ciphendo"));
        // The box shows the short version, while the application itself carries the four-part one.
        // The two are checked apart, so a new release has to change both.
        QVERIFY(texts.contains(QStringLiteral("Ciphendo, Version 1.0")));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
    }
};

// Supplies main() and the QApplication that the windows need. The include after it brings in the
// meta-object code of the test class, which is required because a class with Q_OBJECT is defined
// in a .cpp file.
QTEST_MAIN(DocumentTest)
#include "document_test.moc"
