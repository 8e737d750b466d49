// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include "core/locks/lock_table.h"
#include "platform/profile_file.h"
#include "platform/qt_text.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>
#include <memory>

namespace ciphendo::platform {

using ciphers::Cipher;

namespace {

const QString kFileName = QStringLiteral("ciphendo/ciphendo.conf");
const QString kLegacyFileName =
    QStringLiteral("Local AppWizard-Generated Applications/Ciphendo.conf");

QString lockKey(Cipher cipher) {
    return QStringLiteral("Unlocked/") + QLatin1String(locks::lockRow(cipher).profileName);
}

const QString kLanguageKey = QStringLiteral("Settings/Language");

// [Exercises] Solved-<id>=true, Hints-<id>=2: one section for every exercise, so a long
// course does not scatter sections through the file.
QString exerciseSolvedKey(const QString& id) {
    return QStringLiteral("Exercises/Solved-%1").arg(id);
}
QString exerciseHintsKey(const QString& id) {
    return QStringLiteral("Exercises/Hints-%1").arg(id);
}
constexpr int kMostHints = 1000;

QString recentFileKey(int index) {
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

// Qt decodes an @Variant(...) value while it parses the file and prints a warning when the
// type it names is unknown. The program never writes such values and reads them as corrupt
// (locked); the warning would only puzzle whoever runs it, so it is dropped while a profile
// is parsed. Every other message goes on to the handler that was there before. Profiles are
// read and written on the main thread only, so one filter is in place at a time.
class QuietVariantDecoding {
public:
    QuietVariantDecoding() { s_previous = qInstallMessageHandler(&filter); }
    ~QuietVariantDecoding() { qInstallMessageHandler(s_previous); }
    QuietVariantDecoding(const QuietVariantDecoding&) = delete;
    QuietVariantDecoding& operator=(const QuietVariantDecoding&) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("QVariant::load")))
            return;
        if (s_previous != nullptr)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// A profile's bytes as QSettings reads them. QSettings keeps the files it parsed in a cache
// for the whole process and says a file could not be parsed only when it parses it, not when
// it takes it from the cache; a private copy of the bytes is parsed afresh every time, and
// is the very bytes that were checked. Only while a QuietVariantDecoding is alive: Qt
// parses when it first needs a value.
class ParsedProfile {
public:
    explicit ParsedProfile(const QByteArray& bytes) {
        if (m_copy.open() && m_copy.write(bytes) == bytes.size() && m_copy.flush()) {
            m_copy.close();
            m_settings = std::make_unique<QSettings>(m_copy.fileName(), QSettings::IniFormat);
            (void)m_settings->allKeys(); // parses, so that status() tells
        }
    }
    // False when the copy could not be made (no room in the temporary folder).
    bool copied() const { return m_settings != nullptr; }
    bool ok() const { return m_settings && m_settings->status() == QSettings::NoError; }
    // Only when ok().
    const QSettings& settings() const { return *m_settings; }

private:
    QTemporaryFile m_copy;
    std::unique_ptr<QSettings> m_settings;
};

// QSettings writes back some entries that it reads (a key of "/" alone, in a section "[]")
// in a form it cannot parse again, and the profile would then read as damaged from that
// write on, every value with it. The write is made on a private copy of the bytes first.
bool savesReadably(const QByteArray& bytes,
                   const std::vector<std::pair<QString, QVariant>>& values) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : values) {
            if (value.isNull())
                settings.remove(key);
            else
                settings.setValue(key, value);
        }
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile saved(copy.fileName());
    if (!saved.open(QIODevice::ReadOnly))
        return false;
    return ParsedProfile(saved.readAll()).ok();
}

