// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include "core/analysis/messages.h"
#include "platform/native_path.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <limits>
#include <new>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ciphendo::platform {

using namespace Qt::StringLiterals;

namespace {

// Reads and writes whole files by path and turns each failure into one sentence that the caller
// can show. On Unix both readers go through openRegularDescriptor(), which checks the path, opens
// it and checks the descriptor again; one caller then reads in bounded chunks, the other passes
// the descriptor to a QFile. Elsewhere QFileInfo and QFile do the same work. Writing checks what
// already stands at the path and then lets QSaveFile replace it in one step. No state is kept
// between calls, and `error` is set only on failure.
QString tooLarge(qint64 size, qint64 maxBytes) {
    return QCoreApplication::translate("ciphendo", "It is too large (%1; the limit is %2).")
        .arg(sizeText(size), sizeText(maxBytes));
}

// Gives no actual size, because the Unix read stops one byte past the limit and so never learns
// how large the file has become.
QString grewTooLarge(qint64 maxBytes) {
    return QCoreApplication::translate("ciphendo", "It is too large (over the limit of %1).")
        .arg(sizeText(maxBytes));
}

#ifdef Q_OS_UNIX
// Tests the file type bits of a mode from stat() or fstat(). Both follow links, so a symbolic link
// shows up here as whatever it points at.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ciphendo", "It is a folder.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ciphendo",
                                           "It is a named pipe (FIFO), not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("ciphendo", "It is a device, not a regular file.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ciphendo", "It is a socket, not a regular file.");
    return QCoreApplication::translate("ciphendo", "It is not a regular file.");
}

// Takes the code as an argument so that callers pass errno straight after the failing call, before
// another call can change it. The full stop makes the system's text a sentence like the other
// reasons.
QString systemError(int code) {
    return qt_error_string(code) + u'.';
}

// Closes the descriptor on every way out of readRegularFile(), the early returns and a thrown
// bad_alloc included. Copying is deleted because two owners would close the same number twice, and
// the second close could hit a descriptor opened in the meantime.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        // A failed open is held as -1, which leaves nothing to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};
#endif

} // namespace

