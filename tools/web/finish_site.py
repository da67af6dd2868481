#!/usr/bin/env python3
"""Finishes the web site folder: gives the service worker the list of the
site's files and names its cache after their content, so that a new build
replaces the old cache, gives the page the sizes of the files (for its
progress bar) and those of its WebP pictures (for the atlases it puts
together from two), and the values NAME=VALUE for its @NAME@ marks, and
stores a Brotli- and a gzip-compressed copy beside every file worth
compressing, for the server to hand out (Brotli where the browser takes it;
the `brotli` command of the package of that name).

    tools/web/finish_site.py SITE_DIR [NAME=VALUE...]
"""

import gzip
import hashlib
import json
import os
import subprocess
import sys

COMPRESSED = (".html", ".js", ".wasm", ".webmanifest", ".json", ".png", ".ogg", ".wav", ".xml")


def main():
    site = sys.argv[1]
    files = sorted(os.path.join(d, f) for d, _, names in os.walk(site) for f in names
                   if not f.endswith((".gz", ".br")))
    page = os.path.join(site, "index.html")
    with open(page, encoding="utf-8") as f:
        text = f.read()
    sizes = {os.path.relpath(p, site): os.path.getsize(p) for p in files if p != page}
    text = text.replace("@SIZES@", json.dumps(sizes, sort_keys=True))
    pictures = {os.path.relpath(p, site): webp_size(p) for p in files}
    text = text.replace("@PICTURE_SIZES@", json.dumps({k: v for k, v in pictures.items() if v}, sort_keys=True))
    for definition in sys.argv[2:]:
        name, value = definition.split("=", 1)
        text = text.replace("@%s@" % name, value)
    with open(page, "w", encoding="utf-8") as f:
        f.write(text)
    digest = hashlib.sha256()
    for path in files:
        if os.path.basename(path) != "sw.js":
            with open(path, "rb") as f:
                digest.update(f.read())
    worker = os.path.join(site, "sw.js")
    with open(worker, encoding="utf-8") as f:
        text = f.read()
    with open(worker, "w", encoding="utf-8") as f:
        names = [os.path.relpath(p, site) for p in files if os.path.basename(p) != "sw.js"]
        f.write(text.replace("@BUILD@", digest.hexdigest()[:12]).replace("@FILES@", json.dumps(names)))
    for path in files:
        if not path.endswith(COMPRESSED) and not is_wave(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        store(path + ".gz", gzip.compress(data, compresslevel=9, mtime=0), len(data))
        store(path + ".br", subprocess.run(["brotli", "--best", "--lgwin=24", "--stdout"], input=data,
                                           stdout=subprocess.PIPE, check=True).stdout, len(data))


def webp_size(path):
    """[width, height] of a WebP file, lossy (with alpha: the extended
    form) or lossless, None for any other file."""
    with open(path, "rb") as f:
        head = f.read(30)
    if head[:4] != b"RIFF" or head[8:12] != b"WEBP":
        return None
    if head[12:16] == b"VP8X":
        return [int.from_bytes(head[24:27], "little") + 1, int.from_bytes(head[27:30], "little") + 1]
    if head[12:16] == b"VP8 " and head[23:26] == b"\x9d\x01\x2a":
        return [int.from_bytes(head[26:28], "little") & 0x3FFF, int.from_bytes(head[28:30], "little") & 0x3FFF]
    if head[12:16] == b"VP8L" and head[20] == 0x2F:
        bits = int.from_bytes(head[21:25], "little")
        return [(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1]
    raise SystemExit("%s: a WebP of a form this tool does not read" % path)


def is_wave(path):
    """Whether the file is a WAV sound (the assets have no extension): it
    compresses by a fifth."""
    with open(path, "rb") as f:
        head = f.read(12)
    return head[:4] == b"RIFF" and head[8:12] == b"WAVE"


def store(path, packed, size):
    """Keeps a compressed copy only where it saves something worth a decoding."""
    if len(packed) < size * 0.95:
        with open(path, "wb") as f:
            f.write(packed)
    elif os.path.exists(path):
        os.remove(path)


if __name__ == "__main__":
    main()
