// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_unlock_codes.h"

#include "core/locks/lock_table.h"
#include "platform/unlock_code_hash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <iterator>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace ciphendo::platform {

namespace {

// Keeps a machine-wide text file with one cipher name and code digest per line. Reading checks
// owner, permissions, place and size before it parses, and yields either all the digests or none
// with a reason. Setting and removing a code share one rewrite, which first runs an existing file
// through the reader and then replaces it through QSaveFile. The permissions that the rewrite
// gives to files and folders are chosen to pass the reader's checks.
constexpr qint64 kMaxFileSize = 64 * 1024;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Owned by `owner` and writable by nobody else: otherwise any user could put the codes of
// their choice there.
QString permissionProblem(const QFileInfo& info, uint owner, const QString& what) {
    // `owner` is a numeric user id. Since QFileInfo follows links, owner and permissions are those
    // of the target, not of a link.
    if (info.ownerId() != owner)
        return QCoreApplication::translate("ciphendo", "%1 %2 is not owned by %3.")
            .arg(what, shown(info.filePath()),
                 owner == 0 ? QStringLiteral("root")
                            : QCoreApplication::translate("ciphendo", "user %1").arg(owner));
    // Group write counts as other users even when the group is the owner's own: 0644 passes, 0664
    // is refused.
    if (info.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        return QCoreApplication::translate("ciphendo", "%1 %2 may be written by other users.")
            .arg(what, shown(info.filePath()));
    return {};
}

// `why` continues the sentence after a colon, which is why the reasons passed in start in lower
// case and end with a full stop.
QString refused(const QString& path, const QString& why) {
    return QCoreApplication::translate("ciphendo", "The unlock codes in %1 are not used: %2")
        .arg(shown(path), why);
}

// Parses the lines; false (with the line's number) at the first that is not a comment, a
// blank line or "CIPHER DIGEST" with a usable digest.
bool parse(const QByteArray& text, std::map<ciphers::Cipher, QByteArray>& digests, int& badLine) {
    // Counts from 1 and includes blank lines and comments, so the number matches what a text
    // editor shows.
    int number = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // simplified() turns each run of spaces or tabs into one space, so columns may be aligned
        // freely; a line then needs exactly two fields.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const locks::LockRow* row =
            fields.size() == 2 ? locks::findLockRow(fields[0].toStdString()) : nullptr;
        // The row is tested first: it is null whenever the field count is not 2, which keeps
        // fields[1] from being read when it does not exist.
        if (row == nullptr || !isUsableUnlockDigest(fields[1])) {
            // Entries from earlier lines are still in `digests` at this point; the caller clears
            // them.
            badLine = number;
            return false;
        }
        // When a cipher is listed twice, the later line wins.
        digests[row->cipher] = fields[1];
    }
    return true;
}

#ifdef Q_OS_LINUX
// Views of the kernel's state rather than stored files: /proc/PID/cmdline of a process of
// root's is a "root-owned file" whose contents its caller chose.
bool isPseudoFileSystem(const struct statfs& fs) {
    constexpr unsigned long kPseudo[] = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,      DEVPTS_SUPER_MAGIC, DEBUGFS_MAGIC,
        TRACEFS_MAGIC,    SECURITYFS_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
        BPF_FS_MAGIC,     PSTOREFS_MAGIC,   EFIVARFS_MAGIC,     BINFMTFS_MAGIC,
        FUSE_SUPER_MAGIC, SELINUX_MAGIC,    SMACK_MAGIC,        NSFS_MAGIC,
        PIPEFS_MAGIC,     SOCKFS_MAGIC,     HUGETLBFS_MAGIC,    AUTOFS_SUPER_MAGIC};
    // The type of f_type differs between architectures, so it is brought to the type of the table
    // before comparing.
    const auto type = static_cast<unsigned long>(fs.f_type);
    return std::find(std::begin(kPseudo), std::end(kPseudo), type) != std::end(kPseudo);
}
#endif

