// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <QSettings>

namespace ciphendo::platform {


int Profile::readInt(const QString& section, const QString& name, int defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization,
                       kApplication);
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    const QVariant value = settings.value(section + u'/' + name);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

void Profile::writeInt(const QString& section, const QString& name, int value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization,
                       kApplication);
    settings.setValue(section + u'/' + name, value);
    settings.sync();
}

} // namespace ciphendo::platform
