// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile texts in every box of the "Modular Arithmetic Helper", then every button: the
// dialog survives, the live results say in their own box what is wrong, every button either
// answers (a message or its output box) or is cancelled, and no other box changes.
#include "gui_test_support.h"

#include "core/modarith/live_sections.h"
#include "gui/modarith/modular_arithmetic_dialog.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

struct Hostile {
    const char* name;
    QString text;
};

QList<Hostile> hostileTexts() {
    QString megabyte;
    while (megabyte.size() < (1 << 20))
        megabyte += QStringLiteral("Attack at dawn 1234567890 ");
    megabyte.truncate(1 << 20);
    QString digits(100000, u'0');
    for (qsizetype i = 0; i < digits.size(); ++i)
        digits[i] = QChar(char16_t(u'1' + (i * 7 + 3) % 9));
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c) + QStringLiteral("7");
    return {
        {"empty", QString()},
        {"one megabyte", megabyte},
        {"control characters", controls},
        {"lone surrogates", QChar(0xD800) + QStringLiteral("12") + QChar(0xDC00)},
        {"right to left", QString::fromUtf8("\u202E123\u202C \u0661\u0662\u0663 שלום")},
        {"leading blank", QStringLiteral(" 17")},
        {"plus sign", QStringLiteral("+17")},
        {"minus sign", QStringLiteral("-17")},
        {"lone sign", QStringLiteral("-")},
        {"exponent", QStringLiteral("1e5")},
        {"zero", QStringLiteral("0")},
        {"100000 digits", digits},
        {"negative 100000 digits", u'-' + digits},
    };
}

// Boxes the user fills in, then the read-only ones the program fills.
const char* const kInputs[] = {"editModulus", "editBits",      "editAddA",      "editAddB",
                               "editMulA",    "editMulB",      "editInvA",      "editPowA",
                               "editPowB",    "editGenerator", "editLogTarget", "editText",
                               "editNumber"};
const char* const kLiveResults[] = {"editAddResult", "editMulResult", "editInvResult",
                                    "editPowResult"};

struct Button {
    const char* name;
    QStringList writes; // the boxes it may change
};

const QList<Button>& buttons() {
    static const QList<Button> list{
        {"buttonIsPrime", {}},
        // A new modulus: every live result follows it.
        {"buttonMakeBigPrime",
         {"editModulus", "editAddResult", "editMulResult", "editInvResult", "editPowResult"}},
        {"buttonIsGenerator", {}},
        {"buttonFindExponent", {"editLogResult"}},
        {"buttonTextToNumber", {"editNumber"}},
        {"buttonNumberToText", {"editText"}},
    };
    return list;
}

// Answers message boxes with OK and closes every other dialog with Escape, as a user would.
class Answerer {
public:
    Answerer()
        : m_catcher([this](QWidget* modal) {
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  m_texts << box->text();
                  box->button(QMessageBox::Ok)->click();
                  return;
              }
              m_texts << u'<' + modal->objectName() + u'>';
              QTest::keyClick(modal, Qt::Key_Escape);
          }) {}
    const QStringList& texts() const { return m_texts; }

private:
    QStringList m_texts;
    ModalCatcher m_catcher;
};

} // namespace

class ModArithHostileSweepTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gui::ModularArithmeticDialog> m_dialog;

    QString text(const char* box) { return gui::widgetText(child<QWidget>(m_dialog.get(), box)); }
    void setText(const char* box, const QString& value) {
        gui::setWidgetText(child<QWidget>(m_dialog.get(), box), value);
    }
    QMap<QString, QString> snapshot() {
        QMap<QString, QString> boxes;
        for (QLineEdit* edit : m_dialog->findChildren<QLineEdit*>())
            boxes[edit->objectName()] = edit->text();
        boxes["editText"] = text("editText");
        return boxes;
    }
    // Live results computed off the UI thread; some of the largest may still be running
    // after the wait, which is fine as long as the dialog keeps answering.
    bool settle(int ms = 1000) {
        QElapsedTimer clock;
        clock.start();
        while (m_dialog->liveWorkPending() && clock.elapsed() < ms)
            QTest::qWait(5);
        return !m_dialog->liveWorkPending();
    }
    void baseline() {
        setText("editModulus", "101");
        setText("editBits", "16");
        for (const char* box : {"editAddA", "editMulA", "editInvA", "editPowA"})
            setText(box, "5");
        for (const char* box : {"editAddB", "editMulB", "editPowB"})
            setText(box, "7");
        setText("editGenerator", "2");
        setText("editLogTarget", "3");
        setText("editText", "HELLO");
        setText("editNumber", "1234");
    }

    // Each live result is what the core gives for the boxes as they read now.
    void checkLiveResults(const QString& what) {
        using modarith::LiveOp;
        const struct {
            LiveOp op;
            const char *a, *b, *result;
        } sections[] = {{LiveOp::Sum, "editAddA", "editAddB", "editAddResult"},
                        {LiveOp::Product, "editMulA", "editMulB", "editMulResult"},
                        {LiveOp::Inverse, "editInvA", nullptr, "editInvResult"},
                        {LiveOp::Power, "editPowA", "editPowB", "editPowResult"}};
        const std::u16string n = text("editModulus").toStdU16String();
        for (const auto& s : sections) {
            const auto want = modarith::liveResult(
                s.op, text(s.a).toStdU16String(),
                s.b != nullptr ? text(s.b).toStdU16String() : std::u16string(), n);
            QVERIFY(want.has_value());
            const std::u16string& shown = want->refused() ? want->message() : want->text();
            QVERIFY2(text(s.result).toStdU16String() == shown,
                     qPrintable(what + ": " + s.result + " shows " + text(s.result).left(40)));
        }
    }

private slots:
    void init() {
        m_dialog = std::make_unique<gui::ModularArithmeticDialog>();
        m_dialog->show();
    }
    void cleanup() { m_dialog.reset(); }

    void everyBoxThenEveryButton_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("hostile");
        for (const Hostile& h : hostileTexts())
            for (const char* box : kInputs)
                QTest::addRow("%s in %s", h.name, box) << QString::fromLatin1(box) << h.text;
    }

    void everyBoxThenEveryButton() {
        QFETCH(QString, box);
        QFETCH(QString, hostile);
        for (const Button& button : buttons()) {
            const QString what = box + " then " + button.name;
            baseline();
            {
                // Typing never shows a message: the live sections answer in their boxes.
                Answerer none;
                settle();
                setText(qPrintable(box), hostile);
                // A new modulus recomputes every live section, like a new operand its own.
                if (settle())
                    checkLiveResults(what);
                if (QTest::currentTestFailed())
                    return;
                QVERIFY2(none.texts().isEmpty(), qPrintable(what + ": " + none.texts().join('|')));
            }
            // A live result still being computed may land at any moment, also during the
            // press: only then are the live result boxes left out of the comparison.
            const bool livePending = !settle(20000);
            const auto before = snapshot();
            Answerer modals; // messages answered with OK, progress dialogs cancelled
            QElapsedTimer pressed;
            pressed.start();
            click(m_dialog.get(), button.name);
            settle();
            if (pressed.elapsed() > 2000)
                qInfo("%s: %lld ms", qPrintable(what), static_cast<long long>(pressed.elapsed()));
            const auto after = snapshot();
            bool wrote = false;
            for (auto it = before.begin(); it != before.end(); ++it) {
                if (after[it.key()] == it.value())
                    continue;
                if (livePending && std::any_of(std::begin(kLiveResults), std::end(kLiveResults),
                                               [&](const char* r) { return it.key() == r; }))
                    continue;
                QVERIFY2(button.writes.contains(it.key()),
                         qPrintable(what + " changed " + it.key()));
                wrote = true;
            }
            // An answer is a message or a result; a cancelled job leaves everything.
            const bool cancelled = modals.texts().contains(QStringLiteral("<jobProgressDialog>"));
            QVERIFY2(wrote || !modals.texts().isEmpty(), qPrintable(what + ": no answer"));
            if (cancelled)
                QVERIFY2(!wrote || button.writes.contains("editModulus"), qPrintable(what));
            QVERIFY2(m_dialog->isVisible(), qPrintable(what + ": the dialog closed"));
        }
    }
};

QTEST_MAIN(ModArithHostileSweepTest)
#include "mod_arith_hostile_sweep_test.moc"
