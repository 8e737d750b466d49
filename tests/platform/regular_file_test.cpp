// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the files a user names: only regular files, never a wait on a FIFO,
// a size limit checked before anything is read, writes that fail leave the old file whole,
// and names that are not valid UTF-8 still reach their files.
#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/utf8_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ciphendo;

namespace {

class Files : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static std::optional<QByteArray> readRegular(const QString& path, QString& error,
                                                 qint64 maxBytes = qint64{1} << 20) {
        return platform::readRegularFile(path, maxBytes, error);
    }
};

} // namespace

TEST_F(Files, ReadsARegularFileAndASymlinkToOne) {
    write(path("a.txt"), "Veni, vidi, vici.");
    ASSERT_TRUE(QFile::link(path("a.txt"), path("link.txt")));
    QString error;
    EXPECT_EQ(readRegular(path("a.txt"), error), QByteArray("Veni, vidi, vici."));
    EXPECT_EQ(readRegular(path("link.txt"), error), QByteArray("Veni, vidi, vici."));
    write(path("empty.txt"), {});
    EXPECT_EQ(readRegular(path("empty.txt"), error), QByteArray());
}

// A FIFO would wait for a writer for ever, a device could be endless or have effects of its
// own: each is refused with what it is, at once.
TEST_F(Files, RefusesEverythingButRegularFiles) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.crypt")).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder.crypt"));
    ASSERT_TRUE(QFile::link(path("pipe.crypt"), path("link-to-pipe.crypt")));
    const struct {
        QString path;
        const char* reason;
    } rows[] = {
        {path("pipe.crypt"), "named pipe"},
        {path("link-to-pipe.crypt"), "named pipe"},
        {QStringLiteral("/dev/zero"), "device"},
        {QStringLiteral("/dev/null"), "device"},
        {path("folder.crypt"), "folder"},
        {path("missing.crypt"), "No such file or directory"},
    };
    for (const auto& row : rows) {
        QString error;
        EXPECT_FALSE(readRegular(row.path, error)) << row.path.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(row.reason))) << error.toStdString();
    }
}

