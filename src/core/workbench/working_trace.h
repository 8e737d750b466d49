// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_trace.h"
#include "core/common/form.h"
#include "core/workbench/workbench_controller.h"

#include <optional>
#include <string>

namespace ciphendo::workbench {

// What the "Show working" view shows for a workbench window as its boxes stand: the working
// of the selected cipher, encryption on the plain text or decryption on the cipher text.
struct WorkingRequest {
    bool decrypt = false;
    std::size_t maxSteps = 500;
};

struct Working {
    // No cipher selected ("None"): nothing to show.
    std::optional<ciphers::CipherTrace> trace;
    // The view asked for encryption but the cipher is locked: its decryption is shown.
    bool encryptionLocked = false;
};

// A locked cipher shows its decryption only; columnar encryption shows the padding letters
// the next press of Encrypt will draw.
Working traceWorking(const WorkbenchForm& form, const WorkbenchController& controller,
                     const WorkingRequest& request);

} // namespace ciphendo::workbench
