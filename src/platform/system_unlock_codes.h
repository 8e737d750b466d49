// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace ciphendo::platform {

// A school's own unlock codes, set for a whole machine without a build: one line
// "CIPHER DIGEST" per cipher ("caesar $argon2id$..."), '#' for comments. Only digests are
// kept, never the codes. A cipher the file does not name keeps the code it was built with.
struct SystemUnlockCodes {
    std::map<ciphers::Cipher, QByteArray> digests;
    QString problem; // why the file was refused (then no digest of it counts); empty if fine
};

// The file's place: the one chosen at build time (/etc/ciphendo/unlock-codes.conf), or
// CIPHENDO_SYSTEM_CODES_FILE from the environment (the tests' own) when root runs the
// program: another user could point the variable at a file of root's whose contents they
// choose. Either way the file counts only when root owns it and its folder and nobody else
// may write them; at the built-in place also every folder up to the root (as sudo checks
// its files), on a file system that holds files rather than views of the system.
QString systemUnlockCodesPath();

// Why a file at the built-in place cannot be trusted, or the empty string: it is not a
// regular file, it lies on a pseudo file system (/proc, /sys, ...), or a folder on its way
// from the root, links resolved, is not root's or may be written by other users.
QString untrustedSystemFileProblem(const QString& path);

// `owner` is the user that must own the file and its folder: root, or the test's own user.
SystemUnlockCodes readSystemUnlockCodes(const QString& path, uint owner = 0);

// Sets one cipher's digest, keeping the others' lines; makes the file (mode 644) and its
// folder (755) when missing. Returns the empty string when saved, otherwise why not.
QString writeSystemUnlockCode(const QString& path, ciphers::Cipher cipher, const QByteArray& digest,
                              uint owner = 0);

// Takes the cipher's line out, so that its built-in code counts again; `removed` says
// whether there was one. The empty string when done (or nothing was there), else why not.
QString removeSystemUnlockCode(const QString& path, ciphers::Cipher cipher, bool& removed,
                               uint owner = 0);

} // namespace ciphendo::platform
