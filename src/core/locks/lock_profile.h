// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ciphendo::locks {

// The integer values of the profile that the locks use. Reading a missing or unreadable
// value gives the default; a write that fails is dropped without a word.
class LockProfile {
public:
    virtual ~LockProfile() = default;
    virtual int readInt(std::u16string_view section, std::u16string_view name,
                        int defaultValue) = 0;
    virtual void writeInt(std::u16string_view section, std::u16string_view name, int value) = 0;
};

} // namespace ciphendo::locks
