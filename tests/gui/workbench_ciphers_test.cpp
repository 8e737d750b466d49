// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench form with the substitution, Vigenère, columnar and autokey ciphers: a
// refusal shows its message and leaves every box as it was, and what a cipher writes into a
// box comes back out of it unchanged.
#include "gui_test_support.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace ciphendo;
using namespace ciphendo::test;

class WorkbenchCiphersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusalShowsItsMessageAndChangesNoBox_data();
    void refusalShowsItsMessageAndChangesNoBox();
    void splitSurrogatePairsSurviveTheBoxes();
    void cleanupTestCase();

private:
    void fill(const QString& plain, const QString& cipher, const QString& key, bool preserve,
              const QString& radio);

    std::unique_ptr<AppFixture> m_app;
};

void WorkbenchCiphersTest::initTestCase() {
    // Encryption is tried with every cipher open, as a student with all codes would.
    unlockAllCiphers();
    m_app = std::make_unique<AppFixture>();
    QVERIFY(m_app->started());
    QVERIFY(m_app->view() != nullptr);
}

void WorkbenchCiphersTest::cleanupTestCase() {
    m_app.reset();
}

void WorkbenchCiphersTest::fill(const QString& plain, const QString& cipher, const QString& key,
                                bool preserve, const QString& radio) {
    QWidget* view = m_app->view();
    setBoxText(view, QStringLiteral("editPlain"), plain);
    setBoxText(view, QStringLiteral("editCipher"), cipher);
    setBoxText(view, QStringLiteral("editKey"), key);
    child<QCheckBox>(view, QStringLiteral("checkPreserve"))->setChecked(preserve);
    // click() of the button itself: a mouse click at the centre of its designed rectangle
    // can miss a short caption such as "Autokey", which Qt does not count as a hit.
    child<QRadioButton>(view, radio)->click();
}

void WorkbenchCiphersTest::refusalShowsItsMessageAndChangesNoBox_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("message");
    const QString encrypt = QStringLiteral("btnEncrypt");
    const QString decrypt = QStringLiteral("btnDecrypt");
    QTest::newRow("substitution encrypt, short key")
        << "radioSubstitution" << encrypt << "ABCDEFGHIJKLMNOPQRSTUVWXY" << false
        << "Error, expected a key with 26 letters for a substitution cipher.";
    QTest::newRow("substitution decrypt, short key")
        << "radioSubstitution" << decrypt << "ABC" << true << "Key length too short";
    QTest::newRow("substitution decrypt, repeated letter")
        << "radioSubstitution" << decrypt << "ABCDEFGHIJKLMNOPQRSTUVWXYA" << false
        << "Some letters did not have inverses";
    QTest::newRow("vigenere encrypt, no key letter")
        << "radioVigenere" << encrypt << "123" << true
        << "Error, expected a key with at least one letter for a Vigenere cipher.";
    QTest::newRow("vigenere decrypt, no key letter")
        << "radioVigenere" << decrypt << "" << false
        << "Error, expected a key with at least one letter for a Vigenere cipher.";
    QTest::newRow("columnar encrypt, no key letter")
        << "radioColumnar" << encrypt << " - " << true
        << "Error, expected a key with at least one letter for a columnar transposition cipher.";
    QTest::newRow("columnar decrypt, no key letter")
        << "radioColumnar" << decrypt << "" << false
        << "Error, expected a key with at least one letter for a columnar transposition cipher.";
    QTest::newRow("autokey encrypt, preserve")
        << "radioAutokey" << encrypt << "KEY" << true
        << "Autokey currently does not support preservation of punctuation.";
    QTest::newRow("autokey decrypt, preserve")
        << "radioAutokey" << decrypt << "KEY" << true
        << "Autokey currently does not support preservation of punctuation.";
    QTest::newRow("autokey decrypt, no key letter")
        << "radioAutokey" << decrypt << "42" << false
        << "Error, expected a key with at least one letter for an autokey cipher.";
}

void WorkbenchCiphersTest::refusalShowsItsMessageAndChangesNoBox() {
    QFETCH(QString, radio);
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(bool, preserve);
    QFETCH(QString, message);
    const QString plain = QStringLiteral("Attack at dawn,\nthen rest.");
    const QString cipher = QStringLiteral("LXFO PVEF RNHR ");
    fill(plain, cipher, key, preserve, radio);
    QWidget* view = m_app->view();
    ModalCatcher messages;
    click(view, button);
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(boxText(view, QStringLiteral("editPlain")), plain);
    QCOMPARE(boxText(view, QStringLiteral("editCipher")), cipher);
    QCOMPARE(boxText(view, QStringLiteral("editKey")), key);
}

void WorkbenchCiphersTest::splitSurrogatePairsSurviveTheBoxes() {
    // The transposition parts the two halves of the emoji; the cipher box must hand both
    // back exactly for the decryption to join them again.
    const QString plain = QStringLiteral("a\U0001F600b, c\nde");
    fill(plain, QString(), QStringLiteral("BA"), true, QStringLiteral("radioColumnar"));
    QWidget* view = m_app->view();
    ModalCatcher messages;
    click(view, QStringLiteral("btnEncrypt"));
    const QString cipher = boxText(view, QStringLiteral("editCipher"));
    QCOMPARE(cipher.size(), plain.size());
    QVERIFY(cipher != plain);
    setBoxText(view, QStringLiteral("editPlain"), QString());
    click(view, QStringLiteral("btnDecrypt"));
    QCOMPARE(boxText(view, QStringLiteral("editPlain")), plain);
    QVERIFY(messages.texts().isEmpty());
}

QTEST_MAIN(WorkbenchCiphersTest)
#include "workbench_ciphers_test.moc"
