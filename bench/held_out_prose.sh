#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the held-out prose the solver benchmark reads: one UTF-8 file per language, in
# genres the language tables were not built from (their sources are in data/README.md).
#
#   English  licences (/usr/share/common-licenses) and the literature, wisdom and people
#            fortunes (package fortunes)
#   German   the anecdotes, poems, quotations and sayings of fortunes-de
#   French   the Debian FAQ (debian-faq-fr) and the New Maintainers' Guide (maint-guide-fr)
#   Spanish  the Spanish fortunes (fortunes-es) and the New Maintainers' Guide (maint-guide-es)
#
#   sudo apt-get install fortunes fortunes-de fortunes-es debian-faq-fr maint-guide-fr maint-guide-es
#   bench/held_out_prose.sh [DIR]     # default build/bench/prose
set -eu
out=${1:-build/bench/prose}
mkdir -p "$out"
f=/usr/share/games/fortunes
cat /usr/share/common-licenses/GPL-3 /usr/share/common-licenses/LGPL-2.1 \
    /usr/share/common-licenses/Apache-2.0 /usr/share/common-licenses/MPL-2.0 \
    /usr/share/common-licenses/Artistic "$f/literature" "$f/wisdom" "$f/people" >"$out/en.txt"
cat "$f"/de/anekdoten.u8 "$f"/de/gedichte.u8 "$f"/de/zitate.u8 "$f"/de/sprichworte.u8 \
    "$f"/de/wusstensie.u8 "$f"/de/letzteworte.u8 >"$out/de.txt"
zcat /usr/share/doc/debian/FAQ/debian-faq.fr.txt.gz \
    /usr/share/doc/maint-guide-fr/maint-guide.fr.txt.gz >"$out/fr.txt"
for x in "$f"/es/*.fortunes.u8; do cat "$x"; done >"$out/es.txt"
zcat /usr/share/doc/maint-guide-es/maint-guide.es.txt.gz >>"$out/es.txt"
wc -c "$out"/*.txt
