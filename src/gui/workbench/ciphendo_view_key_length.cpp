// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

#include "gui/analysis/vigenere_question_dlg.h"

namespace ciphendo::gui {

// One question per press, owned by the main window; -1 after Cancel, Esc or the close box.
int CCiphendoView::askKeyLength() {
    CVigenereQuestionDlg dlg(window());
    dlg.DoModal();
    return dlg.m_keyLength;
}

} // namespace ciphendo::gui
