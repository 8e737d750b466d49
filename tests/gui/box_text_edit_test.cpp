// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-line box shows very long lines in display blocks; its text must stay exactly the
// text that was set or typed, whatever the user does around the display breaks.
#include "gui/common/box_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using ciphendo::gui::BoxTextEdit;

namespace {

QString lettersOnly(qsizetype letters) {
    QString text;
    for (qsizetype i = 0; i < letters; ++i) {
        text.append(QChar(u'A' + static_cast<char16_t>(i % 26)));
        if (text.size() % 5 == 4)
            text.append(u' ');
    }
    return text;
}

// The box exposes the selection it would copy or drag only through this hook.
class ProbeBox : public BoxTextEdit {
public:
    QString copied() const {
        std::unique_ptr<QMimeData> mime(createMimeDataFromSelection());
        return mime->text();
    }
};

} // namespace

class BoxTextEditTest : public QObject {
    Q_OBJECT

private slots:
    void textComesBackExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString grouped = lettersOnly(60000);
        const QString solid(40000, u'x');
        // The nominal cut falls between the two halves of the key emoji.
        const QString surrogate = QString(BoxTextEdit::kDisplayBlock - 1, u'a') +
                                  QString::fromUtf16(u"\U0001F511") + QString(30000, u'b');
        QTest::newRow("short text is shown as it is") << "two\nlines"
                                                      << "two\nlines";
        QTest::newRow("long letters-only line") << grouped << grouped;
        QTest::newRow("long line without blanks") << solid << solid;
        QTest::newRow("surrogate pair at the cut") << surrogate << surrogate;
        QTest::newRow("long line among short ones") << "first\n" + grouped + "\n\nlast\n"
                                                    << "first\n" + grouped + "\n\nlast\n";
        QTest::newRow("CR LF and lone CR read as LF") << "a\r\nb\rc" + solid << "a\nb\nc" + solid;
    }

    void textComesBackExactly() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        BoxTextEdit box;
        box.setBoxText(text);
        QCOMPARE(box.boxText(), expected);
        if (text.size() > BoxTextEdit::kLongParagraph)
            QVERIFY(!box.displayBreaks().empty());
        // Every display block stays small enough to lay out quickly.
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
            QVERIFY(block.length() <= BoxTextEdit::kDisplayBlock + 2);
    }

    // Typing before and after a display break, deleting one, and copying across one.
    void editsAroundDisplayBreaks() {
        const QString text = lettersOnly(30000);
        ProbeBox box;
        box.setBoxText(text);
        QVERIFY(box.displayBreaks().size() >= 2);
        const int firstBreak = box.displayBreaks().front();
        QTextCursor cursor(box.document());

        // Deleting the break joins two display blocks and changes no text.
        cursor.setPosition(firstBreak);
        cursor.deleteChar();
        QCOMPARE(box.boxText(), text);

        // A line break the user types is a real one, before or after the remaining breaks.
        const int secondBreak = box.displayBreaks().front();
        cursor.setPosition(100);
        cursor.insertText(QStringLiteral("\n"));
        QString expected = text;
        expected.insert(100, u'\n');
        QCOMPARE(box.boxText(), expected);
        cursor.setPosition(secondBreak + 1 + 10); // behind the break, which moved by one
        cursor.insertText(QStringLiteral("\nZ"));
        expected.insert(secondBreak + 10, QStringLiteral("\nZ"));
        QCOMPARE(box.boxText(), expected);

        // A selection across a display break copies without it.
        const int breakNow = box.displayBreaks().front();
        cursor.setPosition(breakNow - 5);
        cursor.setPosition(breakNow + 6, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QCOMPARE(box.copied(), expected.mid(breakNow - 5 - 0, 10));
    }

    // A paste that makes a long paragraph goes into display blocks, like text set by the
    // program: the text is exactly the old text with the selection replaced, the caret stands
    // after the pasted text, and the window is marked changed. A short paste stays Qt's own.
    void pasteOfALongLine_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pasted");
        const QString longLine = lettersOnly(40000);
        QTest::newRow("into an empty box") << QString() << 0 << 0 << longLine;
        QTest::newRow("replacing a selection in a short text")
            << QStringLiteral("first line\nsecond line") << 3 << 14 << longLine;
        QTest::newRow("with CR LF line breaks")
            << QStringLiteral("ab") << 1 << 1 << QStringLiteral("x\r\ny") + longLine;
        QTest::newRow("short text into a long line")
            << lettersOnly(30000) << 20000 << 20000 << QStringLiteral("pasted");
        QTest::newRow("across a display break")
            << lettersOnly(30000) << 4000 << 9000 << QStringLiteral("x");
    }

    void pasteOfALongLine() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pasted);
        ProbeBox box;
        box.setBoxText(before);
        box.document()->setModified(false);
        // Select [from, to) of the text, wherever the display breaks put those positions.
        QTextCursor cursor(box.document());
        const auto position = [&box](int index) {
            int breaks = 0;
            for (int p : box.displayBreaks())
                breaks += p - breaks <= index ? 1 : 0;
            return index + breaks;
        };
        cursor.setPosition(position(from));
        cursor.setPosition(position(to), QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QApplication::clipboard()->setText(pasted);
        box.paste();

        QString normal = pasted;
        normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString expected = before;
        expected.replace(from, to - from, normal);
        QCOMPARE(box.boxText(), expected);
        QVERIFY(!box.displayBreaks().empty() || expected.size() <= BoxTextEdit::kLongParagraph);
        QVERIFY(box.document()->isModified());
        // The caret: the text before it is the text up to the end of the paste.
        const QString head = expected.left(from + normal.size());
        QCOMPARE(box.boxText().left(head.size()), head);
        QTextCursor caret = box.textCursor();
        caret.setPosition(0, QTextCursor::KeepAnchor);
        box.setTextCursor(caret);
        QCOMPARE(box.copied(), head);
    }

    void shortPasteCanBeUndone() {
        BoxTextEdit box;
        box.setBoxText(QStringLiteral("abc"));
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        box.moveCursor(QTextCursor::End);
        box.paste();
        QCOMPARE(box.boxText(), QStringLiteral("abcXY"));
        box.undo();
        QCOMPARE(box.boxText(), QStringLiteral("abc"));
    }

    // Replacing the whole text another way drops the old breaks.
    void plainSetTextForgetsBreaks() {
        BoxTextEdit box;
        box.setBoxText(lettersOnly(30000));
        box.setPlainText(QStringLiteral("new"));
        QVERIFY(box.displayBreaks().empty());
        QCOMPARE(box.boxText(), QStringLiteral("new"));
    }
};

QTEST_MAIN(BoxTextEditTest)
#include "box_text_edit_test.moc"
