// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the translator the locale picks, the core's texts shown
// through it, English where there is no translation, and the choice kept in the profile.
#include "core/locks/lock_table.h"
#include "platform/profile.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ciphendo;

namespace {

// Built from tests/platform/i18n: German for "Incorrect code" and "Vigenere unlocked!".
const QString kTestFolder = QStringLiteral(":/test-i18n");

class Translated : public ::testing::Test {
protected:
    int argc = 1;
    char name[16] = "platform_tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

} // namespace

TEST_F(Translated, TheLocalePicksTheLanguage) {
    struct Case {
        const char* locale; // as LANG or LC_MESSAGES would give it
        const char* language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, // the usual German desktop
        {"de_AT", "de"},       // a German of another country falls back to plain German
        {"en_US.UTF-8", ""},   // English needs no translator
        {"C", ""},
        {"sw_KE", ""}, // a language the program does not ship stays English
    };
    for (const Case& c : cases) {
        const platform::Translations translations(QLocale(QString::fromLatin1(c.locale)),
                                                  kTestFolder);
        EXPECT_EQ(translations.language(), QString::fromLatin1(c.language)) << c.locale;
    }
}

TEST_F(Translated, CoreTextsComeOutInGermanWhileTheTranslatorIsInstalled) {
    const QString english = QStringLiteral("Incorrect code");
    {
        platform::Translations german(QLocale(QStringLiteral("de_DE.UTF-8")), kTestFolder);
        german.install();
        EXPECT_EQ(platform::translatedMessage(locks::kIncorrectCode),
                  QStringLiteral("Falscher Code"));
        EXPECT_EQ(platform::translatedMessage(u"Vigenere unlocked!"),
                  QStringLiteral("Vigenère entsperrt!"));
        // A text without a translation is shown exactly as the core wrote it.
        EXPECT_EQ(platform::translatedMessage(u"Out of memory.\r\n"),
                  QStringLiteral("Out of memory.\r\n"));
        // Qt's own words (its dialogs' buttons) come in the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(platform::translatedMessage(locks::kIncorrectCode), english);
}

TEST_F(Translated, TheShippedLanguagesLoadFromTheProgramsResources) {
    for (const char* language : {"de", "fr", "es"}) {
        const platform::Translations translations{QLocale(QString::fromLatin1(language))};
        EXPECT_EQ(translations.language(), QString::fromLatin1(language));
    }
}

TEST(PreferencesLanguage, IsKeptInTheProfileAndOnlyAnOfferedOneCounts) {
    QTemporaryDir dir;
    platform::Profile profile({dir.filePath(QStringLiteral("ciphendo.conf")),
                               dir.filePath(QStringLiteral("legacy.conf")),
                               {}});
    EXPECT_EQ(profile.language(), QString());
    EXPECT_EQ(profile.writeLanguage(QStringLiteral("fr")), QString());
    EXPECT_EQ(profile.language(), QStringLiteral("fr"));
    EXPECT_EQ(profile.writeLanguage(QStringLiteral("tlh")), QString());
    EXPECT_EQ(profile.language(), QString());
    EXPECT_EQ(profile.writeLanguage(QString()), QString()); // back to the system's
    EXPECT_EQ(profile.language(), QString());
}
