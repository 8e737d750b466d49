// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/key_length_dialog.h"

#include <QLineEdit>

#include "core/text/text.h"
#include "gui/common/form_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The question, the box for the answer, OK at the left and Cancel at the right below.
// clang-format off
const ControlRow<> kTable[] = {
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "OK"), "buttonOk", {"", 2, 0}},
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Cancel"), "buttonCancel", {"", 2, 2}},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Enter the length of the expected Vigenère key."), "staticPrompt", {"", 0, 0, 1, 3}},
    {K::Line, {}, "", "editKeyLength", {"", 1, 0, 1, 3}, QT_TRANSLATE_NOOP("ciphendo::gui::KeyLengthDialog", "Enter the length of the expected Vigenère key.")},
};
// clang-format on

} // namespace

// The class name passed as translation context must equal the one in the table's QT_TRANSLATE_NOOP
// entries, or the captions stay untranslated. Being static, it can be read before the base is
// built.
KeyLengthDialog::KeyLengthDialog(int suggested, QWidget* parent)
    : PromptDialog("vigenereQuestionDlg", staticMetaObject.className(), kTable, parent) {
    // Zero and negative suggestions leave the box empty; 5 puts in "5".
    if (suggested > 0)
        answerBox()->setText(QString::number(suggested));
    setWindowTitle(tr("Vigenère Analysis"));
    prompt()->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // The empty middle column takes the spare width, which keeps OK and Cancel at opposite edges.
    grid()->setColumnStretch(1, 1);
    // Rows 0 and 2 share the spare height, so the bottom-aligned question stays right above the
    // box.
    grid()->setRowStretch(0, 1);
    grid()->setRowStretch(2, 1);
    grid()->setAlignment(okButton(), Qt::AlignBottom);
    grid()->setAlignment(cancelButton(), Qt::AlignBottom);
    resizeToDesign(this, 189, 111);
}

std::optional<int> KeyLengthDialog::keyLength() const {
    // Cancelling gives nullopt, distinct from a typed 0, which callers must handle too.
    if (!answer())
        return std::nullopt;
    return text::wtoi(answer()->toStdU16String());
}

} // namespace ciphendo::gui