// Gives the name as it stands in the lock table, for matching and writing lines. The length is
// passed because a string_view need not end in a null byte.
QByteArray cipherName(ciphers::Cipher cipher) {
    const std::string_view name = locks::lockRow(cipher).name();
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QString systemUnlockCodesPath() {
#ifdef Q_OS_UNIX
    // The environment counts only when both the real and the effective user are root. A program
    // started by user 1000 but running with root's rights has real id 1000 and ignores the
    // variable, so its caller cannot point it at another file.
    const bool root = ::getuid() == 0 && ::geteuid() == 0;
#else
    const bool root = false;
#endif
    const QString fromEnvironment =
        root ? qEnvironmentVariable("CIPHENDO_SYSTEM_CODES_FILE") : QString();
    // A variable that is set but empty counts as not set.
    return fromEnvironment.isEmpty() ? QStringLiteral(CIPHENDO_SYSTEM_CODES_FILE) : fromEnvironment;
}

// Returns the empty string when the place is acceptable. These checks always demand root as owner,
// unlike readSystemUnlockCodes(), which takes the owner as a parameter.
QString untrustedSystemFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return QCoreApplication::translate("ciphendo", "it is not a regular file.");
    // With links resolved, the checks below look at the file system and the folders where the file
    // really lies.
    const QString target = info.canonicalFilePath();
#ifdef Q_OS_LINUX
    struct statfs fs {};
    // A failing statfs() refuses the file as well, since its file system is then unknown.
    if (::statfs(QFile::encodeName(target).constData(), &fs) != 0 || isPseudoFileSystem(fs))
        return QCoreApplication::translate("ciphendo",
                                           "it is not on a file system that holds files.");
#endif
#ifdef Q_OS_UNIX
    // Checks every folder from the file's own up to and including the root: for /a/b/codes these
    // are /a/b, /a and /. Whoever can write to one of them could rename the next folder down and
    // put another in its place. A folder that all may write to, such as one with mode 1777, is
    // refused too.
    for (QDir folder = QFileInfo(target).dir();;) {
        if (QString problem = permissionProblem(
                QFileInfo(folder.path()), 0, QCoreApplication::translate("ciphendo", "the folder"));
            !problem.isEmpty())
            return problem;
        if (folder.isRoot() || !folder.cdUp())
            break;
    }
#endif
    return {};
}

// A missing file is the normal case and gives no digests and no problem. Any other obstacle gives
// a problem and no digests, so callers can tell "no codes" from "codes not used".
SystemUnlockCodes readSystemUnlockCodes(const QString& path, uint owner) {
    SystemUnlockCodes codes;
    const QFileInfo info(path);
    // A link to nothing does not count as missing; it goes on to the next test and is reported.
    if (!info.exists() && !info.isSymLink())
        return codes;
    if (!info.isFile()) {
        codes.problem =
            refused(path, QCoreApplication::translate("ciphendo", "it is not a regular file."));
        return codes;
    }
    // For a link, the folder that matters is the one holding the real file, so its path is
    // resolved before the folder is checked.
    const QFileInfo target(info.canonicalFilePath());
    QString problem =
        permissionProblem(target, owner, QCoreApplication::translate("ciphendo", "the file"));
    // Each step from here on runs only while `problem` is empty, so the first obstacle is the one
    // reported and the file is not opened before the earlier checks have passed.
    if (problem.isEmpty())
        problem = permissionProblem(QFileInfo(target.absolutePath()), owner,
                                    QCoreApplication::translate("ciphendo", "its folder"));
    // The walk up to the root applies only to the built-in path. A file named in another way is
    // held to the checks of itself and its folder alone.
    if (problem.isEmpty() && path == QLatin1String(CIPHENDO_SYSTEM_CODES_FILE))
        problem = untrustedSystemFileProblem(path);
    // Exactly 65536 bytes are still accepted.
    if (problem.isEmpty() && target.size() > kMaxFileSize)
        problem = QCoreApplication::translate("ciphendo", "it is larger than 64 KB.");
    QFile file(target.filePath());
    if (problem.isEmpty() && !file.open(QIODevice::ReadOnly))
        problem = QCoreApplication::translate("ciphendo", "it cannot be read (%1).")
                      .arg(file.errorString());
    int badLine = 0;
    if (problem.isEmpty() && !parse(file.read(kMaxFileSize), codes.digests, badLine))
        problem = QCoreApplication::translate(
                      "ciphendo", "line %1 is not a cipher name and an Argon2id digest.")
                      .arg(badLine);
    if (!problem.isEmpty()) {
        // One bad line discards the whole file, so the codes of the lines before it never take
        // effect on their own.
        codes.digests.clear();
        codes.problem = refused(path, problem);
    }
    return codes;
}

