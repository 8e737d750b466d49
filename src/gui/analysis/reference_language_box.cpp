// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/reference_language_box.h"

#include "core/language/language_stats.h"
#include "gui/analysis/language_name.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace ciphendo::gui {

// Keeps a list box whose row 0 stands for the guessed language and whose later rows follow the
// order of language::languages(). Reading the choice back and renaming the guess both rely on that
// layout.
void fillReferenceLanguages(QComboBox* box) {
    box->addItem(
        QCoreApplication::translate("ciphendo::gui::ReferenceLanguageBox", "Guessed language"));
    for (const language::LanguageStats& language : language::languages())
        box->addItem(languageName(&language));
}

const language::LanguageStats* chosenReferenceLanguage(const QComboBox* box) {
    const auto all = language::languages();
    const int index = box->currentIndex();
    // Row 2 gives all[1]; row 0 and -1, no selection, give nullptr.
    return index >= 1 && static_cast<std::size_t>(index) <= all.size()
               ? &all[static_cast<std::size_t>(index - 1)]
               : nullptr;
}

void showGuessedLanguage(QComboBox* box, const language::LanguageStats* guessed) {
    // While a language is chosen by hand, row 0 keeps its earlier caption.
    if (box->currentIndex() != 0 || guessed == nullptr)
        return;
    // Renaming the current row can emit currentTextChanged.
    const QSignalBlocker quiet(box);
    box->setItemText(
        0, QCoreApplication::translate("ciphendo::gui::ReferenceLanguageBox", "Guessed: %1")
               .arg(languageName(guessed)));
}

} // namespace ciphendo::gui
