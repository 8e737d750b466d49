// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ciphendo::gui {

// The "Unlock cipher" dialog: a prompt and one answer box. The caller puts
// the prompt into m_text, runs DoModal() and reads m_text back: the typed answer
// after OK, still the prompt after Cancel, Esc or the close box.
class UnlockCodeDialog final : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int {
        kStaticPrompt = 1022,
        kEditCode = 1023,
    };

    explicit UnlockCodeDialog(QWidget* parent = nullptr);

    int DoModal();

    QString m_text;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    void acceptAnswer();

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_staticPrompt = nullptr;
    QLineEdit* m_editCode = nullptr;
    bool m_initialised = false;
};

} // namespace ciphendo::gui
