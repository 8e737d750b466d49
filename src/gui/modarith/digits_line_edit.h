// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace ciphendo::gui {

// A single-line box that lets the user type decimal digits and nothing else. Pasted and
// dropped text still arrives whole: what is not a number is caught when it is parsed.
class DigitsLineEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitsLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// True when typing this text is refused by a digits-only box: it holds a printable character
// other than "0" to "9". Control characters (shortcuts such as Ctrl+V) pass.
bool typesNonDigit(const QString& text);

// True for a key combination that is a shortcut (Ctrl+V, Ctrl+Z, ...) rather than typing.
// Ctrl together with Alt is AltGr on Windows keyboards, which types characters.
bool isShortcutKey(const QKeyEvent* event);

} // namespace ciphendo::gui
