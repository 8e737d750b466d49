// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/recent_file_list.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>

namespace ciphendo::gui {

// Reads the stored list once, then edits it in memory and writes it back whole after each change.
RecentFileList::RecentFileList() : m_files(platform::Profile().recentFiles()) {}

QString RecentFileList::add(const QString& path) {
    // Makes "b.txt" and "a/../b.txt" one entry, so removeAll() finds the earlier duplicate;
    // symbolic links are not resolved.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
    return platform::Profile().writeRecentFiles(m_files);
}

QString RecentFileList::remove(const QString& path) {
    // An unlisted path returns the empty string without writing the profile.
    if (m_files.removeAll(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) == 0)
        return {};
    return platform::Profile().writeRecentFiles(m_files);
}

} // namespace ciphendo::gui
