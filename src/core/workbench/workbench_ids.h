// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ciphendo::workbench {

// Control ids of the workbench form.
enum ControlId : int {
    kRadioCaesar = 1000,
    kRadioNone = 1001,
    kEditPlain = 1002,
    kEditCipher = 1003,
    kButtonDecrypt = 1004,
    kButtonEncrypt = 1005,
    kRadioSubstitution = 1006,
    kEditKey = 1007,
    kRadioVigenere = 1008,
    kRadioColumnar = 1009,
    kEditAnalysis = 1010,
    kRadioFrequency = 1012,
    kRadioAutocorrelation = 1013,
    kButtonAnalyze = 1014,
    kGroupAnalysis = 1015,
    kGroupCypher = 1016,
    kGroupKey = 1017,
    kStaticCipherText = 1018,
    kRadioDigraphs = 1019,
    kCheckPreserve = 1020,
    kRadioVigenereFrequency = 1022,
    kButtonManualSubstitution = 1052,
    kRadioAutokey = 1069,
    kButtonBreak = 1073, // "Break...": the selected cipher's solver

};

// Menu and accelerator commands.
enum CommandId : int {
    kCommandResetAllLocks = 32771,
    kCommandModularArithmetic = 32772,    // File menu, handled by the view
    kCommandModularArithmeticKey = 32773, // Ctrl+M, handled by the main frame
    kCommandBreak = 32774,                // toolbar "Break...", handled by the view
};

} // namespace ciphendo::workbench