// A file of the system's folders a read may open: a regular one of a sane size, whoever
// owns it (root, as a rule).
bool readable(ProfileFileState state) {
    return state == ProfileFileState::Regular || state == ProfileFileState::OtherOwner;
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString readProblem(ProfileFileState state, const QString& path) {
    switch (state) {
    case ProfileFileState::NotRegular:
        return QCoreApplication::translate(
                   "ciphendo", "The profile %1 is not a regular file and was not read; every "
                               "cipher counts as locked.")
            .arg(shown(path));
    case ProfileFileState::DanglingLink:
        return QCoreApplication::translate(
                   "ciphendo", "The profile %1 is a link to a missing file; every cipher counts "
                               "as locked.")
            .arg(shown(path));
    case ProfileFileState::TooLarge:
        return QCoreApplication::translate(
                   "ciphendo", "The profile %1 is larger than 1 MB and was not read; every cipher "
                               "counts as locked.")
            .arg(shown(path));
    case ProfileFileState::OtherOwner:
        return QCoreApplication::translate(
                   "ciphendo", "The profile %1 belongs to another user and was not read; every "
                               "cipher counts as locked.")
            .arg(shown(path));
    default:
        return {};
    }
}

QString notSaved(const QString& why) {
    return QCoreApplication::translate("ciphendo", "The change was not saved: %1").arg(why);
}

QString cannotBeSavedBack(const QString& path) {
    return notSaved(QCoreApplication::translate(
                        "ciphendo", "the profile %1 holds an entry that cannot be saved "
                                    "back as it was read; it was left as it is.")
                        .arg(shown(path)));
}

// QSettings says only that it could not write; a folder without room left is the one cause
// the user can tell from the rest, and permissions would send them looking in vain.
QString cannotBeWritten(const QString& path) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    constexpr qint64 kNoRoom = 64 * 1024;
    if (storage.isValid() && storage.bytesAvailable() < kNoRoom)
        return notSaved(
            QCoreApplication::translate("ciphendo", "the disk that holds the profile %1 is full.")
                .arg(shown(path)));
    return notSaved(QCoreApplication::translate(
                        "ciphendo", "the profile %1 cannot be written (check the permissions of "
                                    "the file and its folder).")
                        .arg(shown(path)));
}

QString writeProblem(ProfileFileState state, const QString& path) {
    switch (state) {
    case ProfileFileState::NotRegular:
        return notSaved(
            QCoreApplication::translate("ciphendo", "the profile %1 is not a regular file.")
                .arg(shown(path)));
    case ProfileFileState::DanglingLink:
        return notSaved(
            QCoreApplication::translate("ciphendo", "the profile %1 is a link to a missing file.")
                .arg(shown(path)));
    case ProfileFileState::TooLarge:
        return notSaved(
            QCoreApplication::translate("ciphendo", "the profile %1 is larger than 1 MB.")
                .arg(shown(path)));
    case ProfileFileState::OtherOwner:
        return notSaved(
            QCoreApplication::translate("ciphendo", "the profile %1 belongs to another user.")
                .arg(shown(path)));
    default:
        return {};
    }
}

// A lock value as the program writes it, a plain integer of 32 bits, or a word that an
// administrator writes in a system profile for yes or no (true, yes, on; false, no, off, in
// any case). Anything else (other text, a list, a serialised Qt type, a number out of range)
// is corrupt and reads as locked.
std::int32_t lockValue(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return locks::kLockedValue;
    const QString word = value.toString().trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on")
        return locks::kUnlockedValue;
    // Read wider than int first: QVariant would cut 4294967296 down to 0 and call it fine.
    bool ok = false;
    const qlonglong number = word.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return locks::kLockedValue;
    return static_cast<std::int32_t>(number);
}

} // namespace

ProfileLocation Profile::defaultLocation() {
    ProfileLocation location;
    // The user's folder first, then $XDG_CONFIG_DIRS; both honour the environment.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    folders.removeAll(home);
    location.file = home + u'/' + kFileName;
    location.legacyFile = home + u'/' + kLegacyFileName;
    for (const QString& folder : folders)
        location.systemFiles << folder + u'/' + kFileName << folder + u'/' + kLegacyFileName;
    return location;
}

Profile::Profile(ProfileLocation location) : m_location(std::move(location)) {}

