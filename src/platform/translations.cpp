// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace ciphendo::platform {

namespace {

// Picks the language of the user interface and loads its texts. uiLocale() turns a choice into a
// locale, the Translations constructor loads the translators for it, and install() hands them to
// the running application. Only after that does translatedMessage() find their texts; the
// destructor takes them out again.
constexpr std::array kLanguages{
    UiLanguage{"", nullptr}, // the dialog words it in the language in use
    UiLanguage{"en", "English"},  UiLanguage{"de", "Deutsch"},
    UiLanguage{"fr", "Français"}, UiLanguage{"es", "Español"},
};

} // namespace

QString translatedMessage(std::u16string_view english) {
    const QByteArray source = toQString(english).toUtf8();
    return QCoreApplication::translate(kCoreContext, source.constData());
}

std::span<const UiLanguage> uiLanguages() {
    return kLanguages;
}

QLocale uiLocale(const QString& choice) {
    return choice.isEmpty() ? QLocale::system() : QLocale(choice);
}

Translations::Translations(const QLocale& locale, const QString& folder) {
    auto own = std::make_unique<QTranslator>();
    // Tries the locale's languages in the user's order ("de_AT", then "de", ...).
    if (!own->load(locale, QStringLiteral("ciphendo"), QStringLiteral("_"), folder))
        return;
    // The language comes from the file that was found, not from the locale asked for:
    // "ciphendo_de.qm" loaded for de_AT gives "de", and Qt's own texts are then loaded for that.
    m_language = QFileInfo(own->filePath()).completeBaseName().section(u'_', 1);
    m_translators.push_back(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(m_language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_translators.push_back(std::move(qt));
}

Translations::~Translations() {
    if (QCoreApplication::instance() != nullptr)
        for (const auto& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
}

void Translations::install() {
    // Qt searches the translator installed last first, and takes no ownership, so the pointers
    // hold only while this object lives.
    for (const auto& translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
}

} // namespace ciphendo::platform
