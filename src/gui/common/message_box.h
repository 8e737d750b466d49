// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ciphendo::gui {

// The program's one kind of message: modal, captioned "Ciphendo", no icon, one OK button.
void showAppMessage(QWidget* parent, const QString& text);

} // namespace ciphendo::gui
