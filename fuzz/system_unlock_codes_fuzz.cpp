// SPDX-License-Identifier: GPL-3.0-or-later
// A school's unlock-codes file as an administrator may have edited it: any bytes are either
// read (then every digest kept is a usable one) or refused with the reason and no digest;
// setting and removing one cipher's code keeps every other cipher's, and a refused file is
// left as it was.
#include "fuzz_input.h"

#include "core/locks/lock_table.h"
#include "platform/system_unlock_codes.h"
#include "platform/unlock_code_hash.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>

using namespace ciphendo;

namespace {

std::unique_ptr<QTemporaryDir> folder;

const QByteArray kDigest = QByteArrayLiteral(
    "$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA");

QByteArray contents(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::span<const locks::LockRow> rows = locks::lockTable();
    const ciphers::Cipher cipher =
        rows[data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1)].cipher;
    const bool remove = data.ConsumeBool();
    const std::string text = data.ConsumeRemainingBytesAsString();
    const QByteArray written(text.data(), static_cast<qsizetype>(text.size()));

    const QString path = folder->filePath(QStringLiteral("unlock-codes.conf"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(written) == written.size());
    }
    FUZZ_CHECK(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther));
    const uint owner = ::geteuid();
    const platform::SystemUnlockCodes before = platform::readSystemUnlockCodes(path, owner);
    if (!before.problem.isEmpty())
        FUZZ_CHECK(before.digests.empty());
    for (const auto& [c, digest] : before.digests)
        FUZZ_CHECK(platform::isUsableUnlockDigest(digest));

    bool removed = false;
    const QString problem = remove ? platform::removeSystemUnlockCode(path, cipher, removed, owner)
                                   : platform::writeSystemUnlockCode(path, cipher, kDigest, owner);
    if (!before.problem.isEmpty()) {
        FUZZ_CHECK(!problem.isEmpty() && contents(path) == written);
        return 0;
    }
    FUZZ_CHECK(problem.isEmpty());
    const platform::SystemUnlockCodes after = platform::readSystemUnlockCodes(path, owner);
    FUZZ_CHECK(after.problem.isEmpty());
    std::map<ciphers::Cipher, QByteArray> want = before.digests;
    if (remove) {
        FUZZ_CHECK(removed == (want.erase(cipher) == 1));
    } else {
        want[cipher] = kDigest;
    }
    FUZZ_CHECK(after.digests == want);
    return 0;
}
