// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/lock_profile.h"

#include <map>
#include <string>
#include <vector>

// Lock values in a map, every write kept as the batch it came in. A write problem makes
// every write fail and change nothing, as the real profile does.
class FakeLockProfile final : public ciphendo::locks::LockProfile {
public:
    std::map<ciphendo::ciphers::Cipher, std::int32_t> values;
    std::vector<std::vector<ciphendo::locks::LockFlagChange>> writes;
    int reads = 0;
    std::u16string readProblem;
    std::u16string writeProblem;

    ciphendo::locks::LockFlags readLockFlags() override {
        ++reads;
        ciphendo::locks::LockFlags flags;
        flags.problem = readProblem;
        if (readProblem.empty())
            for (const auto& [cipher, value] : values)
                flags.values[cipher] = value;
        return flags;
    }

    std::u16string
    writeLockFlags(std::span<const ciphendo::locks::LockFlagChange> changes) override {
        if (!writeProblem.empty())
            return writeProblem;
        writes.emplace_back(changes.begin(), changes.end());
        for (const ciphendo::locks::LockFlagChange& change : changes)
            values[change.cipher] = change.value;
        return {};
    }
};
