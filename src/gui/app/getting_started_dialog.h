// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace ciphendo::gui {

// "Getting Started" (F1): a short walk from an example cipher text to its plain text. It is
// modeless, so the student can follow it step by step in the workbench beside it.
class GettingStartedDialog final : public QDialog {
    Q_OBJECT

public:
    explicit GettingStartedDialog(QWidget* parent = nullptr);

signals:
    // The Exercises button: the walk leads on into the course.
    void exercisesRequested();
};

} // namespace ciphendo::gui
