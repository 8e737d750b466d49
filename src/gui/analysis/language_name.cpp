// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/language_name.h"

#include "core/language/language_stats.h"

#include <QCoreApplication>

namespace ciphendo::gui {

namespace {

// The language tables are generated and carry English names; the names are translated here,
// by each table's code.
struct NamedLanguage {
    const char* code;
    const char* name;
};

constexpr NamedLanguage kNames[] = {
    {"en", QT_TRANSLATE_NOOP("Languages", "English")},
    {"de", QT_TRANSLATE_NOOP("Languages", "German")},
    {"fr", QT_TRANSLATE_NOOP("Languages", "French")},
    {"es", QT_TRANSLATE_NOOP("Languages", "Spanish")},
};

} // namespace

QString languageName(const language::LanguageStats* language) {
    const std::string_view code = language->code();
    for (const NamedLanguage& named : kNames)
        if (code == named.code)
            return QCoreApplication::translate("Languages", named.name);
    const std::string_view name = language->name();
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace ciphendo::gui
