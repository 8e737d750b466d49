#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the shipped course from its recipes.

    share/exercises/make_course.py build/bin/ciphendo-cli

Each recipes/LANG.json lists the exercises of one language with their plain texts and keys;
this writes LANG/NAME.crypt for each, through `ciphendo-cli exercise make`, so the documents
hold the cipher text and the digest of the answer and never the answer. Then it adds what a
course has beyond a teacher's hand-out: the level, and for an exercise about finding the
cipher, no word of which one it is. The recipes stay in the source tree (the tests check the
documents against them); only the documents are installed.

Every run draws new salts, so run it only when a recipe has changed, and commit the result.
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent


def make(cli, config, recipe):
    args = [cli, "exercise", "make", recipe["cipher"], "-k", recipe["key"],
            "--title", recipe["title"], "--instructions", recipe["instructions"]]
    if recipe.get("preserve", False):
        args.append("-p")
    for hint in recipe["hints"]:
        args += ["--hint", hint]
    env = dict(os.environ, XDG_CONFIG_HOME=config, LANGUAGE="en")
    made = subprocess.run(args, input=recipe["plain"].encode("utf-8"), env=env,
                          capture_output=True, check=True)
    document = json.loads(made.stdout)
    document["exercise"]["level"] = recipe["level"]
    if recipe.get("hide_cipher", False):
        del document["exercise"]["cipher"]
        document["cipher"] = "none"
    return document


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    cli = sys.argv[1]
    with tempfile.TemporaryDirectory() as config:
        # A profile of its own with every cipher unlocked, as a teacher's would be.
        (pathlib.Path(config) / "ciphendo").mkdir()
        (pathlib.Path(config) / "ciphendo" / "ciphendo.conf").write_text(
            "[Unlocked]\nCaesar=-1\nSubstitution=-1\nVigenere=-1\nColumnar=-1\nAutokey=-1\n")
        for recipes in sorted((HERE / "recipes").glob("*.json")):
            folder = HERE / recipes.stem
            folder.mkdir(exist_ok=True)
            for old in folder.glob("*.crypt"):
                old.unlink()
            for recipe in json.loads(recipes.read_text(encoding="utf-8")):
                document = make(cli, config, recipe)
                text = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=False)
                (folder / recipe["file"]).write_text(text + "\n", encoding="utf-8")
                print(folder.name + "/" + recipe["file"])


if __name__ == "__main__":
    main()
