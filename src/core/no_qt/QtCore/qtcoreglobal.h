// SPDX-License-Identifier: GPL-3.0-or-later
#error "src/core must not depend on Qt: move this code to src/platform or src/gui"
