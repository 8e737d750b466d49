// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <QByteArray>

#include <chrono>
#include <optional>

namespace ciphendo::platform {

// What stands at the profile's path, looked at before anything opens it: opening a FIFO
// blocks for ever, and a write through QSettings replaces whatever a link points at.
enum class ProfileFileState {
    Missing,      // nothing there, not even a link: a write creates it
    Regular,      // a regular file of this user's (directly or through links)
    NotRegular,   // a folder, device, FIFO or socket
    DanglingLink, // a link to nothing
    TooLarge,     // larger than any profile this program writes
    OtherOwner,   // a regular file of a sane size that belongs to another user
};

// No profile this program writes comes near this; anything larger is not parsed.
inline constexpr qint64 kMaxProfileSize = 1024 * 1024;

ProfileFileState inspectProfileFile(const QString& path);

// The bytes of a regular file of at most kMaxProfileSize bytes, opened without blocking so
// that a FIFO put there after the inspection cannot hang the read; nullopt otherwise.
std::optional<QByteArray> readProfileBytes(const QString& path);

// QSettings waits without end for the lock file beside the profile while it writes. This
// waits at most `wait` for it and lets it go again at once, so that QSettings finds it
// free. Busy when it stays taken (another user's stale lock, a folder of that name, a
// program that keeps the profile busy); CannotCreate when the folder takes no new file.
enum class ProfileLock { Available, Busy, CannotCreate };
inline constexpr std::chrono::milliseconds kProfileLockWait{1500};
ProfileLock takeProfileLock(const QString& path, std::chrono::milliseconds wait = kProfileLockWait);

} // namespace ciphendo::platform
