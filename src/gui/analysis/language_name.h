// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ciphendo::language {
class LanguageStats;
}

namespace ciphendo::gui {

// The reference language's name as the user reads it, in the workbench's own language.
QString languageName(const language::LanguageStats* language);

} // namespace ciphendo::gui
