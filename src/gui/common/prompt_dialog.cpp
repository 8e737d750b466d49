// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/prompt_dialog.h"

#include "gui/common/control_descriptions.h"
#include "gui/common/dialog_units.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ciphendo::gui {

// Builds a modal question dialog from a control table and keeps the typed answer as an optional.
// The controls are looked up by name in the built form, so buildForm() has to run before the
// lookups and connections. Both buttons end in done(), which records or clears the answer, and
// each show selects the box's text again.
PromptDialog::PromptDialog(const char* objectName, const char* context,
                           std::span<const ControlRow<>> table, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setModal(true);
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const BuiltForm built = buildForm(this, context, table);
    m_okButton = built.get<QPushButton>(QStringLiteral("buttonOk"));
    m_cancelButton = built.get<QPushButton>(QStringLiteral("buttonCancel"));
    m_prompt = built.get<QLabel>(QStringLiteral("staticPrompt"));
    // Found by type and not by name, so the table must hold exactly one line box.
    m_answerBox = findChild<QLineEdit*>();
    m_grid = built.grid(QString());
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setBuddy(m_answerBox);
    // Any characters may be typed; the dialog that asks reads the answer as it needs.
    setFocusProxy(m_answerBox);

    describeControls(this);
}

// accept() and reject() both come through here. The answer is stored before QDialog::done()
// announces the result; OK on an empty box gives an empty string, not nullopt.
void PromptDialog::done(int result) {
    m_answer = result == QDialog::Accepted ? std::optional(m_answerBox->text()) : std::nullopt;
    QDialog::done(result);
}

// The student opens the dialog to type the answer: the focus starts in the box.
void PromptDialog::showEvent(QShowEvent* event) {
    m_answerBox->selectAll();
    m_answerBox->setFocus(Qt::TabFocusReason);
    QDialog::showEvent(event);
}

} // namespace ciphendo::gui