namespace {

// Rewrites the file with the cipher's line replaced by one for `digest`, or left out when
// there is none; every other line stays as it is. `removed` says whether a line went.
QString rewriteSystemUnlockCode(const QString& path, ciphers::Cipher cipher,
                                const QByteArray* digest, uint owner, bool* removed) {
    const QFileInfo info(path);
    // Used only when a new file is created; the text of an existing file takes its place below.
    QByteArray text = "# Unlock codes of this machine, written by ciphendo-cli set-code.\n"
                      "# One line per cipher: its name and the Argon2id digest of its code.\n";
    if (info.exists() || info.isSymLink()) {
        // A file that the reader would refuse is not rewritten: the caller gets the reader's
        // reason and the file stays as it is.
        const SystemUnlockCodes current = readSystemUnlockCodes(path, owner);
        if (!current.problem.isEmpty())
            return current.problem +
                   QCoreApplication::translate("ciphendo", " Fix or remove it first.");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QCoreApplication::translate("ciphendo", "Cannot read %1: %2")
                .arg(shown(path), file.errorString());
        text.clear();
        // Every line but the cipher's own stays as it is.
        for (const QByteArray& line : file.readAll().split('\n')) {
            // split() gives an empty piece after the final line break. Since each kept line gets
            // its own line break, keeping that piece would add a blank line at every rewrite.
            // Other empty lines are dropped with it.
            if (line.isEmpty())
                continue;
            // The space after the name keeps a cipher from matching a longer name that begins the
            // same way. simplified() lets indented or tab-separated lines match, as they do in
            // parse().
            if (line.simplified().startsWith(cipherName(cipher) + ' ')) {
                if (removed != nullptr)
                    *removed = true;
                continue;
            }
            text += line + '\n';
        }
    } else if (digest == nullptr) {
        return {}; // no file, so no school code to remove
    } else {
        const QString folder = info.absolutePath();
        // A folder created here gets mode 0755 explicitly, whatever the umask: others can reach
        // the file but not write beside it.
        if (!QFileInfo::exists(folder)) {
            if (!QDir().mkpath(folder) ||
                !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther))
                return QCoreApplication::translate("ciphendo", "Cannot create the folder %1.")
                    .arg(shown(folder));
        }
        // Runs for an existing folder as well as a new one. A file in a folder that fails this
        // check would be refused at the next read, so nothing is written.
        if (QString problem = permissionProblem(
                QFileInfo(folder), owner, QCoreApplication::translate("ciphendo", "The folder"));
            !problem.isEmpty())
            return problem;
    }
    // A replaced line moves to the end of the file.
    if (digest != nullptr)
        text += cipherName(cipher) + ' ' + *digest + '\n';
    // For a link the target is rewritten and the link itself stays.
    QSaveFile out(info.isSymLink() ? info.canonicalFilePath() : path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return QCoreApplication::translate("ciphendo", "Cannot write %1: %2")
            .arg(shown(path), out.errorString());
    // Mode 0644 lets programs of other users read the digests and passes permissionProblem(),
    // which a group-writable file would not.
    if (!QFile::setPermissions(out.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ReadGroup | QFile::ReadOther))
        return QCoreApplication::translate("ciphendo", "Cannot set the permissions of %1.")
            .arg(shown(path));
    return {};
}

} // namespace

QString writeSystemUnlockCode(const QString& path, ciphers::Cipher cipher, const QByteArray& digest,
                              uint owner) {
    // No `removed` flag is passed, so the caller is not told whether an older code was replaced.
    return rewriteSystemUnlockCode(path, cipher, &digest, owner, nullptr);
}

QString removeSystemUnlockCode(const QString& path, ciphers::Cipher cipher, bool& removed,
                               uint owner) {
    // Cleared first, because the rewrite only ever sets it to true. It is set when the line is
    // found, before the file is saved, so it counts only if the returned string is empty.
    removed = false;
    return rewriteSystemUnlockCode(path, cipher, nullptr, owner, &removed);
}

} // namespace ciphendo::platform
