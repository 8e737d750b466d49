// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_unlock_codes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ciphendo;

// The built-in place of the school's codes counts only on a file system that holds files and
// below folders that only root may change, all the way up: /proc/PID/cmdline of root's own su
// is root's, with contents its caller chose.
TEST(SystemCodesPlace, OnlyFilesUnderRootsFoldersAreTrusted) {
    EXPECT_TRUE(platform::untrustedSystemFileProblem(QStringLiteral("/proc/self/cmdline"))
                    .contains(QStringLiteral("file system")));
    EXPECT_FALSE(platform::untrustedSystemFileProblem(QStringLiteral("/proc")).isEmpty());
    // A folder on the way that others may write (/tmp) or that is not root's.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.conf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    EXPECT_FALSE(platform::untrustedSystemFileProblem(file).isEmpty());
    if (QFileInfo(QStringLiteral("/etc")).ownerId() == 0 &&
        QFileInfo(QStringLiteral("/")).ownerId() == 0) {
        EXPECT_EQ(platform::untrustedSystemFileProblem(QStringLiteral("/etc/passwd")), QString());
    }
}
