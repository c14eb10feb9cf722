"""A static host for the web edition's benchmarks and its first-visit test that does what a
configured production host does: it sends a file's brotli or gzip copy from beside it when the
browser accepts that encoding, .wasm as application/wasm, and revalidation headers. It notes each
answer it sends (path, status, bytes of body) in its `served` list."""

import functools
import http.server
import os
import threading


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                with open(path + suffix, "rb") as copy:
                    body = copy.read()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Cache-Control", "no-cache")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.body = body
                return None
        return super().send_head()

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword.lower() == "content-length":
            self.length = int(value)
        super().send_header(keyword, value)

    def do_GET(self):
        self.body = None
        self.status, self.length = None, 0
        stream = self.send_head()
        if self.body is not None:
            self.wfile.write(self.body)
        elif stream:
            try:
                self.copyfile(stream, self.wfile)
            finally:
                stream.close()
        self.server.served.append((self.path.split("?")[0], self.status, self.length))


class QuietServer(http.server.ThreadingHTTPServer):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.served = []

    def handle_error(self, request, client_address):
        pass  # a browser that goes on to another page drops its requests


def serve(directory):
    """Serves `directory` on 127.0.0.1 from a thread; gives the server and its address."""
    handler = functools.partial(PrecompressedHandler, directory=str(directory))
    server = QuietServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"
