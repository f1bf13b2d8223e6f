#!/usr/bin/python3
"""The help manuals are readable documents: every language has a PDF of a few
pages that also walks through the demonstration, whose body text is set at 10-12 pt, with larger headings, spread over
the width of the page (not shrunk into a corner). Reads the PDFs with
poppler's pdfinfo and pdftotext -bbox.

With --make-help it also checks that make-help embeds the screenshots that
exist and leaves out the blocks of those that do not.

usage: check_help_pdfs.py <help folder> [--make-help <make-help> <help_en.html>]"""
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

LANGUAGES = ("en", "zh", "fr", "ru", "it", "es", "pt")
# A word's box is taller than its font size (ascent plus descent): 1.16-1.17
# times for the fonts the manuals use. Body text of 10-12 pt gives boxes
# within these bounds.
BODY_HEIGHT = (10 * 1.12, 12 * 1.22)
MIN_PAGES = 3
# A few pages: a manual that grows past this is no longer one a user reads.
MAX_PAGES = 12

folder = Path(sys.argv[1])
failures = []


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
    for line in info.splitlines():
        if line.startswith("Pages:"):
            return int(line.split()[1])
    return 0


def words_of(pdf):
    xml = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], check=True, capture_output=True).stdout
    # The output is XHTML; drop the namespace to walk it simply.
    root = ET.fromstring(xml.replace(b'xmlns="http://www.w3.org/1999/xhtml"', b""))
    pages = []
    for page in root.iter("page"):
        words = [(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")), float(w.get("yMax")), w.text or "")
                 for w in page.iter("word")]
        pages.append((float(page.get("width")), words))
    return pages


for lang in LANGUAGES:
    pdf = folder / f"User_helpfile_{lang}.pdf"
    if not pdf.is_file():
        failures.append(f"{lang}: {pdf} is missing")
        continue
    count = pages_of(pdf)
    if not MIN_PAGES <= count <= MAX_PAGES:
        failures.append(f"{lang}: {count} pages, want {MIN_PAGES}-{MAX_PAGES}")
    pages = words_of(pdf)
    # Every manual walks through the demonstration.
    if not any("scripts/demo" in text for _, words in pages for (*_, text) in words):
        failures.append(f"{lang}: the demonstration (scripts/demo) is not described")
    heights = [y1 - y0 for _, words in pages for (_, y0, _, y1, _) in words]
    if not heights:
        failures.append(f"{lang}: no text")
        continue
    body = statistics.median(heights)
    if not BODY_HEIGHT[0] <= body <= BODY_HEIGHT[1]:
        failures.append(f"{lang}: body text boxes {body:.2f} pt high, want {BODY_HEIGHT[0]:.1f}-{BODY_HEIGHT[1]:.1f}"
                        " (10-12 pt text)")
    if max(heights) < body * 1.3:
        failures.append(f"{lang}: no heading larger than the body text")
    for number, (width, words) in enumerate(pages, 1):
        if not words:
            failures.append(f"{lang}: page {number} is empty")
            continue
        spread = max(w[2] for w in words) - min(w[0] for w in words)
        # Half the page: a short closing page of wide Chinese lines still passes,
        # text shrunk into a corner does not.
        if spread < width * 0.5:
            failures.append(f"{lang}: page {number}: text spans {spread:.0f} of {width:.0f} pt")
    print(f"{lang}: {count} pages, body boxes {body:.2f} pt, {len(heights)} words")



def write_png(path, width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + b"\x40\x90\xff" * width for _ in range(height))
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def images_in(pdf):
    listing = subprocess.run(["pdfimages", "-list", str(pdf)], check=True, capture_output=True, text=True).stdout
    return [line.split() for line in listing.splitlines()[2:] if line.strip()]


if len(sys.argv) == 5 and sys.argv[2] == "--make-help":
    make_help, html = sys.argv[3], sys.argv[4]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        shots = Path(tmp) / "shots"
        shots.mkdir()
        write_png(shots / "main-table.png", 640, 400)
        with_shot = Path(tmp) / "with.pdf"
        without = Path(tmp) / "without.pdf"
        subprocess.run([make_help, html, str(with_shot), str(shots)], check=True, env=env, capture_output=True)
        subprocess.run([make_help, html, str(without), str(Path(tmp) / "none")], check=True, env=env,
                       capture_output=True)
        found = images_in(with_shot)
        if [(row[3], row[4]) for row in found] != [("640", "400")]:
            failures.append(f"screenshots: want the one 640x400 picture embedded, found {found}")
        if images_in(without):
            failures.append("screenshots: a picture was embedded from an empty folder")
        caption = "The main window with a list of watched printers."
        text_with = subprocess.run(["pdftotext", str(with_shot), "-"], check=True, capture_output=True, text=True).stdout
        text_without = subprocess.run(["pdftotext", str(without), "-"], check=True, capture_output=True,
                                      text=True).stdout
        if caption not in " ".join(text_with.split()):
            failures.append("screenshots: the caption of an embedded picture is missing")
        if caption in " ".join(text_without.split()):
            failures.append("screenshots: the caption of a missing picture was kept")
    print("screenshots: checked")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
