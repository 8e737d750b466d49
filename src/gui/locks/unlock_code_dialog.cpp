// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/locks/unlock_code_dialog.h"
#include "gui/common/control_descriptions.h"

#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The prompt across the top, the answer box below it, OK and Cancel at the bottom right.
// clang-format off
const ControlRow kTable[] = {
    {K::Button, 1, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "OK"), "buttonOk", {"", 2, 1}},
    {K::Button, 2, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Cancel"), "buttonCancel", {"", 2, 2}},
    {K::Label, UnlockCodeDialog::kStaticPrompt, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Type the code to unlock the cipher."), "staticPrompt", {"", 0, 0, 1, 3}},
    {K::Line, UnlockCodeDialog::kEditCode, "", "editCode", {"", 1, 0, 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Type the code to unlock the cipher.")},
};
// clang-format on

} // namespace

UnlockCodeDialog::UnlockCodeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgUnlockCode"));
    setWindowTitle(tr("Unlock cipher"));
    setModal(true);
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const BuiltForm built = buildForm(this, staticMetaObject.className(), kTable, nullptr);
    m_okButton = built.get<QPushButton>(QStringLiteral("buttonOk"));
    m_cancelButton = built.get<QPushButton>(QStringLiteral("buttonCancel"));
    m_staticPrompt = built.get<QLabel>(QStringLiteral("staticPrompt"));
    m_editCode = built.get<QLineEdit>(QStringLiteral("editCode"));
    // OK is the default button, so Enter in the answer box tries the code.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &UnlockCodeDialog::acceptAnswer);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_staticPrompt->setTextFormat(Qt::PlainText);
    m_staticPrompt->setWordWrap(true);
    m_staticPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_staticPrompt->setBuddy(m_editCode);
    QGridLayout* grid = built.grid(QString());
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    describeControls(this);
    resizeToDesign(this, 343, 83);
}

int UnlockCodeDialog::DoModal() {
    return exec();
}

void UnlockCodeDialog::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        initialize();
    }
    QDialog::showEvent(event);
}

void UnlockCodeDialog::initialize() {
    m_staticPrompt->setText(m_text);
    m_editCode->setAccessibleName(m_text);
    // The student opens the dialog to type the code: the focus starts in the answer box.
    m_editCode->selectAll();
    m_editCode->setFocus(Qt::TabFocusReason);
}

void UnlockCodeDialog::acceptAnswer() {
    m_text = m_editCode->text();
    accept();
}

} // namespace ciphendo::gui
