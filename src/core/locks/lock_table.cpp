// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/locks/lock_table.h"

namespace ciphendo::locks {

using ciphers::Cipher;

namespace {
// The prompts say "the code the unlock" as the program always has; students and teachers
// quote them, so they stay word for word.
constexpr std::array kLocks{
    LockRow{Cipher::Caesar, "caesar", u"Type the code the unlock the Caesar Shift cipher.",
            u"Caesar Shift unlocked!"},
    LockRow{Cipher::Substitution, "substitution",
            u"Type the code the unlock the Substitution cipher.", u"Substitution unlocked!"},
    LockRow{Cipher::Vigenere, "vigenere", u"Type the code the unlock the Vigenere cipher.",
            u"Vigenere unlocked!"},
    LockRow{Cipher::Columnar, "columnar",
            u"Type the code the unlock the Columnar Transposition cipher.",
            u"Columnar Transposition unlocked!"},
    LockRow{Cipher::Autokey, "autokey", u"Type the code the unlock the Autokey cipher.",
            u"Autokey unlocked!"},
};
} // namespace

std::span<const LockRow> lockTable() {
    return kLocks;
}

const LockRow& lockRow(Cipher cipher) {
    for (const LockRow& row : kLocks)
        if (row.cipher == cipher)
            return row;
    return kLocks.front(); // unreachable: every cipher has a row
}

const LockRow* findLockRow(std::string_view name) {
    for (const LockRow& row : kLocks)
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace ciphendo::locks
