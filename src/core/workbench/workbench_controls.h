// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"
#include "core/common/form.h"

#include <array>
#include <optional>
#include <utility>

namespace ciphendo::workbench {

// The controls of the workbench form.
enum class WorkbenchControl {
    // The cipher radio group, one button for each cipher and "None".
    Caesar,
    Substitution,
    Vigenere,
    Columnar,
    Autokey,
    NoCipher,
    // The boxes.
    Plain,
    Cipher,
    Key,
    Analysis,
    Preserve, // "Preserve case / spaces / punctuation"
    Unpadded, // the unpadded form of a cipher that has one (columnar: the last row short)
    Encrypt,
    Decrypt,
    // The analysis radio group.
    Frequency,
    Autocorrelation,
    VigenereFrequency,
    Digraphs,
    Identify, // "Which cipher?"
    Analyze,
    ManualSubstitution,
    Break, // "Break...": the selected cipher's solver
    // Frames and labels, named so that the front end can reach them too.
    AnalysisGroup,
    CipherGroup,
    KeyGroup,
    CipherTextLabel,
};

using WorkbenchForm = Form<WorkbenchControl>;

// The cipher radio buttons, in the order in which the workbench tests them.
inline constexpr std::array<std::pair<ciphers::Cipher, WorkbenchControl>, ciphers::kCipherCount>
    kCipherChoices{{
        {ciphers::Cipher::Caesar, WorkbenchControl::Caesar},
        {ciphers::Cipher::Substitution, WorkbenchControl::Substitution},
        {ciphers::Cipher::Vigenere, WorkbenchControl::Vigenere},
        {ciphers::Cipher::Columnar, WorkbenchControl::Columnar},
        {ciphers::Cipher::Autokey, WorkbenchControl::Autokey},
    }};

// The radio button of a cipher.
constexpr WorkbenchControl cipherChoice(ciphers::Cipher cipher) {
    for (const auto& [each, control] : kCipherChoices)
        if (each == cipher)
            return control;
    return WorkbenchControl::NoCipher;
}

// The cipher of the first checked radio button; none when only "None" is.
inline std::optional<ciphers::Cipher> checkedCipher(const WorkbenchForm& form) {
    for (const auto& [cipher, control] : kCipherChoices)
        if (form.isChecked(control))
            return cipher;
    return std::nullopt;
}

} // namespace ciphendo::workbench
