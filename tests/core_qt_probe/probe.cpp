// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: src/core code that reaches for Qt stops the build.
#include <QString>

int probe() {
    return QString().size();
}