std::vector<QVariant> Profile::read(const QStringList& keys, QString* problem) {
    // Until the first write copies it over, the earlier file is the user's profile.
    ProfileFileState state = inspectProfileFile(m_location.file);
    QString userFile = m_location.file;
    if (state == ProfileFileState::Missing) {
        userFile = m_location.legacyFile;
        state = inspectProfileFile(userFile);
    }
    if (problem != nullptr)
        *problem = readProblem(state, userFile);

    std::vector<QVariant> values(static_cast<std::size_t>(keys.size()));
    const QuietVariantDecoding quiet;
    // The user's own file only: one that another user (root, after a sudo) left in the
    // folder is neither read nor written, or its locks would count for this user.
    QStringList sources;
    if (state == ProfileFileState::Regular)
        sources << userFile;
    for (const QString& file : m_location.systemFiles)
        if (readable(inspectProfileFile(file)))
            sources << file;
    for (const QString& file : sources) {
        const std::optional<QByteArray> bytes = readProfileBytes(file);
        const std::optional<ParsedProfile> parsed =
            bytes ? std::make_optional<ParsedProfile>(*bytes) : std::nullopt;
        // A user's own file that is there but cannot be read is worth a word; one that was
        // read but not parsed reads as locked without one, as every corrupt value does.
        if ((!parsed || !parsed->copied()) && file == userFile && problem != nullptr)
            *problem = QCoreApplication::translate(
                           "ciphendo", "The profile %1 cannot be read; every cipher counts as "
                                       "locked.")
                           .arg(shown(file));
        // What QSettings makes of a file it could not parse is a guess: none of it counts.
        if (!parsed || !parsed->ok())
            continue;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QVariant& value = values[static_cast<std::size_t>(i)];
            if (value.isNull() && parsed->settings().contains(keys[i]))
                value = parsed->settings().value(keys[i]);
        }
    }
    return values;
}

QString Profile::migrateLegacyFile(const Values& values) {
    const QString& legacy = m_location.legacyFile;
    // An earlier file that cannot be read or parsed holds nothing this program can use.
    const std::optional<QByteArray> bytes =
        readable(inspectProfileFile(legacy)) ? readProfileBytes(legacy) : std::nullopt;
    if (!bytes || !ParsedProfile(*bytes).ok())
        return {};
    // Before the copy is made, so that a refused write leaves no copy behind.
    if (!savesReadably(*bytes, values))
        return cannotBeSavedBack(legacy);
    const QByteArray& contents = *bytes;
    QSaveFile out(m_location.file);
    if (!QDir().mkpath(QFileInfo(m_location.file).absolutePath()) ||
        !out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size() || !out.commit())
        return notSaved(
            QCoreApplication::translate("ciphendo", "the profile %1 could not be created (%2).")
                .arg(shown(m_location.file), out.errorString()));
    return {};
}

QString Profile::write(const Values& values) {
    const QString& path = m_location.file;
    if (const ProfileFileState state = inspectProfileFile(path);
        state == ProfileFileState::Missing) {
        if (QString problem = migrateLegacyFile(values); !problem.isEmpty())
            return problem;
    } else if (state != ProfileFileState::Regular) {
        return writeProblem(state, path);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return notSaved(QCoreApplication::translate(
                            "ciphendo", "the folder %1 of the profile cannot be created.")
                            .arg(shown(folder)));
    switch (takeProfileLock(path)) {
    case ProfileLock::Available:
        break;
    case ProfileLock::Busy:
        return notSaved(QCoreApplication::translate(
                            "ciphendo", "the profile %1 is busy: its lock file %2 stayed taken.")
                            .arg(shown(path), shown(path + QStringLiteral(".lock"))));
    case ProfileLock::CannotCreate:
        return cannotBeWritten(path);
    }
    const QuietVariantDecoding quiet;
    // QSettings would write a file it could not parse all the same, and lose what it skipped.
    if (inspectProfileFile(path) == ProfileFileState::Regular) {
        const std::optional<QByteArray> bytes = readProfileBytes(path);
        if (!bytes)
            return notSaved(
                QCoreApplication::translate("ciphendo", "the profile %1 cannot be read.")
                    .arg(shown(path)));
        const ParsedProfile parsed(*bytes);
        if (!parsed.copied())
            return notSaved(
                QCoreApplication::translate("ciphendo", "the profile %1 cannot be read.")
                    .arg(shown(path)));
        if (!parsed.ok())
            return notSaved(
                QCoreApplication::translate(
                    "ciphendo",
                    "the profile %1 is not a valid settings file; it was left as it is.")
                    .arg(shown(path)));
        if (!savesReadably(*bytes, values))
            return cannotBeSavedBack(path);
    }
    const auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        if (value.isNull())
            settings->remove(key);
        else
            settings->setValue(key, value);
    }
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return cannotBeWritten(path);
    return {};
}

