// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace ciphendo::gui {

// The most recently opened or saved documents, newest first, kept in the profile under
// "Recent File List" as File1, File2, ...; the File menu lists them.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    RecentFileList();

    void add(const QString& path);
    void remove(const QString& path);
    const QStringList& files() const { return m_files; }

private:
    void write() const;

    QStringList m_files;
};

} // namespace ciphendo::gui
