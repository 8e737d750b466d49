// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/profile.h"

#include <QStringList>

namespace ciphendo::gui {

// The most recently opened or saved documents, newest first, kept in the profile under
// "Recent File List" as File1, File2, ...; the File menu lists them.
class RecentFileList {
public:
    static constexpr int kSize = platform::Profile::kRecentFileCount;

    RecentFileList();

    // Puts the file first and saves the list; returns the empty string when it was saved,
    // otherwise why not (the list in memory has the file either way).
    QString add(const QString& path);
    // Takes the file off the list and saves it, with the same answer as add().
    QString remove(const QString& path);
    const QStringList& files() const { return m_files; }

private:
    QStringList m_files;
};

} // namespace ciphendo::gui
