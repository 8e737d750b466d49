// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile texts in every box of a workbench window, then every button in every mode: the
// window survives, a refusal is a message that changes no box, and each press writes its
// own output box only, with exactly what the core computes from the boxes as they read.
#include "gui_test_support.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/cipher_identification.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/analysis/vigenere_frequency.h"
#include "core/ciphers/cipher.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <optional>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// One hostile text with the name it carries in the data rows and failure output. The name is a
// bare pointer, so it has to point at a string literal or something else that outlives the list.
struct Hostile {
    const char* name;
    QString text;
};

// Puts an "a" after each code from 0x00 to 0x1F, so a box or cipher that stops at a control
// character loses letters that the comparison then misses. The first character is a NUL: the text
// must travel with its length, never as a C string.
QString everyControlCharacter() {
    QString s;
    for (char16_t c = 0; c < 0x20; ++c)
        s += QChar(c) + QStringLiteral("a");
    return s + QChar(0x7F) + QChar(0x85) + QChar(0x2028) + QChar(0x2029) + QStringLiteral("Z\r\n");
}

// Builds the texts anew on each call. Sizes are in UTF-16 units, so the megabyte text has 1048576
// of them.
QList<Hostile> hostileTexts() {
    QString megabyte;
    const QString line = QStringLiteral("Attack at dawn; the Zebra flees at 12:00!\n");
    while (megabyte.size() < (1 << 20))
        megabyte += line;
    // The 42-unit line does not divide 1048576: 24966 lines give 1048572, one more overshoots, and
    // the cut leaves a last line of just "Atta".
    megabyte.truncate(1 << 20);
    QString digits(100000, u'0');
    // The digits run 3, 0, 7, 4, 1, 8, 5, 2, 9, 6 and repeat, so each digit occurs equally often
    // and the number does not start with a zero.
    for (qsizetype i = 0; i < digits.size(); ++i)
        digits[i] = QChar(char16_t(u'0' + (i * 7 + 3) % 10));
    return {
        {"empty", QString()},
        {"one megabyte", megabyte},
        {"control characters", everyControlCharacter()},
        {"lone surrogates", QChar(0xD800) + QStringLiteral("ab") + QChar(0xDC00) +
                                QStringLiteral("Cd") + QChar(0xDBFF)},
        {"right to left", QString::fromUtf8("שלום \u202Eevil\u202C مرحبا abc \u200F")},
        {"byte order mark", QChar(0xFEFF) + QStringLiteral("Zebra")},
        {"signs and non-digits", QStringLiteral("-+12e3 0x1F \u0663\u0664 -0")},
        {"100000 digits", digits},
        {"negative 100000 digits", u'-' + digits},
    };
}

const char* const kCipherRadios[] = {"radioNone",     "radioCaesar",   "radioSubstitution",
                                     "radioVigenere", "radioColumnar", "radioAutokey"};
const char* const kAnalysisRadios[] = {"radioFrequency", "radioDigraphs", "radioAutocorrelation",
                                       "radioVigenereFrequency", "radioIdentify"};
// The boxes that snapshot() and expectOthersUnchanged() watch. A box missing here could change
// without failing the test.
const char* const kBoxes[] = {"editPlain", "editCipher", "editKey", "editAnalysis"};

// A radio without a case here counts as no cipher, and pressCipher() then expects the press to do
// nothing. A new entry in kCipherRadios that names a cipher therefore needs its case here too.
std::optional<ciphers::Cipher> cipherOf(const QString& radio) {
    if (radio == u"radioCaesar")
        return ciphers::Cipher::Caesar;
    if (radio == u"radioSubstitution")
        return ciphers::Cipher::Substitution;
    if (radio == u"radioVigenere")
        return ciphers::Cipher::Vigenere;
    if (radio == u"radioColumnar")
        return ciphers::Cipher::Columnar;
    if (radio == u"radioAutokey")
        return ciphers::Cipher::Autokey;
    return std::nullopt;
}

} // namespace

class HostileInputSweepTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }

    QString text(const char* box) { return gui::widgetText(child<QWidget>(view(), box)); }
    std::u16string u16(const char* box) { return text(box).toStdU16String(); }
    QMap<QString, QString> snapshot() {
        QMap<QString, QString> boxes;
        for (const char* box : kBoxes)
            boxes[box] = text(box);
        return boxes;
    }
    // Every box but `output` holds what it held before.
    void expectOthersUnchanged(const QMap<QString, QString>& before, const QString& output,
                               const QString& what) {
        // QFAIL leaves only this helper, at the first changed box; the caller runs on and has to
        // ask currentTestFailed(). An empty output name equals no box, so then all four are
        // compared.
        for (const char* box : kBoxes)
            if (output != box && text(box) != before[box])
                QFAIL(qPrintable(what + ": " + box + " changed"));
    }

    void pressCipher(const QString& radio, bool preserve, bool encrypt, const QString& what);
    void pressAnalysis(const QString& radio, const QString& what);

private slots:
    void initTestCase() {
        // Has to come before the fixture, because a window reads the lock flags when it opens.
        // With a cipher still locked, a press would bring up the code dialog instead of a result.
        unlockAllCiphers();
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->started());
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void everyButtonInEveryMode_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("hostile");
        // Nine texts in three boxes give 27 rows. The report box gets no hostile text, since it is
        // only written to here.
        for (const Hostile& h : hostileTexts())
            for (const char* box : {"editPlain", "editCipher", "editKey"})
                QTest::addRow("%s in %s", h.name, box) << QString::fromLatin1(box) << h.text;
    }

    void everyButtonInEveryMode() {
        QFETCH(QString, box);
        QFETCH(QString, hostile);
        QElapsedTimer clock;
        clock.start();
        for (const char* radio : kCipherRadios)
            for (bool preserve : {false, true})
                for (bool encrypt : {true, false}) {
                    // Each press starts from the same boxes: sane ones, and the hostile text.
                    gui::setWidgetText(child<QWidget>(view(), "editPlain"), "Hello, World");
                    gui::setWidgetText(child<QWidget>(view(), "editCipher"), "KHOOR ZRUOG");
                    gui::setWidgetText(child<QWidget>(view(), "editKey"),
                                       "QWERTYUIOPASDFGHJKLZXCVBNM");
                    gui::setWidgetText(child<QWidget>(view(), "editAnalysis"), "old report");
                    gui::setWidgetText(child<QWidget>(view(), qPrintable(box)), hostile);
                    pressCipher(radio, preserve, encrypt,
                                QStringLiteral("%1 %2 %3")
                                    .arg(radio, preserve ? "preserve" : "letters",
                                         encrypt ? "encrypt" : "decrypt"));
                    if (QTest::currentTestFailed())
                        return;
                }
        gui::setWidgetText(child<QWidget>(view(), qPrintable(box)), hostile);
        for (const char* radio : kAnalysisRadios) {
            pressAnalysis(radio, QString::fromLatin1(radio));
            if (QTest::currentTestFailed())
                return;
        }
        // Break with no cipher chosen ranks the text, may write that ranking into the analysis
        // box, and offers a cipher, which the catcher declines: no other box changes.
        {
            child<QRadioButton>(view(), "radioNone")->click();
            const auto before = snapshot();
            ModalCatcher declined;
            click(view(), "btnBreak");
            expectOthersUnchanged(before, QStringLiteral("editAnalysis"), "break with none");
            if (QTest::currentTestFailed())
                return;
        }
        // The manual board opens on the cipher text and writes into no box of the form.
        const auto before = snapshot();
        click(view(), "btnManualSubstitution");
        expectOthersUnchanged(before, QString(), "manual substitution");
        qInfo("%lld ms", static_cast<long long>(clock.elapsed()));
    }

    // Locked ciphers ask for the code: a hostile answer is "Incorrect code" and no output.
    // Last, since it locks the window's ciphers again.
    void hostileUnlockCodes() {
        gui::WorkbenchView* v = view();
        {
            ModalCatcher confirmations;
            v->resetAllLocks();
        }
        for (const Hostile& h : hostileTexts()) {
            gui::setWidgetText(child<QWidget>(v, "editPlain"), "Hello");
            gui::setWidgetText(child<QWidget>(v, "editCipher"), "before");
            child<QRadioButton>(v, "radioVigenere")->click();
            QStringList messages;
            // The code dialog gets the hostile text; the message box that follows is read.
            ModalCatcher answer([&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    messages << box->text();
                    box->button(QMessageBox::Ok)->click();
                    return;
                }
                child<QLineEdit>(modal, "editCode")->setText(h.text);
                click(modal, "buttonOk");
            });
            click(v, "btnEncrypt");
            QCOMPARE(messages, QStringList{QStringLiteral("Incorrect code")});
            QCOMPARE(gui::widgetText(child<QWidget>(v, "editCipher")), QStringLiteral("before"));
        }
    }
};

