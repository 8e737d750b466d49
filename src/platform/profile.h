// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ciphendo::platform {

// The application profile, shared by the workbench and the command line. It lives where
// QSettings keeps the settings of organisation "Local AppWizard-Generated Applications",
// application "Ciphendo" (the XDG config directory on Linux, so XDG_CONFIG_HOME moves it).
class Profile {
public:
    static constexpr const char* kOrganization = "Local AppWizard-Generated Applications";
    static constexpr const char* kApplication = "Ciphendo";

    // A stored integer, or the default when the value is missing, not an integer or beyond
    // the 32 bits of a profile integer.
    static int readInt(const QString& section, const QString& name, int defaultValue);
    // Failures to write are ignored: the profile is a convenience, never a reason to stop.
    static void writeInt(const QString& section, const QString& name, int value);
};

} // namespace ciphendo::platform
