#!/usr/bin/env python3
"""Serves the site's folder over HTTP, with the types a browser insists on
for WebAssembly and ES modules: on 127.0.0.1 for trying it and for its tests,
or with --lan on every address of this computer, for a class on the same
network. Only the site's own files are served: no folder listings, and no
symbolic link that leads out of the folder.

A class arrives at once: HTTP/1.1 with keep-alive, a listen queue for a
hundred pupils and more, each file compressed where the browser takes it
(the build leaves a .gz beside each text and WebAssembly file), an ETag and
Cache-Control on every answer, so that a reload asks and gets "not
modified", and a few seconds for a request to arrive whole, so that no
connection holds a thread for ever. Nothing a client sends ends in a
traceback on the teacher's terminal.

usage: serve-site.py FOLDER [PORT] [--lan]    (PORT 0: any free port; default 8080)
"""
import email.utils
import errno
import http
import http.server
import os
import posixpath
import resource
import socket
import socketserver
import subprocess
import sys
import threading
import time
import urllib.parse

NAME = "serve-site"
# Seconds a request may take to arrive whole, and a kept-alive connection
# may wait for the next one.
REQUEST_SECONDS = 5
# Connections the kernel keeps waiting while every thread is busy.
LISTEN_QUEUE = 1024
# While the site is rebuilt its folder is swapped for the new one: a file
# looked up in that instant is looked up again, a few times, before it is
# said not to be there.
SWAP_RETRIES = 5
SWAP_WAIT_SECONDS = 0.05

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".md": "text/markdown; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".jpg": "image/jpeg",
    ".jpeg": "image/jpeg",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".webp": "image/webp",
}


class Refused(Exception):
    """A request answered with an error status."""

    def __init__(self, status):
        super().__init__(status)
        self.status = status


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip (named, or as "*"), and
    not with a quality of 0."""
    for part in (header or "").split(","):
        fields = [field.strip() for field in part.split(";")]
        if fields[0].lower() not in ("gzip", "x-gzip", "*"):
            continue
        quality = 1.0
        for field in fields[1:]:
            if field.lower().startswith("q="):
                try:
                    quality = float(field[2:])
                except ValueError:
                    quality = 0.0
        return quality > 0
    return False


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "Tovalesk"
    sys_version = ""
    timeout = REQUEST_SECONDS
    # Headers and body go out in separate writes; without this, the second
    # small write waits for the first one's delayed acknowledgement (40 ms
    # on Linux), as no real web server lets it.
    disable_nagle_algorithm = True
    root = "."

    def handle_one_request(self):
        # From the first byte awaited to the last header read, a request has
        # a few seconds in all: one that trickles in is cut off, too.
        self.server.watch(self.connection)
        try:
            super().handle_one_request()
        finally:
            self.server.unwatch(self.connection)

    def parse_request(self):
        whole = super().parse_request()
        self.server.unwatch(self.connection)
        return whole

    def handle(self):
        # A pupil who reloads mid-transfer, a connection that times out, a
        # client that sends nonsense: the connection is closed, quietly.
        try:
            super().handle()
        except (OSError, ValueError, UnicodeError):
            self.close_connection = True

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        try:
            path, size, mtime, encoding = self.find()
        except Refused as refusal:
            self.refuse(refusal.status)
            return
        kind = TYPES.get(os.path.splitext(self.requested)[1].lower(), "application/octet-stream")
        tag = f'"{size:x}-{mtime:x}{"-gz" if encoding else ""}"'
        fresh = tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        self.send_response_only(304 if fresh else 200)
        self.send_header("Date", self.date_time_string())
        self.send_header("ETag", tag)
        # Asked again each time, answered "not modified" while it is the same.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", email.utils.formatdate(mtime / 1e9, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        if fresh:
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_header("Content-Type", kind)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if not with_body:
            return
        try:
            with open(path, "rb") as source:
                self.wfile.write(source.read())
        except OSError:
            # Gone between its lookup and its reading: the length is already
            # promised, so the connection ends.
            self.close_connection = True

    def find(self):
        """The file for the request: its path, its size and time, and the
        encoding it is sent in."""
        target = urllib.parse.urlsplit(self.path).path
        try:
            name = urllib.parse.unquote(target, errors="strict")
        except UnicodeError:
            raise Refused(400)
        if "\0" in name or not name.startswith("/"):
            raise Refused(400)
        parts = [p for p in posixpath.normpath(name).split("/") if p not in ("", ".")]
        if ".." in parts:
            raise Refused(404)
        if name.endswith("/"):
            # The site's index for the site itself; no other folder is listed.
            if parts:
                raise Refused(404)
            parts = ["index.html"]
        self.requested = parts[-1]
        for attempt in range(SWAP_RETRIES + 1):
            try:
                return self.lookup(parts)
            except FileNotFoundError:
                if attempt == SWAP_RETRIES or os.path.isdir(self.root):
                    raise Refused(404)
                time.sleep(SWAP_WAIT_SECONDS)
        raise Refused(404)

    def lookup(self, parts):
        root = os.path.realpath(self.root)
        if not os.path.isdir(root):
            raise FileNotFoundError(root)
        path = os.path.join(root, *parts)
        real = os.path.realpath(path)
        # A path that leaves the site through a symbolic link is a file that is not there.
        if not real.startswith(root + os.sep):
            raise Refused(404)
        try:
            info = os.stat(real)
        except (OSError, ValueError):
            raise FileNotFoundError(real)
        if not os.path.isfile(real):
            raise Refused(404)
        if accepts_gzip(self.headers.get("Accept-Encoding")):
            try:
                packed = os.stat(real + ".gz")
                if packed.st_mtime_ns >= info.st_mtime_ns:
                    return real + ".gz", packed.st_size, info.st_mtime_ns, "gzip"
            except OSError:
                pass
        return real, info.st_size, info.st_mtime_ns, None

    def refuse(self, status):
        text = http.HTTPStatus(status).phrase.encode()
        try:
            self.send_response_only(status)
            self.send_header("Date", self.date_time_string())
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(text)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(text)
        except OSError:
            self.close_connection = True

    def send_error(self, code, message=None, explain=None):
        # The base class's own refusals (a request line it cannot read, a
        # method it does not know) in the same short form.
        self.close_connection = True
        self.refuse(code if code in (400, 404, 405, 408, 413, 414, 431, 501, 505) else 400)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    request_queue_size = LISTEN_QUEUE
    block_on_close = False

    def __init__(self, address, handler):
        super().__init__(address, handler)
        self.deadlines = {}
        self.lock = threading.Lock()
        threading.Thread(target=self.reap, daemon=True).start()

    def watch(self, connection):
        with self.lock:
            self.deadlines[connection] = time.monotonic() + REQUEST_SECONDS

    def unwatch(self, connection):
        with self.lock:
            self.deadlines.pop(connection, None)

    def reap(self):
        """Ends the connections whose request has not arrived in time."""
        while True:
            time.sleep(0.25)
            now = time.monotonic()
            with self.lock:
                late = [c for c, deadline in self.deadlines.items() if deadline < now]
                for connection in late:
                    del self.deadlines[connection]
            for connection in late:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def handle_error(self, request, client_address):
        # Whatever one connection meets is that connection's: nothing on the terminal.
        pass


def refuse(line):
    print(f"{NAME}: {line}", file=sys.stderr)
    return 2


def lan_addresses():
    """This computer's IPv4 addresses other than loopback, as pupils type them."""
    addresses = []
    try:
        listing = subprocess.run(["ip", "-o", "-4", "addr", "show"], capture_output=True, text=True).stdout
        addresses = [line.split()[3].split("/")[0] for line in listing.splitlines() if len(line.split()) > 3]
    except OSError:
        try:
            addresses = socket.gethostbyname_ex(socket.gethostname())[2]
        except OSError:
            pass
    return [a for a in dict.fromkeys(addresses) if not a.startswith("127.")]


