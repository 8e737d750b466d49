// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/key_length_dialog.h"
#include "gui/common/control_descriptions.h"

#include "core/text/text.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The question, the box for the answer, OK at the left and Cancel at the right below.
// clang-format off
const ControlRow kTable[] = {
    {K::Button, 1, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "OK"), "buttonOk", {"", 2, 0}},
    {K::Button, 2, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Cancel"), "buttonCancel", {"", 2, 2}},
    {K::Label, 0, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Enter the length of the expected Vigenère key."), "staticPrompt", {"", 0, 0, 1, 3}},
    {K::Line, KeyLengthDialog::kEditKeyLength, "", "editKeyLength", {"", 1, 0, 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Enter the length of the expected Vigenère key.")},
};
// clang-format on

} // namespace

KeyLengthDialog::KeyLengthDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("vigenereQuestionDlg"));
    setWindowTitle(tr("Vigenère Analysis"));
    setModal(true);
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const BuiltForm built = buildForm(this, staticMetaObject.className(), kTable, nullptr);
    m_okButton = built.get<QPushButton>(QStringLiteral("buttonOk"));
    m_cancelButton = built.get<QPushButton>(QStringLiteral("buttonCancel"));
    // OK is the default button, so Enter in the box runs the analysis.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &KeyLengthDialog::acceptAnswer);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* prompt = built.get<QLabel>(QStringLiteral("staticPrompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Any characters may be typed: the number is read from the front when OK is pressed.
    m_editKeyLength = built.get<QLineEdit>(QStringLiteral("editKeyLength"));
    prompt->setBuddy(m_editKeyLength);
    QGridLayout* grid = built.grid(QString());
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setAlignment(m_okButton, Qt::AlignBottom);
    grid->setAlignment(m_cancelButton, Qt::AlignBottom);
    // The student opens the dialog to type the length: the focus starts in the box.
    setFocusProxy(m_editKeyLength);
    m_editKeyLength->setFocus(Qt::TabFocusReason);

    describeControls(this);
    resizeToDesign(this, 189, 111);
}

int KeyLengthDialog::DoModal() {
    return exec();
}

void KeyLengthDialog::acceptAnswer() {
    m_keyLength = text::wtoi(m_editKeyLength->text().toStdU16String());
    accept();
}

} // namespace ciphendo::gui
