// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <QSettings>

#include <limits>

namespace ciphendo::platform {

int Profile::readInt(const QString& section, const QString& name, int defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    const QVariant value = settings.value(section + u'/' + name);
    // Read wider than int first: QVariant would cut 4294967296 down to 0 and call it fine.
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(number);
}

void Profile::writeInt(const QString& section, const QString& name, int value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
    settings.setValue(section + u'/' + name, value);
    settings.sync();
}

} // namespace ciphendo::platform
