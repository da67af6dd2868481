#!/usr/bin/env python3
"""Serves the web site folder on 127.0.0.1, handing out the gzip-compressed
copy of a file when the browser accepts it, and answering a revalidation of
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


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        packed = path + ".gz"
        use_gzip = "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(packed)
        body = open(packed if use_gzip else path, "rb")
        stat = os.fstat(body.fileno())
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-gz" if use_gzip else "")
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
        if use_gzip:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        # Revalidated on every visit; the service worker keeps the copies for offline use.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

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
