// SPDX-License-Identifier: GPL-3.0-or-later
// Documents and their windows: the command line, Save and Open, New Window, closing without
// questions, dropped files, the recent-file list and the About box.
#include "gui_test_support.h"

#include "gui/app/ciphendo_doc.h"

#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList titles(gui::CMainFrame* frame) {
    QStringList titles;
    for (QMdiSubWindow* window : frame->mdiArea()->subWindowList())
        titles.append(window->windowTitle());
    return titles;
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        unlockAllCiphers();
    }

    void commandLineOpensTheNamedFile() {
        writeFile(path("lesson.crypt"), "anything at all");
        AppFixture fixture({path("lesson.crypt")});
        QVERIFY(fixture.started());
        QCOMPARE(titles(fixture.frame()), QStringList{"lesson.crypt"});
        QVERIFY(boxText(fixture.view(), "editPlain").isEmpty());
        QVERIFY(child<QRadioButton>(fixture.view(), "radioNone")->isChecked());
    }

    // A missing file says so; the program ends only when no window could be opened.
    void commandLineWithAMissingFile() {
        {
            ModalCatcher messages;
            AppFixture fixture({path("missing.crypt")});
            QVERIFY(!fixture.started());
            QCOMPARE(messages.texts().size(), 1);
            QVERIFY(messages.texts().at(0).contains(QStringLiteral("missing.crypt")));
        }
        writeFile(path("a.txt"), "");
        writeFile(path("b.txt"), "");
        ModalCatcher messages;
        AppFixture fixture({path("a.txt"), path("missing.crypt"), path("b.txt")});
        QVERIFY(fixture.started());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).contains(QStringLiteral("missing.crypt")));
        QCOMPARE(titles(fixture.frame()), (QStringList{"a.txt", "b.txt"}));
    }

    // The first Save asks for a name; the file is empty, and stays empty on the next Save,
    // which asks nothing.
    void saveWritesZeroBytes() {
        AppFixture fixture;
        setBoxText(fixture.view(), "editPlain", "text that is never saved");
        const QString target = path("saved.crypt");
        QString filter;
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            filter = dialog->nameFilters().join(u';');
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        child<QAction>(fixture.frame(), "actionFileSave")->trigger();
        QCOMPARE(filter, QStringLiteral("Ciphendo Files (*.crypt)"));
        QVERIFY(QFile::exists(target));
        QCOMPARE(QFile(target).size(), 0);
        QCOMPARE(titles(fixture.frame()), QStringList{"saved.crypt"});

        writeFile(target, "something else");
        ModalCatcher nothingAsked;
        child<QAction>(fixture.frame(), "actionFileSave")->trigger();
        QCOMPARE(QFile(target).size(), 0);
        QVERIFY(nothingAsked.texts().isEmpty());
        QCOMPARE(boxText(fixture.view(), "editPlain"), QStringLiteral("text that is never saved"));
        QCOMPARE(fixture.app().recentFiles().files().value(0), target);
    }

    void cancelledSaveWritesNothing() {
        AppFixture fixture;
        onNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        child<QAction>(fixture.frame(), "actionFileSave")->trigger();
        QCOMPARE(titles(fixture.frame()), QStringList{"Ciphendo1"});
    }

    void openGivesAnEmptyWorkbenchAndReusesAnOpenDocument() {
        writeFile(path("exercise.crypt"), "ignored");
        AppFixture fixture;
        setBoxText(fixture.view(), "editPlain", "first window");
        gui::CCiphendoDoc* opened = fixture.app().openDocumentFile(path("exercise.crypt"));
        QVERIFY(opened != nullptr);
        QCOMPARE(titles(fixture.frame()), QStringList({"Ciphendo1", "exercise.crypt"}));
        QVERIFY(boxText(fixture.view(), "editPlain").isEmpty());
        // Opening it again brings the same window forward.
        fixture.app().OnFileNew();
        QCOMPARE(fixture.app().openDocumentFile(path("exercise.crypt")), opened);
        QCOMPARE(fixture.frame()->activeDocument(), opened);
        QCOMPARE(fixture.frame()->mdiArea()->subWindowList().size(), 3);
    }

    void recentFilesKeepTheLastFour() {
        AppFixture fixture;
        QStringList opened;
        for (const char* name : {"r1.crypt", "r2.crypt", "r3.crypt", "r4.crypt", "r5.crypt"}) {
            writeFile(path(name), {});
            fixture.app().openDocumentFile(path(name));
            opened.prepend(path(name));
        }
        opened.removeLast();
        QCOMPARE(fixture.app().recentFiles().files(), opened);
        // The list lives in the profile, so the next start finds it.
        QCOMPARE(gui::RecentFileList().files(), opened);
    }

    // Two windows on one document are two independent workbenches.
    void newWindowKeepsItsOwnTexts() {
        AppFixture fixture;
        gui::CCiphendoView* first = fixture.view();
        click(first, "radioCaesar");
        setBoxText(first, "editKey", "1");
        setBoxText(first, "editPlain", "abc");
        child<QAction>(fixture.frame(), "actionWindowNew")->trigger();
        gui::CCiphendoView* second = fixture.view();
        QVERIFY(second != first);
        QCOMPARE(fixture.frame()->activeDocument(), fixture.app().documents().value(0));
        QCOMPARE(titles(fixture.frame()), QStringList({"Ciphendo1:1", "Ciphendo1:2"}));
        QVERIFY(child<QRadioButton>(second, "radioNone")->isChecked());
        QVERIFY(boxText(second, "editPlain").isEmpty());

        setBoxText(second, "editPlain", "xyz");
        click(second, "radioCaesar");
        setBoxText(second, "editKey", "2");
        click(second, "btnEncrypt");
        click(first, "btnEncrypt");
        QCOMPARE(boxText(first, "editCipher"), QStringLiteral("BCD"));
        QCOMPARE(boxText(second, "editCipher"), QStringLiteral("ZAB"));

        // Closing one window leaves the other with its text and the plain title.
        ModalCatcher nothingAsked;
        fixture.frame()->activeChildFrame()->close();
        QTRY_COMPARE(titles(fixture.frame()), QStringList{"Ciphendo1"});
        QCOMPARE(boxText(first, "editPlain"), QStringLiteral("abc"));
        QVERIFY(nothingAsked.texts().isEmpty());
    }

    // Close shuts every window of the document and asks nothing.
    void closeAsksNothing() {
        AppFixture fixture;
        setBoxText(fixture.view(), "editPlain", "unsaved work");
        child<QAction>(fixture.frame(), "actionWindowNew")->trigger();
        ModalCatcher nothingAsked;
        child<QAction>(fixture.frame(), "actionFileClose")->trigger();
        QTRY_VERIFY(fixture.frame()->mdiArea()->subWindowList().isEmpty());
        QTRY_VERIFY(fixture.app().documents().isEmpty());
        QVERIFY(nothingAsked.texts().isEmpty());
        // The next new document goes on counting.
        fixture.app().OnFileNew();
        QCOMPARE(titles(fixture.frame()), QStringList{"Ciphendo2"});
    }

    void droppedFilesOpen() {
        writeFile(path("dropped.crypt"), {});
        AppFixture fixture;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path("dropped.crypt"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(fixture.frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.frame(), &drop);
        QCOMPARE(titles(fixture.frame()), QStringList({"Ciphendo1", "dropped.crypt"}));

        // Dragged over a text box, a file is still the main window's to open, even when
        // the file manager adds its path as text, which the box would otherwise insert.
        struct Recorder : QObject {
            int enters = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                enters += event->type() == QEvent::DragEnter ? 1 : 0;
                return false;
            }
        } frameSees;
        fixture.frame()->installEventFilter(&frameSees);
        QWidget* box = child<QPlainTextEdit>(fixture.view(), "editPlain")->viewport();
        mime.setText(path("dropped.crypt"));
        QDragEnterEvent overBox(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(box, &overBox);
        QVERIFY(overBox.isAccepted());
        QCOMPARE(frameSees.enters, 1);
        // Plain text dragged over the box stays the box's.
        QMimeData text;
        text.setText(QStringLiteral("words"));
        QDragEnterEvent textOverBox(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton,
                                    Qt::NoModifier);
        QApplication::sendEvent(box, &textOverBox);
        QVERIFY(textOverBox.isAccepted());
        QCOMPARE(frameSees.enters, 1);
        fixture.frame()->removeEventFilter(&frameSees);
    }

    void aboutBox() {
        AppFixture fixture;
        QString title;
        QStringList texts;
        onNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts.append(label->text());
            QVERIFY(!child<QLabel>(modal, "staticIcon")->pixmap().isNull());
            click(modal, "btnOk");
        });
        child<QAction>(fixture.frame(), "actionAppAbout")->trigger();
        QCOMPARE(title, QStringLiteral("About Ciphendo"));
        QVERIFY(texts.contains(QStringLiteral("Ciphendo, Version 1.0")));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
