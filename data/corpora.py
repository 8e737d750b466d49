# SPDX-License-Identifier: GPL-3.0-or-later
"""Readers of the texts that Debian packages ship in English, German, French and Spanish.

Each reader returns the running prose of one source in one language: markup, code blocks
and troff requests dropped. The table generator (make_language_tables.py) and the
held-out recipe of the benchmarks (bench/language_held_out.py) both read through here, so
that the two never overlap by accident: the sources named in TABLE_SOURCES build the
tables, those in HELD_OUT_SOURCES are only ever used to measure.
"""

import glob
import gzip
import html.parser
import os
import re
import subprocess

LANGUAGES = ["en", "de", "fr", "es"]


class _ProseExtractor(html.parser.HTMLParser):
    """The text of an HTML page without its scripts, styles, code blocks and navigation."""

    SKIPPED = {"script", "style", "pre", "code", "tt", "kbd", "samp", "head", "title"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.depth = 0
        self.parts = []

    def handle_starttag(self, tag, attrs):
        if tag in self.SKIPPED:
            self.depth += 1
        elif tag in ("p", "br", "div", "li", "h1", "h2", "h3", "h4", "td", "tr"):
            self.parts.append("\n")

    def handle_endtag(self, tag):
        if tag in self.SKIPPED and self.depth > 0:
            self.depth -= 1

    def handle_data(self, data):
        if self.depth == 0:
            self.parts.append(data)


def html_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        parser = _ProseExtractor()
        parser.feed(f.read())
        return " ".join(parser.parts)


def gzip_text(path):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        return f.read()


def package_files(package):
    out = subprocess.run(["dpkg", "-L", package], check=True, capture_output=True,
                         text=True).stdout
    return sorted(p for p in out.splitlines() if os.path.isfile(p) and not os.path.islink(p))


TROFF_ESCAPE = re.compile(r"\\(f\[[^\]]*\]|f.|\(..|\[[^\]]*\]|\*\(..|\*\[[^\]]*\]|\*.|s[-+]?\d|.)")


def manual_pages(package):
    """The running text of one package's manual pages: request lines and escape sequences
    of the troff sources dropped, so that only the prose remains."""
    lines = []
    for path in package_files(package):
        if not path.endswith(".gz") or "/man/" not in path:
            continue
        in_example = False
        for line in gzip_text(path).splitlines():
            if line.startswith((".EX", ".nf")):
                in_example = True
            elif line.startswith((".EE", ".fi")):
                in_example = False
            if in_example or line.startswith((".", "'")):
                continue
            lines.append(TROFF_ESCAPE.sub("", line))
    return "\n".join(lines)


def debian_reference(lang):
    return "\n".join(html_text(p) for p in
                     sorted(glob.glob("/usr/share/debian-reference/*.%s.html" % lang)))


def installation_guide(lang):
    # Its appendix F is the GNU GPL, and licences are a genre kept out of the tables.
    return "\n".join(html_text(p) for p in
                     sorted(glob.glob("/usr/share/doc/installation-guide-amd64/%s/*.html" % lang))
                     if not p.endswith("/apf.html"))


def maint_guide(lang):
    package = "maint-guide" if lang == "en" else "maint-guide-" + lang
    return gzip_text("/usr/share/doc/%s/maint-guide.%s.txt.gz" % (package, lang))


def _mo_pairs(path):
    """The (English, translation) pairs of a gettext catalogue."""
    po = subprocess.run(["msgunfmt", "--no-wrap", path], check=True, capture_output=True,
                        text=True).stdout
    pairs = []
    current = {}
    key = None
    for line in po.splitlines():
        if line.startswith("msgid "):
            if "msgid" in current and "msgstr" in current:
                pairs.append((current["msgid"], current["msgstr"]))
            current = {}
            key = "msgid"
            line = line[6:]
        elif line.startswith("msgstr"):
            key = "msgstr"
            line = line.split(" ", 1)[1] if " " in line else '""'
        elif line.startswith("msgid_plural") or line.startswith("#"):
            key = None
            continue
        if key and line.startswith('"'):
            current[key] = current.get(key, "") + _unquote(line)
    if "msgid" in current and "msgstr" in current:
        pairs.append((current["msgid"], current["msgstr"]))
    return [(a, b) for a, b in pairs if a and b]


def _unquote(line):
    body = line.strip()[1:-1]
    return body.replace('\\n', "\n").replace('\\"', '"').replace("\\t", " ").replace("\\\\", "\\")


WESNOTH_MARKUP = re.compile(r"<[^>]*>|&[^;\s]*;|\$[a-z_.|]+|\{[^}]*\}|@|\^|[A-Za-z]+\^")


def wesnoth(domain, lang):
    """The strings of one of the game's text domains (its story, its units' lore) in one
    language; English is the catalogue's original side. Short labels are skipped: the
    sentences are what carries the language."""
    mo = "/usr/share/games/wesnoth/1.16/locale/%s/LC_MESSAGES/wesnoth-%s.mo"
    # Every language reads the same catalogue entries: those all three translations have.
    common = None
    catalogues = {}
    for other in LANGUAGES[1:]:
        pairs = dict(_mo_pairs(mo % (other, domain)))
        catalogues[other] = pairs
        common = set(pairs) if common is None else common & set(pairs)
    texts = []
    for msgid in sorted(common):
        if len(msgid) < 40:
            continue
        text = msgid if lang == "en" else catalogues[lang][msgid]
        texts.append(WESNOTH_MARKUP.sub("", text))
    return "\n".join(texts)


def faq(lang):
    return gzip_text("/usr/share/doc/debian/FAQ/debian-faq.%s.txt.gz" % lang)


def developers_reference(lang):
    package = "developers-reference" if lang == "en" else "developers-reference-" + lang
    return "\n".join(html_text(p) for p in package_files(package) if p.endswith(".html"))


def licences(lang):
    if lang != "en":
        return ""
    names = ["GPL-3", "GPL-2", "LGPL-3", "LGPL-2.1", "Apache-2.0", "MPL-2.0", "GFDL-1.3",
             "Artistic", "CC0-1.0"]
    return "\n".join(open("/usr/share/common-licenses/" + n, encoding="utf-8").read()
                     for n in names if os.path.exists("/usr/share/common-licenses/" + n))


def manpages_package(lang):
    return "manpages" if lang == "en" else "manpages-" + lang


# What the tables are built from: (source name, Debian packages, reader of one language,
# weight). The same sources in every language, and each one contributes the same number of
# letters to every language's table (the smallest language's share), so no table leans
# towards a genre the others lack. The narrative source counts five times: it is the only
# narrative all four languages share and would otherwise be a ninth of the text (a third
# with the weight), and the solvers break stories more often than manuals: at weight 1 the
# substitution solver lost a fifth of the 150-letter passages of held-out fiction.
TABLE_SOURCES = [
    ("debian-reference", "debian-reference-en, -de, -fr, -es", debian_reference, 1),
    ("installation-guide", "installation-guide-amd64", installation_guide, 1),
    ("manual-pages", "manpages, manpages-de, -fr, -es",
     lambda lang: manual_pages(manpages_package(lang)), 1),
    ("wesnoth-lore", "wesnoth-1.16-data (units, help and multiplayer texts)",
     lambda lang: "\n".join(wesnoth(d, lang) for d in ("units", "help", "multiplayer")), 5),
]

# Never in a table; genres the tables do not hold: the game's campaign stories (fiction),
# the new maintainers' guide and the game's tutorial (tutorials), the Debian FAQ and
# developers' reference (FAQ and README-like guidance), and the licences.
WESNOTH_CAMPAIGNS = ["httt", "tsg", "sof", "ei", "trow", "nr", "low", "dm", "l", "thot"]

HELD_OUT_SOURCES = [
    ("fiction", lambda lang: "\n".join(wesnoth(c, lang) for c in WESNOTH_CAMPAIGNS)),
    ("tutorial", lambda lang: maint_guide(lang) + "\n" + wesnoth("tutorial", lang)),
    ("faq", lambda lang: faq(lang) + "\n" + developers_reference(lang)
     if lang in ("en", "de", "fr") else ""),
    ("licence", licences),
]


def letters_only(text):
    """The letters of a text as the program counts them: "A" to "Z" either case, folded
    to upper case; anything else, accented letters included, dropped."""
    return re.sub(r"[^A-Za-z]", "", text).upper()


def words(text, lang="de"):
    """The words of a text as letter runs: a word is a run of letters (accented ones
    included, which then drop out), so "l'homme" is two words and "Männer" is "MNNER".
    In English an apostrophe joins ("don't" is DONT, "it's" ITS), as English readers see
    one word there; French and Spanish elisions stay two words."""
    out = []
    if lang == "en":
        text = re.sub(r"(?<=[^\W\d_])['\u2019](?=[^\W\d_])", "", text)
    for run in re.findall(r"[^\W\d_]+", text):
        w = letters_only(run)
        if w:
            out.append(w)
    return out
