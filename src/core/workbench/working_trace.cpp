// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/working_trace.h"

#include "core/workbench/workbench_controls.h"

namespace ciphendo::workbench {

// Works out the steps of the selected cipher from the form's current boxes, turning to decryption
// when encryption is locked.
Working traceWorking(const WorkbenchForm& form, const WorkbenchController& controller,
                     const WorkingRequest& request) {
    Working working;
    const ciphers::CipherInfo* cipher = controller.selectedCipher();
    if (cipher == nullptr)
        return working;
    bool decrypt = request.decrypt;
    if (!decrypt && !controller.isUnlocked(cipher->cipher)) {
        decrypt = true;
        working.encryptionLocked = true;
    }
    // Read only after the direction is settled, so that a locked cipher's fallback takes the
    // cipher text box and not the plain one.
    const std::u16string text =
        form.text(decrypt ? WorkbenchControl::Cipher : WorkbenchControl::Plain);
    const std::u16string key = form.text(WorkbenchControl::Key);
    const bool preserve = form.isChecked(WorkbenchControl::Preserve);
    // A local generator, handed on for encryption only; decryption passes a null pointer instead.
    ciphers::PaddingGenerator next = ciphers::peekProcessPadding();
    working.trace =
        ciphers::traceCipher(cipher->cipher, decrypt, text, key, preserve, request.maxSteps,
                             decrypt ? nullptr : &next, form.isChecked(WorkbenchControl::Unpadded));
    return working;
}

} // namespace ciphendo::workbench
