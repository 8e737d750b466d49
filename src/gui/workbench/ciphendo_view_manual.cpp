// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

#include "gui/analysis/dlg_manual.h"

namespace ciphendo::gui {

// The board belongs to the main window, not to this view: it stays usable when the document
// window closes and goes with the main window at the latest.
void CCiphendoView::showManualSubstitution(std::u16string_view cipherText) {
    if (m_pManualDlg == nullptr) {
        m_pManualDlg = new CDlgManual(cipherText, window());
        // Once this window is gone nothing can show the board again, so it goes when it
        // is next hidden rather than lingering until the program ends.
        connect(this, &QObject::destroyed, m_pManualDlg.data(), &CDlgManual::releaseWhenHidden);
    }
    m_pManualDlg->show();
    m_pManualDlg->raise();
    m_pManualDlg->activateWindow();
}

} // namespace ciphendo::gui