QString sizeText(qint64 bytes) {
    // The C locale keeps the decimal point the same whatever the user's language. SI units count
    // in powers of 1000, so a limit of 1048576 bytes reads "1.0 MB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

#ifdef Q_OS_UNIX
namespace {

// The descriptor of path opened for reading, or -1 with the reason in `error`. Looked at
// before it is opened: opening a device can have effects of its own (a tape rewinds, a
// terminal becomes the controlling one), and a FIFO would wait for a writer, so only a
// regular file is opened, and checked again once open, so a file swapped for a FIFO in
// between is refused too.
int openRegularDescriptor(const QString& path, qint64 maxBytes, struct stat& info, QString& error) {
    // The same native bytes serve both stat() and open(), so a name that is not valid UTF-8
    // reaches the system unchanged in both calls.
    const QByteArray native = nativePath(path);
    if (::stat(native.constData(), &info) != 0) {
        error = systemError(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = kindOf(info.st_mode);
        return -1;
    }
    if (info.st_size > maxBytes) {
        error = tooLarge(info.st_size, maxBytes);
        return -1;
    }
    // O_NONBLOCK keeps a FIFO swapped in after stat() from blocking the open, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = systemError(errno);
        return -1;
    }
    // fstat() looks at the file actually opened and overwrites `info`, so the caller's st_size
    // belongs to this descriptor and not to an earlier file of that name. The size limit is not
    // tested again here; the read loop enforces it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = kindOf(info.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace
#endif

bool openRegularFile(const QString& path, QFile& file, QString& error) {
#ifdef Q_OS_UNIX
    struct stat info {};
    // The largest qint64 as limit means that no file is refused for its size: the caller reads as
    // it goes and never holds the whole file through this function.
    const int fd = openRegularDescriptor(path, std::numeric_limits<qint64>::max(), info, error);
    if (fd < 0)
        return false;
    // AutoCloseHandle makes `file` close the descriptor, but only once this open has succeeded.
    // Until then it belongs to this function, which closes it on failure.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        error = file.errorString() + u'.';
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QCoreApplication::translate("ciphendo", "No such file or directory.");
        return false;
    }
    if (!info.isFile()) {
        error = info.isDir() ? QCoreApplication::translate("ciphendo", "It is a folder.")
                             : QCoreApplication::translate("ciphendo", "It is not a regular file.");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString() + u'.';
        return false;
    }
    return true;
#endif
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString& error) {
#ifdef Q_OS_UNIX
    struct stat info {};
    // Wrapped before the test below, so no path can leak it; `info` and `error` are filled by the
    // call.
    const FileDescriptor fd(openRegularDescriptor(path, maxBytes, info, error));
    if (fd.get() < 0)
        return std::nullopt;
    try {
        QByteArray bytes;
        // Only a hint that saves reallocations. The loop reads until the end of the file, whatever
        // size fstat() reported.
        bytes.reserve(static_cast<qsizetype>(info.st_size));
        constexpr qsizetype kChunk = qsizetype{1} << 20;
        for (;;) {
            // The file may have grown since fstat: never read past the limit.
            const qsizetype room = qMin<qint64>(kChunk, maxBytes + 1 - bytes.size());
            // At this point the size is at most maxBytes, so `room` is at least 1 and a read of 0
            // can only mean the end of the file. With maxBytes 10, a 10-byte file is read with
            // room 11, then once more with room 1, which returns 0; an 11-byte file gives 11 bytes
            // at once and is refused.
            const qsizetype old = bytes.size();
            bytes.resize(old + room);
            const ssize_t got = ::read(fd.get(), bytes.data() + old, static_cast<size_t>(room));
            // A signal interrupted the read before any data came: the buffer goes back to its old
            // length and the same read is tried again.
            if (got < 0 && errno == EINTR) {
                bytes.resize(old);
                continue;
            }
            if (got < 0) {
                error = systemError(errno);
                return std::nullopt;
            }
            // Drops the part of the chunk that was not filled, since read() may return fewer bytes
            // than asked for.
            bytes.resize(old + got);
            if (got == 0)
                break;
            if (bytes.size() > maxBytes) {
                error = grewTooLarge(maxBytes);
                return std::nullopt;
            }
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        // Growing the buffer for a large file can fail. That becomes an ordinary reason here
        // instead of an exception that reaches the caller.
        error = translatedMessage(analysis::kOutOfMemory);
        return std::nullopt;
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QCoreApplication::translate("ciphendo", "No such file or directory.");
        return std::nullopt;
    }
    if (info.isDir()) {
        error = QCoreApplication::translate("ciphendo", "It is a folder.");
        return std::nullopt;
    }
    if (!info.isFile()) {
        error = QCoreApplication::translate("ciphendo", "It is not a regular file.");
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        error = tooLarge(info.size(), maxBytes);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString() + u'.';
        return std::nullopt;
    }
    // The file may have grown since its size was looked at, so the bytes really read are measured
    // again.
    QByteArray bytes = file.readAll();
    if (bytes.size() > maxBytes) {
        error = tooLarge(bytes.size(), maxBytes);
        return std::nullopt;
    }
    return bytes;
#endif
}

bool writeRegularFile(const QString& path, const QByteArray& bytes, QString& error) {
    if (holdsRawBytes(path)) {
        error = QCoreApplication::translate(
            "ciphendo",
            "Its name is not valid UTF-8, so it cannot be written; choose another name.");
        return false;
    }
    const QFileInfo existing(path);
    // exists() follows links and is false for a link to nothing; isSymLink() brings that case in
    // here too, so that it is refused below instead of being treated as a new file.
    if (existing.exists() || existing.isSymLink()) {
        if (existing.isDir()) {
            error = QCoreApplication::translate("ciphendo", "It is a folder.");
            return false;
        }
        if (!existing.isFile()) {
            error =
                existing.exists()
                    ? QCoreApplication::translate("ciphendo", "It is not a regular file.")
                    : QCoreApplication::translate("ciphendo", "It is a symbolic link to nothing.");
            return false;
        }
        constexpr QFileDevice::Permissions kAnyWrite =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // Both tests are needed. Mode 0444 has no write bit and is refused even for root, for whom
        // isWritable() can still say yes; mode 0644 on another user's file has a write bit, but
        // isWritable() says no.
        if ((existing.permissions() & kAnyWrite) == 0 || !existing.isWritable()) {
            error = QCoreApplication::translate("ciphendo", "It is read-only.");
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString() + u'.';
        return false;
    }
    // The bytes go to a temporary file first. A short write, as on a full disk, cancels that file
    // and the old one stays untouched.
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString() + u'.';
        file.cancelWriting();
        return false;
    }
    // Only here does the new content take the place of the old, and errors held back until the
    // data is flushed show up here too, so success is not known before commit() returns.
    if (!file.commit()) {
        error = file.errorString() + u'.';
        return false;
    }
    return true;
}

} // namespace ciphendo::platform
