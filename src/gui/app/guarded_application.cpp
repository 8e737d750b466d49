// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/guarded_application.h"

#include "core/analysis/messages.h"
#include "gui/common/message_box.h"
#include "platform/translations.h"

#include <new>

namespace ciphendo::gui {

// Hands each event on to Qt and turns only std::bad_alloc into a message, reporting that event as
// not handled; other exceptions pass through to the caller.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        showAppMessage(QApplication::activeWindow(),
                       platform::translatedMessage(analysis::kOutOfMemory));
        return false;
    }
}

} // namespace ciphendo::gui
