// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ciphendo::gui {

// A multi-line box whose typing limit follows its "textLimit" property (set through
// WidgetForm::setTextLimit; 0 or unset: no limit). The limit holds what the user types or
// pastes; text set by the program is never cut, and a box already over its limit keeps its
// text and only accepts deletions. It counts every character, or only the letters A-Z and
// a-z (other characters then always go in).
class LimitedTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class Counts { Characters, Letters };
    explicit LimitedTextEdit(Counts counts = Counts::Characters, QWidget* parent = nullptr)
        : QPlainTextEdit(parent), m_counts(counts) {}

    int textLimit() const;

signals:
    // Typing or pasting met the limit: some or all of it was not taken.
    void limitReached();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many counted characters may still be inserted in place of the selection; -1: no
    // limit.
    qsizetype room() const;
    qsizetype counted(const QString& text) const;
    // The longest start of `text` that holds at most `free` counted characters.
    QString fitting(const QString& text, qsizetype free) const;

    Counts m_counts;
};

} // namespace ciphendo::gui
