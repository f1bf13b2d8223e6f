#!/usr/bin/python3
"""Every text of tivora's code must be translated in every language: runs
lupdate over the sources into copies of the translation files and fails on
any message that is new or left unfinished."""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

source_dir = Path(sys.argv[1])
lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt5/bin/lupdate"
dirs = [str(source_dir / "src" / d) for d in
        ("app", "package", "usb", "discovery", "status", "service", "upgrade", "ui")
        if (source_dir / "src" / d).is_dir()]
failures = []
checked = 0
with tempfile.TemporaryDirectory() as tmp:
    for lang in ("Chinese", "Fr", "Ru", "It", "Es", "Pt"):
        copy = Path(tmp) / f"{lang}.ts"
        shutil.copy(source_dir / "icon" / "res" / f"{lang}.ts", copy)
        subprocess.run([lupdate, "-silent", "-no-obsolete", *dirs, "-ts", str(copy)], check=True)
        for context in ET.parse(copy).getroot().iter("context"):
            for message in context.iter("message"):
                checked += 1
                translation = message.find("translation")
                if translation is None or translation.get("type") == "unfinished" or not (translation.text or "").strip():
                    failures.append(f"{lang}: {context.findtext('name')}: {message.findtext('source')}")
for failure in failures:
    print("untranslated:", failure)
print(f"{checked - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures or checked == 0 else 0)
