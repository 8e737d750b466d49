// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ciphendo::gui {

// The program's one kind of message: modal, captioned "Ciphendo", no icon, one OK button.
void showAppMessage(QWidget* parent, const QString& text);

enum class SaveChoice { Save, Discard, Cancel };

// "Save changes to NAME?" with Save, Discard and Cancel, before a changed window closes.
// Escape and the close box cancel.
SaveChoice askSaveChanges(QWidget* parent, const QString& name);

// A yes-or-no question captioned "Ciphendo"; No is the default and what Escape answers.
bool askYesNo(QWidget* parent, const QString& text);

} // namespace ciphendo::gui
