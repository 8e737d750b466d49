// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ciphendo::gui {

// The "Vigenère Analysis" question: the expected key length, typed freely.
// Run DoModal() and read m_keyLength: the box read as a number after OK, -1 after Cancel,
// Esc or the close box. The box starts empty every time.
class KeyLengthDialog final : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int {
        kEditKeyLength = 1021,
    };

    explicit KeyLengthDialog(QWidget* parent = nullptr);

    int DoModal();

    int m_keyLength = -1;

private:
    void acceptAnswer();

    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_editKeyLength = nullptr;
};

} // namespace ciphendo::gui
