// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/common/form_table.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <span>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace ciphendo::gui {

// A question with one answer box, OK and Cancel: what the unlock code and the key length
// dialogs are made of. The table holds "staticPrompt", "buttonOk", "buttonCancel" and the one
// line box for the answer, its texts translated in `context`. OK is the default button, so
// Enter in the box answers; whenever the dialog opens the box has the focus, with what it
// holds selected. After exec(), answer() holds the box's text when OK was pressed and
// nothing after Cancel, Esc or the close box.
class PromptDialog : public QDialog {
    Q_OBJECT

public:
    const std::optional<QString>& answer() const { return m_answer; }

    void done(int result) override;

protected:
    PromptDialog(const char* objectName, const char* context, std::span<const ControlRow<>> table,
                 QWidget* parent);

    void showEvent(QShowEvent* event) override;

    QLabel* prompt() const { return m_prompt; }
    QLineEdit* answerBox() const { return m_answerBox; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QGridLayout* grid() const { return m_grid; }

private:
    QLabel* m_prompt = nullptr;
    QLineEdit* m_answerBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QGridLayout* m_grid = nullptr;
    std::optional<QString> m_answer;
};

} // namespace ciphendo::gui
