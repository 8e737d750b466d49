// SPDX-License-Identifier: GPL-3.0-or-later
// File > Preferences: the language chosen is kept in the profile for the next start; Cancel
// keeps what was there, and the dialog opens on what the profile holds.
#include "gui/app/main_window.h"
#include "gui_test_support.h"
#include "platform/profile.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace ciphendo;
using namespace ciphendo::test;

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(platform::Profile().writeLanguage(QString()).isEmpty()); }

    void theChosenLanguageIsKeptForTheNextStart() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        // name of the entry to choose, button to press, what the dialog opened on, the result
        struct Step {
            const char* choose;
            const char* button;
            const char* shown;
            const char* kept;
        };
        const Step steps[] = {
            {"Deutsch", "buttonOk", "System default", "de"},
            {"English", "buttonCancel", "Deutsch", "de"}, // Cancel changes nothing
            {"System default", "buttonOk", "Deutsch", ""},
        };
        for (const Step& step : steps) {
            QString shown;
            QString note;
            onNextModal([&](QWidget* modal) {
                auto* combo = child<QComboBox>(modal, QStringLiteral("comboLanguage"));
                shown = combo->currentText();
                note = child<QLabel>(modal, QStringLiteral("labelNextStart"))->text();
                combo->setCurrentIndex(combo->findText(QString::fromUtf8(step.choose)));
                child<QPushButton>(modal, QString::fromLatin1(step.button))->click();
            });
            child<QAction>(fixture.mainWindow(), QStringLiteral("actionFilePreferences"))
                ->trigger();
            QCOMPARE(shown, QString::fromUtf8(step.shown));
            QVERIFY(note.contains(QStringLiteral("next start")));
            QCOMPARE(platform::Profile().language(), QString::fromLatin1(step.kept));
        }
    }

    // Every language is offered by its own name.
    void offersEachLanguageByItsOwnName() {
        AppFixture fixture;
        QStringList names;
        onNextModal([&](QWidget* modal) {
            auto* combo = child<QComboBox>(modal, QStringLiteral("comboLanguage"));
            for (int i = 0; i < combo->count(); ++i)
                names << combo->itemText(i);
            qobject_cast<QDialog*>(modal)->reject();
        });
        child<QAction>(fixture.mainWindow(), QStringLiteral("actionFilePreferences"))->trigger();
        QCOMPARE(names, (QStringList{QStringLiteral("System default"), QStringLiteral("English"),
                                     QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                     QStringLiteral("Español")}));
    }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
