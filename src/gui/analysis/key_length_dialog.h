// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/common/prompt_dialog.h"

#include <optional>

namespace ciphendo::gui {

// The "Vigenère Analysis" question: the expected key length, typed freely. The box starts
// empty every time.
class KeyLengthDialog final : public PromptDialog {
    Q_OBJECT

public:
    // `suggested` fills the box, selected so that typing replaces it; 0 leaves it empty.
    explicit KeyLengthDialog(int suggested = 0, QWidget* parent = nullptr);

    // After exec(): the box read as a number from its front ("3 letters" is 3, no digits 0),
    // or nothing after Cancel, Esc or the close box.
    std::optional<int> keyLength() const;
};

} // namespace ciphendo::gui
