// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/recent_file_list.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace ciphendo::gui {

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString key(int index) {
    return kSection + QStringLiteral("/File%1").arg(index + 1);
}

// The same settings file as platform::Profile.
std::unique_ptr<QSettings> openProfile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       platform::Profile::kOrganization,
                                       platform::Profile::kApplication);
}
} // namespace

RecentFileList::RecentFileList() {
    const auto settings = openProfile();
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings->value(key(i)).toString();
        if (!path.isEmpty())
            m_files.append(path);
    }
}

void RecentFileList::add(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
    write();
}

void RecentFileList::write() const {
    const auto settings = openProfile();
    for (int i = 0; i < kSize; ++i) {
        if (i < m_files.size())
            settings->setValue(key(i), m_files.at(i));
        else
            settings->remove(key(i));
    }
}

} // namespace ciphendo::gui
