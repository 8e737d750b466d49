// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/locks/unlock_code_dialog.h"

#include "gui/common/form_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The prompt across the top, the answer box below it, OK and Cancel at the bottom right.
// clang-format off
const ControlRow<> kTable[] = {
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "OK"), "buttonOk", {"", 2, 1}},
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Cancel"), "buttonCancel", {"", 2, 2}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Type the code to unlock the cipher."), "staticPrompt", {"", 0, 0, 1, 3}},
    {K::Line, {}, "", "editCode", {"", 1, 0, 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::UnlockCodeDialog", "Type the code to unlock the cipher.")},
};
// clang-format on

} // namespace

UnlockCodeDialog::UnlockCodeDialog(const QString& prompt, QWidget* parent)
    : PromptDialog("dlgUnlockCode", staticMetaObject.className(), kTable, parent) {
    setWindowTitle(tr("Unlock cipher"));
    // The table's prompt is the general one; each lock names its own cipher.
    this->prompt()->setText(prompt);
    answerBox()->setAccessibleName(prompt);
    this->prompt()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid()->setColumnStretch(0, 1);
    grid()->setRowStretch(0, 1);
    resizeToDesign(this, 343, 83);
}

} // namespace ciphendo::gui
