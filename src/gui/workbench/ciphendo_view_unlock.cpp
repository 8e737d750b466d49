// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

#include "gui/locks/dlg_unlock_code.h"
#include "platform/unlock_code_verifier.h"

namespace ciphendo::gui {

// A fresh dialog for every attempt, owned by the main window. Its result is not looked at:
// after Cancel m_strText still holds the prompt, which never matches a code.
std::u16string CCiphendoView::askUnlockCode(std::u16string_view prompt) {
    CDlgUnlockCode dlg(window());
    dlg.m_strText = toQString(prompt);
    dlg.DoModal();
    return dlg.m_strText.toStdU16String();
}

const locks::CodeVerifier& CCiphendoView::codeVerifier() {
    return platform::unlockCodeVerifier();
}

} // namespace ciphendo::gui
