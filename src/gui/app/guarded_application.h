// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace ciphendo::gui {

// The application object. Every operation of every window starts from an event, so this is
// the one boundary around all of them: an allocation that fails anywhere in a press ends that
// press with "Out of memory." instead of the program. The operations write their boxes only
// once their result is complete, so the boxes stay as they were.
class GuardedApplication final : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ciphendo::gui
