#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The strip that scripts/build-deb.sh hands to CPack: the same sections go as with Debian's
# own dh_strip, so the packaged programs carry no compiler notes (.comment, .note).
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