// The size is checked before a byte is read: a sparse 2 GB file costs nothing.
TEST_F(Files, RefusesAFileOverTheLimitBeforeReadingIt) {
    QFile big(path("big.crypt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64{2} << 30));
    big.close();
    QString error;
    EXPECT_FALSE(platform::readRegularFile(path("big.crypt"), qint64{256} << 20, error));
    EXPECT_EQ(error, QStringLiteral("It is too large (2.1 GB; the limit is 268.4 MB)."));
    write(path("eleven.txt"), "eleven byte");
    EXPECT_FALSE(readRegular(path("eleven.txt"), error, 10));
    EXPECT_EQ(readRegular(path("eleven.txt"), error, 11), QByteArray("eleven byte"));
}

TEST_F(Files, ReadsAFileWhoseNameIsNotValidUtf8) {
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xE9 \xFF.txt";
    FILE* raw = std::fopen(native.constData(), "wb");
    ASSERT_NE(raw, nullptr);
    std::fputs("latin-1 name", raw);
    std::fclose(raw);
    // QTemporaryDir cannot name it either, so it could not clean it up.
    struct Unlink {
        QByteArray path;
        ~Unlink() { ::unlink(path.constData()); }
    } unlink{native};
    const QString name = platform::pathFromNative(native);
    EXPECT_TRUE(platform::holdsRawBytes(name));
    EXPECT_EQ(platform::displayFileName(name), QStringLiteral("caf\uFFFD \uFFFD.txt"));
    QString error;
    EXPECT_EQ(readRegular(name, error), QByteArray("latin-1 name")) << error.toStdString();
    // Writing goes through Qt, which cannot reach such a name: refused, never another file.
    EXPECT_FALSE(platform::writeRegularFile(name, "x", error));
    EXPECT_TRUE(error.contains(QStringLiteral("not valid UTF-8")));
}

// Every byte string maps to a name and back unchanged; valid UTF-8 maps as Qt maps it.
TEST(NativePath, MapsEveryByteStringBothWays) {
    std::vector<QByteArray> samples = {"plain/ascii.txt",
                                       "caf\xC3\xA9.txt",
                                       "\xF0\x9F\x98\x80",
                                       "\xE9t\xE9",
                                       "\xC3",
                                       "\xED\xA0\x80 surrogate",
                                       "\xC0\xAF overlong",
                                       "\xF4\x90\x80\x80 too high",
                                       "\x80"};
    for (int b = 0; b < 256; ++b)
        samples.push_back(QByteArray(1, static_cast<char>(b)) + "x");
    for (const QByteArray& native : samples) {
        const QString path = platform::pathFromNative(native);
        EXPECT_EQ(platform::nativePath(path), native) << native.toHex().toStdString();
        const bool valid = QString::fromUtf8(native).toUtf8() == native;
        EXPECT_EQ(platform::holdsRawBytes(path), !valid) << native.toHex().toStdString();
        if (valid) {
            EXPECT_EQ(path, QString::fromUtf8(native));
        }
    }
}

TEST_F(Files, WritesAtomicallyAndOnlyRegularFiles) {
    QString error;
    ASSERT_TRUE(platform::writeRegularFile(path("new.crypt"), "first", error));
    ASSERT_TRUE(platform::writeRegularFile(path("new.crypt"), "second", error));
    EXPECT_EQ(read(path("new.crypt")), QByteArray("second"));

    // A symlink to a regular file is followed, and stays a symlink.
    write(path("target.crypt"), "old");
    ASSERT_TRUE(QFile::link(path("target.crypt"), path("link.crypt")));
    ASSERT_TRUE(platform::writeRegularFile(path("link.crypt"), "through the link", error));
    EXPECT_TRUE(QFileInfo(path("link.crypt")).isSymLink());
    EXPECT_EQ(read(path("target.crypt")), QByteArray("through the link"));

    // Anything else is refused and left as it is: a FIFO stays a FIFO, a device a device.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.crypt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling.crypt")));
    QDir(dir.path()).mkdir(QStringLiteral("folder.crypt"));
    for (const QString& target : {path("pipe.crypt"), path("dangling.crypt"), path("folder.crypt"),
                                  QStringLiteral("/dev/null")}) {
        EXPECT_FALSE(platform::writeRegularFile(target, "x", error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe.crypt")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
}

// Read-only means read-only, for root too (who could replace it anyway).
TEST_F(Files, LeavesAReadOnlyFileWhole) {
    write(path("handed-in.crypt"), "the student's work");
    ASSERT_TRUE(QFile::setPermissions(path("handed-in.crypt"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QString error;
    EXPECT_FALSE(platform::writeRegularFile(path("handed-in.crypt"), "overwritten", error));
    EXPECT_EQ(error, QStringLiteral("It is read-only."));
    EXPECT_EQ(read(path("handed-in.crypt")), QByteArray("the student's work"));
}

// A disk that fills up halfway (here: a file size limit) fails the save, says why and
// leaves the old file as it was, with no temporary file left behind.
TEST_F(Files, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    write(path("work.crypt"), "old contents");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written =
        platform::writeRegularFile(path("work.crypt"), QByteArray(1 << 20, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(path("work.crypt")), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"work.crypt"});
}

TEST(Utf8Text, KeepsEveryCharacterAndRefusesWhatIsNotText) {
    QString error;
    EXPECT_EQ(platform::decodeUtf8Text("\xEF\xBB\xBFKhoor\r\n", error),
              QStringLiteral("\uFEFFKhoor\r\n"));
    EXPECT_EQ(platform::decodeUtf8Text({}, error), QString());
    EXPECT_FALSE(platform::decodeUtf8Text("caf\xE9", error));
    EXPECT_EQ(error, QStringLiteral("It is not a UTF-8 text file."));
    EXPECT_FALSE(platform::decodeUtf8Text(QByteArray("PK\x03\x04\0\0", 6), error));
    EXPECT_TRUE(error.contains(QStringLiteral("NUL")));
}

TEST(Utf8Text, FindsLoneSurrogates) {
    EXPECT_FALSE(platform::holdsLoneSurrogate(u"abc \xD83D\xDE00"));
    EXPECT_TRUE(platform::holdsLoneSurrogate(u"\xD83D"));
    EXPECT_TRUE(platform::holdsLoneSurrogate(u"\xDE00\xD83D"));
    EXPECT_TRUE(platform::holdsLoneSurrogate(u"a\xDC00"));
}
