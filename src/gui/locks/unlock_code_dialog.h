// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/common/prompt_dialog.h"

namespace ciphendo::gui {

// The "Unlock cipher" dialog: the lock's prompt and a box for the code. After exec(),
// answer() is the code typed, or nothing when the student cancelled.
class UnlockCodeDialog final : public PromptDialog {
    Q_OBJECT

public:
    explicit UnlockCodeDialog(const QString& prompt, QWidget* parent = nullptr);
};

} // namespace ciphendo::gui
