// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/vigenere_question_dlg.h"
#include "gui/common/control_descriptions.h"

#include "core/text/text.h"
#include "gui/common/dialog_units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ciphendo::gui {

// Builds a small fixed-size modal dialog that asks for a key length and keeps the number for the
// caller. The constructor places the controls in dialog units and wires the two buttons, and
// DoModal() then runs the dialog. OK reads the edit box into m_keyLength and accepts; Cancel
// rejects and leaves m_keyLength as it was, so the caller must look at DoModal()'s result before
// it uses the number.
CVigenereQuestionDlg::CVigenereQuestionDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("vigenereQuestionDlg"));
    setWindowTitle(QStringLiteral("Vigenère Analysis"));
    setModal(true);
    // Set before du is made: the units are measured from font(), and the sizes and places below
    // are derived from them.
    setFont(dialogFont());
    const DialogUnits du(font());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(du.size(189, 111));

    // Created in tab order.
    m_btnOk = new QPushButton(QStringLiteral("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("buttonOk"));
    m_btnOk->setDefault(true);
    du.place(m_btnOk, 7, 90, 50, 14);
    connect(m_btnOk, &QPushButton::clicked, this, &CVigenereQuestionDlg::OnBnClickedOk);

    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("buttonCancel"));
    du.place(m_btnCancel, 132, 90, 50, 14);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* prompt =
        new QLabel(QStringLiteral("Enter the length of the expected Vigenère key."), this);
    prompt->setObjectName(QStringLiteral("staticPrompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.place(prompt, 7, 19, 175, 14);

    // Any characters may be typed: the number is read from the front when OK is pressed.
    m_editKeyLength = new QLineEdit(this);
    m_editKeyLength->setObjectName(QStringLiteral("editKeyLength"));
    m_editKeyLength->setProperty("controlId", int(kEditKeyLength));
    m_editKeyLength->setAccessibleName(prompt->text());
    du.place(m_editKeyLength, 7, 35, 175, 21);
    prompt->setBuddy(m_editKeyLength);

    setTabOrder(m_btnOk, m_btnCancel);
    setTabOrder(m_btnCancel, m_editKeyLength);
    describeControls(this);
}

// Returns QDialog::Accepted after OK, and QDialog::Rejected after Cancel, Escape or closing the
// window.
int CVigenereQuestionDlg::DoModal() {
    return exec();
}

void CVigenereQuestionDlg::OnBnClickedOk() {
    // Stored before accept() ends exec(), so the number is in place when DoModal() returns. Its
    // range is not checked here; that is left to the caller.
    m_keyLength = text::wtoi(m_editKeyLength->text().toStdU16String());
    accept();
}

} // namespace ciphendo::gui
