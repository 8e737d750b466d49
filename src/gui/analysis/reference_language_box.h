// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace ciphendo::language {
class LanguageStats;
}

namespace ciphendo::gui {

// The list box a chart or the manual board takes its reference language from (the language
// whose letter shares the text's are compared with): the guess first, then every language
// the program knows.
void fillReferenceLanguages(QComboBox* box);

// The language the user chose in the box; nullptr while the first entry, the guess, is
// chosen.
const language::LanguageStats* chosenReferenceLanguage(const QComboBox* box);

// Names the language guessed in the first entry ("Guessed: English") without choosing it,
// so that it goes on following the text.
void showGuessedLanguage(QComboBox* box, const language::LanguageStats* guessed);

} // namespace ciphendo::gui
