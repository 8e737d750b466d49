// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ciphendo::gui {

// A multi-line box whose typing limit follows its "textLimit" property (set through
// WidgetForm::setTextLimit; 0 or unset: no limit). The limit holds what the user types or
// pastes; text set by the program is never cut, and a box already over its limit keeps its
// text and only accepts deletions.
class LimitedTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LimitedTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    int textLimit() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still be inserted in place of the selection; -1: no limit.
    qsizetype room() const;
};

} // namespace ciphendo::gui
