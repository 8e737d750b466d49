// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_file.h"

#include <QFileInfo>
#include <QLockFile>

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ciphendo::platform {

namespace {
bool ownedByThisUser(const QFileInfo& info) {
#ifdef Q_OS_UNIX
    return info.ownerId() == ::geteuid();
#else
    Q_UNUSED(info);
    return true;
#endif
}
} // namespace

ProfileFileState inspectProfileFile(const QString& path) {
    const QFileInfo info(path); // follows links: exists() and isFile() see the target
    if (!info.exists())
        return info.isSymLink() ? ProfileFileState::DanglingLink : ProfileFileState::Missing;
    if (!info.isFile())
        return ProfileFileState::NotRegular;
    if (info.size() > kMaxProfileSize)
        return ProfileFileState::TooLarge;
    if (!ownedByThisUser(info))
        return ProfileFileState::OtherOwner;
    return ProfileFileState::Regular;
}

std::optional<QByteArray> readProfileBytes(const QString& path) {
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxProfileSize ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    file.setFileName(path);
    if (inspectProfileFile(path) == ProfileFileState::NotRegular || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    // The size may have grown since: never more than the limit.
    QByteArray bytes = file.read(kMaxProfileSize + 1);
    if (bytes.size() > kMaxProfileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

ProfileLock takeProfileLock(const QString& path, std::chrono::milliseconds wait) {
    // The same lock file that QSettings takes; a stale one of a process that is gone is
    // removed by QLockFile itself.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (lock.tryLock(wait)) {
        lock.unlock();
        return ProfileLock::Available;
    }
    return lock.error() == QLockFile::LockFailedError ? ProfileLock::Busy
                                                      : ProfileLock::CannotCreate;
}

} // namespace ciphendo::platform
