#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the prose the breaking benchmarks measure on into DIR/en.txt, de.txt, fr.txt and
# es.txt: texts that Debian ships in all four languages and that the language tables are not
# built from, of genres they do not hold.
#   English  the licences in /usr/share/common-licenses and the New Maintainers' Guide
#   others   the New Maintainers' Guide in the language (a tutorial)
# Program listings (<pre>) are left out: they are not prose in any language.
#
#   apt-get install maint-guide maint-guide-de maint-guide-fr maint-guide-es
#   bench/held_out_texts.sh /tmp/held-out
set -eu
dir=${1:?usage: held_out_texts.sh DIR}
mkdir -p "$dir"

prose() {
    python3 - "$@" <<'PY'
import html.parser, sys

class Prose(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.skip = 0
        self.out = []
    def handle_starttag(self, tag, attrs):
        if tag in ("pre", "script", "style"):
            self.skip += 1
    def handle_endtag(self, tag):
        if tag in ("pre", "script", "style") and self.skip:
            self.skip -= 1
    def handle_data(self, data):
        if not self.skip:
            self.out.append(data)

for name in sys.argv[1:]:
    p = Prose()
    with open(name, encoding="utf-8", errors="replace") as f:
        p.feed(f.read())
    sys.stdout.write(" ".join(" ".join(p.out).split()) + "\n")
PY
}

guide() {
    folder=/usr/share/doc/maint-guide$2/html
    if [ ! -d "$folder" ]; then
        echo "held_out_texts.sh: $folder is missing (apt-get install maint-guide$2)" >&2
        exit 1
    fi
    prose "$folder"/*."$1".html
}

{
    for licence in GPL-3 GPL-2 LGPL-2.1 Apache-2.0 MPL-2.0 GFDL-1.3 Artistic; do
        cat "/usr/share/common-licenses/$licence"
    done
    guide en ""
} > "$dir/en.txt"
guide de -de > "$dir/de.txt"
guide fr -fr > "$dir/fr.txt"
guide es -es > "$dir/es.txt"
wc -c "$dir"/*.txt >&2
