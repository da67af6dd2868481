#!/usr/bin/env python3
"""Serves the web site folder on 127.0.0.1, handing out the Brotli- or
gzip-compressed copy of a file when the browser accepts it (Brotli first:
the program is a fifth smaller in it), and answering a revalidation of
an unchanged file with 304 (as any static host does), so that the browser's
second request for a file it has costs no download.

    tools/web/serve.py SITE_DIR [PORT]
"""

import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".webmanifest": "application/manifest+json", ".png": "image/png", ".json": "application/json",
         ".ogg": "audio/ogg", ".wav": "audio/wav", ".xml": "text/xml"}

# The compressed copies tools/web/finish_site.py stores, in order of preference.
ENCODINGS = {"br": ".br", "gzip": ".gz"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        encoding = self.encoding_for(path)
        body = open(path + ENCODINGS[encoding] if encoding else path, "rb")
        stat = os.fstat(body.fileno())
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + encoding if encoding else "")
        if tag in self.headers.get("If-None-Match", ""):
            body.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return None
        size = stat.st_size
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        # Revalidated on every visit; the service worker keeps the copies for offline use.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    def encoding_for(self, path):
        """The first of the compressed copies that the browser accepts, if any."""
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS.items():
            if encoding in accepted and os.path.isfile(path + suffix):
                return encoding
        return None

    def log_message(self, *args):
        pass


def main():
    site = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8613
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
    print("Mahjong is served at http://127.0.0.1:%d/ (Ctrl+C stops)" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
