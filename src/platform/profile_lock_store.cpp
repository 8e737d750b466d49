// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_lock_store.h"

#include "platform/profile.h"
#include "platform/qt_text.h"

namespace ciphendo::platform {

// Passes the lock interface's reads and writes straight to the application profile, turning each
// section and name into a Qt string; it keeps no copy of a value.
int ProfileLockStore::readInt(std::u16string_view section, std::u16string_view name,
                              int defaultValue) {
    return Profile::readInt(toQString(section), toQString(name), defaultValue);
}

void ProfileLockStore::writeInt(std::u16string_view section, std::u16string_view name, int value) {
    Profile::writeInt(toQString(section), toQString(name), value);
}

} // namespace ciphendo::platform
