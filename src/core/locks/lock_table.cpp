// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/locks/lock_table.h"

#include "core/common/message.h"

namespace ciphendo::locks {

using ciphers::Cipher;

namespace {
// Students and teachers quote the prompts and messages: they change with care.
constexpr std::array kLocks{
    LockRow{Cipher::Caesar, "caesar",
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Caesar Shift cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Caesar Shift unlocked!"), "Caesar"},
    LockRow{Cipher::Substitution, "substitution",
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Substitution cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Substitution unlocked!"), "Substitution"},
    LockRow{Cipher::Vigenere, "vigenere",
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Vigenère cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Vigenere unlocked!"), "Vigenere"},
    LockRow{
        Cipher::Columnar, "columnar",
        CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Columnar Transposition cipher."),
        CIPHENDO_TR_NOOP("ciphendo", "Columnar Transposition unlocked!"), "Columnar"},
    LockRow{Cipher::Autokey, "autokey",
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Autokey cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Autokey unlocked!"), "Autokey"},
};
} // namespace

static_assert(kLocks.size() == ciphers::kCipherCount);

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
