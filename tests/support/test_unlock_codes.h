// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QHash>
#include <QString>

// The unlock codes this build was configured with, read at run time from the file the
// configure step writes into the build tree: a test program must not hold them itself.
inline QString testUnlockCode(const QString& cipher) {
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> table;
        QFile file(QStringLiteral(CIPHENDO_UNLOCK_CODES_FILE));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            while (!file.atEnd()) {
                const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u' ');
                if (fields.size() == 2)
                    table.insert(fields[0], fields[1]);
            }
        return table;
    }();
    return codes.value(cipher);
}