def more_open_files():
    """As many open connections as the system lets this user have: a class
    and its browsers' parallel requests, and slow ones among them."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    wanted = hard if hard != resource.RLIM_INFINITY else 65536
    if soft != resource.RLIM_INFINITY and soft < wanted:
        try:
            resource.setrlimit(resource.RLIMIT_NOFILE, (wanted, hard))
        except (ValueError, OSError):
            pass


def main(arguments):
    if any(a in ("-h", "--help") for a in arguments):
        print(__doc__.strip())
        return 0
    lan = "--lan" in arguments
    rest = [a for a in arguments if a != "--lan"]
    unknown = [a for a in rest[1:] if a.startswith("--")]
    if unknown:
        return refuse(f"{unknown[0]} is not an option (there is --lan): usage: serve-site.py FOLDER [PORT] [--lan]")
    if len(rest) not in (1, 2):
        return refuse("give the site's folder and at most a port: usage: serve-site.py FOLDER [PORT] [--lan]")
    folder = rest[0]
    if not os.path.isdir(folder):
        return refuse(f"there is no folder {folder} to serve: build the site first with bash tools/web.sh build")
    text = rest[1] if len(rest) == 2 else "8080"
    if not (text.isascii() and text.isdigit()) or int(text) > 65535:
        return refuse(f"the port must be a whole number from 1 to 65535 (or 0 for any free one), not {text!r}")
    port = int(text)
    more_open_files()
    handler = type("SiteHandler", (Handler,), {"root": folder})
    try:
        server = Server(("" if lan else "127.0.0.1", port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            return refuse(f"port {port} is taken by another program: choose another, as serve {port + 1 if port < 65535 else 8080}")
        if error.errno == errno.EACCES:
            return refuse(f"port {port} needs the administrator (ports below 1024): choose one from 1024 up, as 8080")
        return refuse(f"cannot serve on port {port}: {error.strerror}")
    with server:
        port = server.server_address[1]
        print(f"http://127.0.0.1:{port}/", flush=True)
        if lan:
            addresses = lan_addresses()
            for address in addresses:
                print(f"http://{address}:{port}/", flush=True)
            if not addresses:
                print(f"{NAME}: this computer has no network address besides its own (127.0.0.1)", file=sys.stderr)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
