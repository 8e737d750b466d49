// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's values as hand editing, another program or a damaged disk may leave them, in
// the user's file, the earlier versions' file and a system file: every read gives values the
// program can use (a lock flag, recent files, a language it offers, an exercise's record
// within its bounds), and a write either is refused, leaving the file as it was, or stores
// its value and keeps every other cipher's.
#include "fuzz_input.h"

#include "core/locks/lock_table.h"
#include "platform/profile.h"
#include "platform/translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace ciphendo;

namespace {

std::unique_ptr<QTemporaryDir> folder;

std::optional<QByteArray> contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void put(const QString& path, const std::string& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // A fresh folder each time: the settings cache of the process never sees an old file
    // under a new one's name.
    static int run = 0;
    const QString where = folder->filePath(QString::number(++run));
    FUZZ_CHECK(QDir().mkpath(where));
    platform::ProfileLocation location{where + QStringLiteral("/ciphendo.conf"),
                                       where + QStringLiteral("/legacy.conf"),
                                       {where + QStringLiteral("/system.conf")}};
    const bool userFile = data.ConsumeBool();
    const bool legacyFile = data.ConsumeBool();
    const bool systemFile = data.ConsumeBool();
    const std::span<const locks::LockRow> rows = locks::lockTable();
    const ciphers::Cipher cipher =
        rows[data.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1)].cipher;
    const auto value = data.ConsumeIntegral<std::int32_t>();
    if (systemFile)
        put(location.systemFiles.front(), data.ConsumeRandomLengthString(2048));
    if (legacyFile)
        put(location.legacyFile, data.ConsumeRandomLengthString(2048));
    if (userFile)
        put(location.file, data.ConsumeRemainingBytesAsString());

    platform::Profile profile(location);
    const locks::LockFlags before = profile.readLockFlags();
    FUZZ_CHECK(profile.recentFiles().size() <= platform::Profile::kRecentFileCount);
    if (const QString language = profile.language(); !language.isEmpty()) {
        const std::span<const platform::UiLanguage> offered = platform::uiLanguages();
        FUZZ_CHECK(std::any_of(offered.begin(), offered.end(),
                               [&](const auto& l) { return language == QLatin1String(l.code); }));
    }
    for (const platform::Profile::ExerciseRecord& record :
         profile.exerciseRecords({QStringLiteral("a1b2c3"), QStringLiteral("d4e5f6")}))
        FUZZ_CHECK(record.hintsTaken >= 0 && record.hintsTaken <= 1000);

    const std::optional<QByteArray> old = contents(location.file);
    const QString problem = profile.writeLockFlag(cipher, value);
    if (!problem.isEmpty()) {
        FUZZ_CHECK(contents(location.file) == old);
    } else {
        const locks::LockFlags after = profile.readLockFlags();
        FUZZ_CHECK(after.problem.empty());
        for (const locks::LockRow& row : rows)
            FUZZ_CHECK(after.of(row.cipher) ==
                       (row.cipher == cipher ? value : before.of(row.cipher)));
    }
    QDir(where).removeRecursively();
    return 0;
}
