// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

#include "platform/unlock_code_verifier.h"

namespace ciphendo::gui {

// Placeholder until the "Unlock cipher" dialog lands: answering with the prompt itself is
// what a cancelled dialog gives back, so every unlock attempt fails for now.
std::u16string CCiphendoView::askUnlockCode(std::u16string_view prompt) {
    return std::u16string(prompt);
}

const locks::CodeVerifier& CCiphendoView::codeVerifier() {
    return platform::unlockCodeVerifier();
}

} // namespace ciphendo::gui
