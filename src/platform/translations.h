// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QTranslator;

namespace ciphendo::platform {

// The context of the core's texts (CIPHENDO_TR_NOOP in core/common/message.h).
inline constexpr const char* kCoreContext = "ciphendo";

// Where the program's own translations are: built into the binaries as resources.
inline constexpr const char* kTranslationsFolder = ":/i18n";

// A text of the core as the user reads it: its translation, or the English text unchanged
// when there is none. Both front ends show every core text through here.
QString translatedMessage(std::u16string_view english);

// A language the user can choose in Preferences; the empty code follows the system.
struct UiLanguage {
    const char* code;
    const char* name; // in its own language, never translated; none for the system's
};
std::span<const UiLanguage> uiLanguages();

// The locale whose language the program speaks: the system's (LANG, LC_ALL, LC_MESSAGES,
// LANGUAGE as Qt reads them) when `choice` is empty, otherwise the language it names.
QLocale uiLocale(const QString& choice);

// The translators of one language: the program's own and Qt's (its dialogs and buttons).
// A language the program does not ship gets none, so the program stays English throughout
// rather than mixing Qt's words in.
class Translations final {
public:
    explicit Translations(const QLocale& locale,
                          const QString& folder = QString::fromLatin1(kTranslationsFolder));
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // "de", "fr", "es", ...; empty for English.
    const QString& language() const { return m_language; }
    // Into the running QCoreApplication, for as long as this object lives.
    void install();

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QString m_language;
};

} // namespace ciphendo::platform
