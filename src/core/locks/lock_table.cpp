// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/locks/lock_table.h"

#include "core/common/message.h"

namespace ciphendo::locks {

using ciphers::Cipher;

namespace {
// Students and teachers quote the prompts and messages: they change with care.
constexpr std::array kLocks{
    LockRow{Cipher::Caesar,
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Caesar Shift cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Caesar Shift unlocked!"), "Caesar"},
    LockRow{Cipher::Substitution,
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Substitution cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Substitution unlocked!"), "Substitution"},
    LockRow{Cipher::Vigenere,
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Vigenère cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Vigenere unlocked!"), "Vigenere"},
    LockRow{
        Cipher::Columnar,
        CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Columnar Transposition cipher."),
        CIPHENDO_TR_NOOP("ciphendo", "Columnar Transposition unlocked!"), "Columnar"},
    LockRow{Cipher::Autokey,
            CIPHENDO_TR_NOOP("ciphendo", "Type the code to unlock the Autokey cipher."),
            CIPHENDO_TR_NOOP("ciphendo", "Autokey unlocked!"), "Autokey"},
};
} // namespace

// The array takes its size from its rows, so a cipher added without a row stops the build here.
// Only the count is checked: a repeated cipher or a changed order would pass.
static_assert(kLocks.size() == ciphers::kCipherCount);

std::span<const LockRow> lockTable() {
    return kLocks;
}

// Searches by cipher instead of indexing, so the result does not depend on the order of the rows.
const LockRow& lockRow(Cipher cipher) {
    for (const LockRow& row : kLocks)
        if (row.cipher == cipher)
            return row;
    return kLocks.front(); // unreachable: every cipher has a row
}

// Reads the name from the cipher table, so that spelling is kept in one place. The result of
// findCipher() is used unchecked: the row's cipher must be in that table.
std::string_view LockRow::name() const {
    return ciphers::findCipher(cipher)->name;
}

// Goes from name to cipher to row, so it matches the cipher table's name and not profileName. An
// unknown name gives null.
const LockRow* findLockRow(std::string_view name) {
    const ciphers::CipherInfo* info = ciphers::findCipher(name);
    return info == nullptr ? nullptr : &lockRow(info->cipher);
}

} // namespace ciphendo::locks
