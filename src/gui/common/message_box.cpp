// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/message_box.h"

#include <QMessageBox>

namespace ciphendo::gui {

void showAppMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ciphendo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("appMessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ciphendo::gui
