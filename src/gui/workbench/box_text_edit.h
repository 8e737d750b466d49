// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ciphendo::gui {

// A multi-line text box of the workbench.
class BoxTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit BoxTextEdit(QWidget* parent = nullptr);
};

} // namespace ciphendo::gui