locks::LockFlags Profile::readLockFlags() {
    const std::span<const locks::LockRow> rows = locks::lockTable();
    QStringList keys;
    for (const locks::LockRow& row : rows)
        keys << lockKey(row.cipher);
    QString problem;
    const std::vector<QVariant> values = read(keys, &problem);
    locks::LockFlags flags;
    flags.problem = toU16(problem);
    for (std::size_t i = 0; i < rows.size(); ++i)
        flags.values[rows[i].cipher] = lockValue(values[i]);
    return flags;
}

std::u16string Profile::writeLockFlags(std::span<const locks::LockFlagChange> changes) {
    Values values;
    for (const locks::LockFlagChange& change : changes)
        values.emplace_back(lockKey(change.cipher), change.value);
    return toU16(write(values));
}

QString Profile::writeLockFlag(Cipher cipher, std::int32_t value) {
    const locks::LockFlagChange change{cipher, value};
    return toQString(writeLockFlags({&change, 1}));
}

QString Profile::writeAllLockFlags(std::int32_t value) {
    std::vector<locks::LockFlagChange> changes;
    for (const locks::LockRow& row : locks::lockTable())
        changes.push_back({row.cipher, value});
    return toQString(writeLockFlags(changes));
}

QStringList Profile::recentFiles() {
    QStringList keys;
    for (int i = 0; i < kRecentFileCount; ++i)
        keys << recentFileKey(i);
    QStringList files;
    for (const QVariant& value : read(keys, nullptr))
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            files << value.toString();
    return files;
}

QString Profile::writeRecentFiles(const QStringList& files) {
    Values values;
    for (int i = 0; i < kRecentFileCount; ++i)
        values.emplace_back(recentFileKey(i),
                            i < files.size() ? QVariant(files.at(i)) : QVariant());
    return write(values);
}

QString Profile::language() {
    const QVariant value = read({kLanguageKey}, nullptr).front();
    if (value.typeId() != QMetaType::QString)
        return {};
    QString code = value.toString();
    for (const UiLanguage& language : uiLanguages())
        if (code == QLatin1String(language.code))
            return code;
    return {};
}

QString Profile::writeLanguage(const QString& code) {
    return write({{kLanguageKey, code.isEmpty() ? QVariant() : QVariant(code)}});
}

Profile::ExerciseRecord Profile::exerciseRecord(const QString& id) {
    return exerciseRecords({id}).front();
}

std::vector<Profile::ExerciseRecord> Profile::exerciseRecords(const QStringList& ids) {
    QStringList keys;
    for (const QString& id : ids)
        keys << exerciseSolvedKey(id) << exerciseHintsKey(id);
    const std::vector<QVariant> values = read(keys, nullptr);
    std::vector<ExerciseRecord> records;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QVariant& solved = values[static_cast<std::size_t>(2 * i)];
        const QVariant& hints = values[static_cast<std::size_t>(2 * i + 1)];
        ExerciseRecord record;
        // A value edited by hand into something else reads as unsolved, no hints.
        record.solved = solved.typeId() == QMetaType::QString && solved.toString() == u"true";
        bool ok = false;
        const int taken = hints.toString().toInt(&ok);
        record.hintsTaken = ok && taken >= 0 ? std::min(taken, kMostHints) : 0;
        records.push_back(record);
    }
    return records;
}

QString Profile::writeExerciseSolved(const QString& id) {
    return write({{exerciseSolvedKey(id), QStringLiteral("true")}});
}

QString Profile::writeExerciseHints(const QString& id, int hintsTaken) {
    return write({{exerciseHintsKey(id), QString::number(std::clamp(hintsTaken, 0, kMostHints))}});
}

} // namespace ciphendo::platform