void HostileInputSweepTest::pressCipher(const QString& radio, bool preserve, bool encrypt,
                                        const QString& what) {
    child<QRadioButton>(view(), radio)->click();
    child<QCheckBox>(view(), "checkPreserve")->setChecked(preserve);
    const auto before = snapshot();
    const char* output = encrypt ? "editCipher" : "editPlain";
    const std::u16string input = u16(encrypt ? "editPlain" : "editCipher");
    const std::u16string key = u16("editKey");

    ModalCatcher messages;
    click(view(), encrypt ? "btnEncrypt" : "btnDecrypt");
    expectOthersUnchanged(before, QString::fromLatin1(output), what);

    const auto cipher = cipherOf(radio);
    if (!cipher) {
        QVERIFY2(messages.texts().isEmpty(), qPrintable(what));
        QVERIFY2(text(output) == before[output], qPrintable(what));
        return;
    }
    const ciphers::CipherInfo* info = ciphers::findCipher(*cipher);
    const TextResult want = (encrypt ? info->encrypt : info->decrypt)(input, key, preserve);
    if (want.refused()) {
        QVERIFY2(messages.texts() == QStringList{gui::toQString(want.message())}, qPrintable(what));
        // The autokey refusal of preserve mode may empty its output box instead.
        const bool emptied = *cipher == ciphers::Cipher::Autokey && text(output).isEmpty();
        QVERIFY2(text(output) == before[output] || emptied, qPrintable(what + ": output changed"));
        return;
    }
    // A warning (a substitution key that repeats letters) is shown beside the output.
    const QStringList warnings =
        want.warning().empty() ? QStringList{} : QStringList{gui::toQString(want.warning())};
    QVERIFY2(messages.texts() == warnings, qPrintable(what + ": " + messages.texts().join('|')));
    if (*cipher == ciphers::Cipher::Columnar && encrypt) {
        // Padding comes from the process's sequence: only the grid size is known here.
        QVERIFY2(text(output).size() == qsizetype(want.text().size()), qPrintable(what));
        return;
    }
    QVERIFY2(u16(output) == want.text(), qPrintable(what + ": box does not hold the result"));
}

void HostileInputSweepTest::pressAnalysis(const QString& radio, const QString& what) {
    child<QRadioButton>(view(), "radioNone")->click();
    child<QRadioButton>(view(), radio)->click();
    gui::setWidgetText(child<QWidget>(view(), "editAnalysis"), "old report");
    const auto before = snapshot();
    const std::u16string cipher = u16("editCipher");

    ModalCatcher modals; // the key length question is cancelled: -1
    click(view(), "btnAnalyze");
    expectOthersUnchanged(before, QStringLiteral("editAnalysis"), what);
    if (modals.texts().contains(QStringLiteral("<jobProgressDialog>"))) {
        // Cancelled in flight: the old report stays, unless the work had already finished.
        if (text("editAnalysis") == before["editAnalysis"])
            return;
    }
    std::u16string want;
    if (radio == u"radioFrequency")
        want = analysis::frequencyReport(cipher);
    else if (radio == u"radioDigraphs")
        want = analysis::digraphReport(cipher);
    else if (radio == u"radioAutocorrelation")
        want = *analysis::autocorrelationReport(cipher);
    else if (radio == u"radioIdentify") {
        const analysis::Identification identification =
            analysis::identifyCipher(language::letterIndices(cipher));
        if (identification.ranking.empty()) {
            // Too few letters to tell: said, and the old report stays.
            QVERIFY2(modals.texts().size() == 1, qPrintable(what));
            QVERIFY2(text("editAnalysis") == before["editAnalysis"], qPrintable(what));
            return;
        }
        want = analysis::identificationReport(identification, u"\n");
    } else {
        const TextResult r = analysis::vigenereFrequencyReport(cipher, -1);
        QVERIFY(!r.refused());
        want = r.text();
    }
    QVERIFY2(u16("editAnalysis") == want, qPrintable(what + ": box does not hold the report"));
}

QTEST_MAIN(HostileInputSweepTest)
#include "hostile_input_sweep_test.moc"
