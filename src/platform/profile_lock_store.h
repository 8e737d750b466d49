// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/lock_profile.h"

namespace ciphendo::platform {

// The lock values in the application profile, for front ends that have no workbench host
// (the command line).
class ProfileLockStore final : public locks::LockProfile {
public:
    int readInt(std::u16string_view section, std::u16string_view name, int defaultValue) override;
    void writeInt(std::u16string_view section, std::u16string_view name, int value) override;
};

} // namespace ciphendo::platform
