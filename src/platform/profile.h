// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/lock_profile.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace ciphendo::platform {

// Where the profile lives: the user's file, the file of earlier versions that is read until
// the first write copies it over, and the system-wide files whose values count where the
// user's file has none (an administrator's pre-unlocked ciphers).
struct ProfileLocation {
    QString file;
    QString legacyFile;
    QStringList systemFiles;
};

// The application profile, shared by the workbench and the command line: every section, key
// and default the program keeps is here. Each read takes the file as it is on disk now, so
// windows opened later see what other windows and processes wrote; each write stores all
// its values at once, only into a regular file of this user's, and says when it failed.
class Profile final : public locks::LockProfile {
public:
    // The names the program gives itself to Qt before anything else runs.
    static constexpr const char* kOrganization = "ciphendo";
    static constexpr const char* kApplication = "Ciphendo";
    static constexpr int kRecentFileCount = 4;

    // $XDG_CONFIG_HOME/ciphendo/ciphendo.conf (so XDG_CONFIG_HOME moves it), the earlier
    // "Local AppWizard-Generated Applications/Ciphendo.conf" beside it, and the same two
    // names under every $XDG_CONFIG_DIRS folder (/etc/xdg by default).
    static ProfileLocation defaultLocation();

    explicit Profile(ProfileLocation location = defaultLocation());

    locks::LockFlags readLockFlags() override;
    std::u16string writeLockFlags(std::span<const locks::LockFlagChange> changes) override;
    // One cipher's value, or all five, in one write (tools and tests start from these).
    QString writeLockFlag(ciphers::Cipher cipher, std::int32_t value);
    QString writeAllLockFlags(std::int32_t value);

    // "Recent File List", File1 to File4, newest first; missing entries are skipped.
    QStringList recentFiles();
    // Returns the empty string when saved, otherwise why not.
    QString writeRecentFiles(const QStringList& files);

    // The language chosen in Preferences ("de", ...), or empty to follow the system; a value
    // the program does not offer reads as empty.
    QString language();
    QString writeLanguage(const QString& code);

    // What the profile keeps of an exercise (by its exerciseId()): whether it was solved and
    // how many hints were taken. An exercise it does not know is unsolved with none taken.
    struct ExerciseRecord {
        bool solved = false;
        int hintsTaken = 0;
    };
    ExerciseRecord exerciseRecord(const QString& id);
    // The records of many exercises in one read, in the order of `ids` (Help > Exercises).
    std::vector<ExerciseRecord> exerciseRecords(const QStringList& ids);
    // Each returns the empty string when saved, otherwise why not.
    QString writeExerciseSolved(const QString& id);
    QString writeExerciseHints(const QString& id, int hintsTaken);

    const ProfileLocation& location() const { return m_location; }

private:
    using Values = std::vector<std::pair<QString, QVariant>>; // key -> value (null: remove)

    // The values of the keys, from the first file that has each; a file that cannot be read
    // counts as empty. `problem` says why the user's own file could not be read.
    std::vector<QVariant> read(const QStringList& keys, QString* problem);
    QString write(const Values& values);
    // Copies the earlier versions' file to the user's place before the first write of `values`.
    QString migrateLegacyFile(const Values& values);

    ProfileLocation m_location;
};

} // namespace ciphendo::platform
