// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter reach one control of the workbench's window in every language the
// program speaks: no two menus, buttons or labelled boxes there share a mnemonic, and Break
// has one.
#include "gui_test_support.h"

#include "platform/translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include <map>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// The letter after a single '&' ("&&" is a literal ampersand), lower case; none without.
QChar mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT

private slots:
    void noTwoShareALetter_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void noTwoShareALetter() {
        QFETCH(QString, language);
        platform::Translations translations{QLocale(language)};
        translations.install();
        AppFixture fixture;
        QVERIFY(fixture.started());
        gui::MainWindow* frame = fixture.mainWindow();
        gui::WorkbenchView* view = fixture.view();

        std::map<QChar, QString> taken; // letter: the caption that has it
        QStringList clashes;
        const auto take = [&](const QString& caption) {
            const QChar letter = mnemonic(caption);
            if (letter.isNull())
                return;
            const auto [it, fresh] = taken.emplace(letter, caption);
            if (!fresh)
                clashes << QStringLiteral("%1 / %2").arg(it->second, caption);
        };
        for (const QAction* menu : frame->menuBar()->actions())
            take(menu->text());
        for (const QAbstractButton* button : view->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(view))
                take(button->text());
        for (const QLabel* label : view->findChildren<QLabel*>())
            if (label->buddy() != nullptr)
                take(label->text());
        for (const QGroupBox* group : view->findChildren<QGroupBox*>())
            take(group->title());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; ")));
        QVERIFY(!mnemonic(child<QAbstractButton>(view, "btnBreak")->text()).isNull());
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
