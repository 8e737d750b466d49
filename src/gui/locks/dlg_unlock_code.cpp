// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/locks/dlg_unlock_code.h"
#include "gui/common/control_descriptions.h"

#include "gui/common/dialog_units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ciphendo::gui {

// A fixed-size modal dialog that asks for a code, with m_strText carrying text both ways. It has
// to hold the prompt before the first show, when showEvent() calls OnInitDialog() to copy it into
// the label; OnOK() then overwrites it with what was typed. Cancel leaves it as it was, so the
// result of DoModal() is needed to tell an answer from the prompt.
CDlgUnlockCode::CDlgUnlockCode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgUnlockCode"));
    setWindowTitle(QStringLiteral("Unlock cipher"));
    setModal(true);
    setFont(dialogFont());
    const DialogUnits du(font());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(du.size(343, 83));

    // Created in tab order: OK comes first and so holds the
    // focus when the dialog opens; the answer box is two Tabs away.
    m_btnOk = new QPushButton(QStringLiteral("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("buttonOk"));
    m_btnOk->setDefault(true);
    du.place(m_btnOk, 205, 62, 50, 14);
    connect(m_btnOk, &QPushButton::clicked, this, &CDlgUnlockCode::OnOK);

    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("buttonCancel"));
    du.place(m_btnCancel, 286, 62, 50, 14);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_staticPrompt = new QLabel(QStringLiteral("Type the code to unlock the cipher."), this);
    m_staticPrompt->setObjectName(QStringLiteral("staticPrompt"));
    m_staticPrompt->setProperty("controlId", int(kStaticPrompt));
    m_staticPrompt->setTextFormat(Qt::PlainText);
    m_staticPrompt->setWordWrap(true);
    m_staticPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.place(m_staticPrompt, 7, 7, 329, 25);

    // A plain box: the answer is shown as typed.
    m_editCode = new QLineEdit(this);
    m_editCode->setObjectName(QStringLiteral("editCode"));
    m_editCode->setProperty("controlId", int(kEditCode));
    du.place(m_editCode, 7, 38, 329, 16);
    m_staticPrompt->setBuddy(m_editCode);

    setTabOrder(m_btnOk, m_btnCancel);
    setTabOrder(m_btnCancel, m_editCode);
    describeControls(this);
}

int CDlgUnlockCode::DoModal() {
    return exec();
}

// Fills the controls on the first show alone, before the base class handles the event. A later
// show keeps the prompt and typed text already in the controls, even if m_strText has changed.
void CDlgUnlockCode::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDlgUnlockCode::OnInitDialog() {
    m_staticPrompt->setText(m_strText);
    m_editCode->setAccessibleName(m_strText);
    m_btnOk->setFocus(Qt::OtherFocusReason);
}

// The text is read before accept(), which ends exec() and lets the caller go on to use m_strText.
// It is taken as typed, even when empty.
void CDlgUnlockCode::OnOK() {
    m_strText = m_editCode->text();
    accept();
}

} // namespace ciphendo::gui
