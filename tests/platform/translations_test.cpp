// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the translator the locale picks, the core's texts shown
// through it, English where there is no translation, and the choice kept in the profile.
#include "core/common/map_form.h"
#include "core/locks/lock_table.h"
#include "core/modarith/mod_arith_host.h"
#include "core/modarith/modular_controls.h"
#include "core/modarith/panels_controller.h"
#include "core/numtheory/progress_texts.h"
#include "platform/profile.h"
#include "platform/progress_stage_text.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ciphendo;

namespace {

// Built from tests/platform/i18n: German for "Incorrect code", "Vigenere unlocked!", a
// progress text, "Error, %1 is empty." and two box names.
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

// Keeps the messages as the core sent them, for the test to show them translated.
class MessageHost final : public modarith::ModArithHost {
public:
    std::vector<Message> messages;
    void showMessage(const Message& text) override { messages.push_back(text); }
    bool askYesNo(const Message&) override { return false; }
    bool runJob(std::u16string_view, const Job&) override { return false; }
    void runInBackground(std::function<Message()>, std::function<void(Message)>) override {}
};

TEST_F(Translated, AMessageWithABoxNameComesOutWhollyInTheLanguage) {
    MapForm<modarith::ModularControl> form;
    MessageHost host;
    modarith::HelperPanelsController panels(form, host);
    panels.onButtonClicked(modarith::ModularControl::WorkPower); // the modulus box is empty
    form.setText(modarith::ModularControl::Modulus, u"497");
    panels.onButtonClicked(modarith::ModularControl::WorkPower); // now a of a^b is
    ASSERT_EQ(host.messages.size(), 2u);
    {
        platform::Translations german(QLocale(QStringLiteral("de_DE.UTF-8")), kTestFolder);
        german.install();
        EXPECT_EQ(platform::translatedMessage(host.messages[0]),
                  QStringLiteral("Fehler, der Modul ist leer."));
        EXPECT_EQ(platform::translatedMessage(host.messages[1]),
                  QStringLiteral("Fehler, a von a^b ist leer."));
        // A value is never looked up, even where its text has a translation.
        EXPECT_EQ(platform::translatedMessage(Message(u"Error, %1 is empty.").arg(u"the modulus")),
                  QStringLiteral("Fehler, the modulus ist leer."));
    }
    EXPECT_EQ(platform::translatedMessage(host.messages[0]),
              QStringLiteral("Error, the modulus is empty."));
}

TEST_F(Translated, EachPlaceholderIsFilledOnceWithItsValue) {
    struct Case {
        const char16_t* pattern;
        std::vector<std::u16string> values;
        const char16_t* english;
    };
    const Case cases[] = {
        {u"%2 before %1", {u"a", u"b"}, u"b before a"},         // a translation may reorder them
        {u"%1 and %1", {u"x"}, u"x and x"},                     // and repeat one
        {u"%1, then %2", {u"%2", u"y"}, u"%2, then y"},         // a value is not filled again
        {u"100% sure, %3 left", {u"a"}, u"100% sure, %3 left"}, // a % that is no placeholder
    };
    for (const Case& c : cases) {
        Message m(c.pattern);
        for (const std::u16string& v : c.values)
            m.arg(v);
        EXPECT_EQ(m.english(), c.english);
        EXPECT_EQ(platform::translatedMessage(m), QString::fromStdU16String(c.english));
    }
}

TEST_F(Translated, ProgressTextsAreTranslatedBeforeTheirNumbersGoIn) {
    const ProgressStage stage{numtheory::kStageCandidates, {7, 42}};
    EXPECT_EQ(platform::progressStageText(stage),
              QStringLiteral("Candidate 7 under test (about 42 are needed on average)"));
    platform::Translations german(QLocale(QStringLiteral("de_DE.UTF-8")), kTestFolder);
    german.install();
    // The translation puts the numbers the other way round; each still goes to its place.
    EXPECT_EQ(platform::progressStageText(stage),
              QStringLiteral("Im Mittel sind etwa 42 nötig; Kandidat 7 wird getestet"));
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
