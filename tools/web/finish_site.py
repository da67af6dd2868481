#!/usr/bin/env python3
"""Finishes the web site folder: gives the service worker the list of the
site's files and names its cache after their content, so that a new build
replaces the old cache, and
stores a gzip-compressed copy beside every file worth compressing, for the
server to hand out.

    tools/web/finish_site.py SITE_DIR
"""

import gzip
import hashlib
import json
import os
import sys

COMPRESSED = (".html", ".js", ".wasm", ".webmanifest", ".json", ".png", ".ogg", ".wav", ".xml")


def main():
    site = sys.argv[1]
    files = sorted(os.path.join(d, f) for d, _, names in os.walk(site) for f in names
                   if not f.endswith(".gz"))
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
        if not path.endswith(COMPRESSED):
            continue
        with open(path, "rb") as f:
            data = f.read()
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        if len(packed) < len(data) * 0.95:
            with open(path + ".gz", "wb") as f:
                f.write(packed)
        elif os.path.exists(path + ".gz"):
            os.remove(path + ".gz")


if __name__ == "__main__":
    main()
