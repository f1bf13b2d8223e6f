#!/usr/bin/python3
"""Fills unfinished messages of the translation sources from a JSON table:
{"source text": {"Chinese": "...", "Fr": "...", "Ru": "...", "It": "...", "Es": "...", "Pt": "..."}}.
Usage: scripts/fill-translations.py table.json"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGS = ["Chinese", "Fr", "Ru", "It", "Es", "Pt"]


def main():
    table = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    root_dir = Path(__file__).resolve().parent.parent / "icon" / "res"
    missing = set()
    for lang in LANGS:
        path = root_dir / f"{lang}.ts"
        tree = ET.parse(path)
        for message in tree.getroot().iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            entry = table.get(source, {}).get(lang)
            if entry:
                translation.text = entry
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished":
                missing.add(source)
        ET.indent(tree, space="    ")
        with open(path, "wb") as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(out, encoding="utf-8", xml_declaration=False)
            out.write(b"\n")
    for source in sorted(missing):
        print("untranslated:", source)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
