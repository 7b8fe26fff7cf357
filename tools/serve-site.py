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
import asyncio
import email.utils
import errno
import http
import os
import posixpath
import resource
import socket
import stat
import subprocess
import sys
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
# Seconds an answer may take to be sent: a whole site to a pupil on a very
# slow network, and not for ever to one who never reads.
SEND_SECONDS = 300
# The most a request's line and headers may take.
HEAD_LIMIT = 64 * 1024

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


class Site:
    """The site's files as a class asks for them: looked up on every request
    (a rebuilt site is served at once), read from the disk once while they
    stay the same."""

    def __init__(self, root):
        self.root = root
        self.kept = {}
        self.heads = {}

    def read(self, path, info):
        kept = self.kept.get(path)
        if kept and kept[0] == (info.st_mtime_ns, info.st_size):
            return kept[1]
        with open(path, "rb") as source:
            body = source.read()
        self.kept[path] = ((info.st_mtime_ns, info.st_size), body)
        return body

    def lookup(self, parts, gzip_taken):
        """The file's bytes, its ETag and the encoding they are in; raises
        FileNotFoundError where there is none, or a status to answer."""
        root = os.path.realpath(self.root)
        if not os.path.isdir(root):
            raise FileNotFoundError(root)
        real = os.path.realpath(os.path.join(root, *parts))
        # A path that leaves the site through a symbolic link is a file that is not there.
        if not real.startswith(root + os.sep):
            raise Status(404)
        try:
            info = os.stat(real)
        except (OSError, ValueError):
            raise FileNotFoundError(real)
        if stat.S_ISDIR(info.st_mode) and os.path.isfile(os.path.join(real, "index.html")):
            # A folder asked for without its slash: its address is with one.
            raise Status(301)
        if not stat.S_ISREG(info.st_mode):
            raise Status(404)
        if gzip_taken:
            try:
                packed = os.stat(real + ".gz")
                if packed.st_mtime_ns >= info.st_mtime_ns and stat.S_ISREG(packed.st_mode):
                    tag = f'"{info.st_size:x}-{info.st_mtime_ns:x}-gz"'
                    return self.read(real + ".gz", packed), tag, "gzip", info.st_mtime_ns
            except OSError:
                pass
        return self.read(real, info), f'"{info.st_size:x}-{info.st_mtime_ns:x}"', None, info.st_mtime_ns


class Status(Exception):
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


def path_parts(target):
    """The site path a request names, as its parts; a status where it names none."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    try:
        name = urllib.parse.unquote(path, errors="strict")
    except UnicodeError:
        raise Status(400)
    if "\0" in name or not name.startswith("/"):
        raise Status(400)
    parts = [p for p in posixpath.normpath(name).split("/") if p not in ("", ".")]
    if ".." in parts:
        raise Status(404)
    if name.endswith("/"):
        # A folder's index, where it has one; no folder is listed.
        parts.append("index.html")
    return parts


def head_lines(status, fields):
    lines = [f"HTTP/1.1 {status} {http.HTTPStatus(status).phrase}"]
    lines += [f"{name}: {value}" for name, value in fields]
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")


class Dates:
    """The Date header's value, made once a second."""

    second = None
    text = ""

    @classmethod
    def now(cls):
        second = int(time.time())
        if second != cls.second:
            cls.second, cls.text = second, email.utils.formatdate(second, usegmt=True)
        return cls.text


def answer(site, method, target, headers):
    """Status, head (without Date and Connection) and body for one request;
    None where the site's folder is missing for the moment of a swap."""
    try:
        if method not in ("GET", "HEAD"):
            raise Status(405)
        parts = path_parts(target)
        try:
            body, tag, encoding, mtime = site.lookup(parts, accepts_gzip(headers.get("accept-encoding")))
        except FileNotFoundError:
            if os.path.isdir(site.root):
                raise Status(404)
            return None
    except Status as refusal:
        text = http.HTTPStatus(refusal.status).phrase.encode()
        fields = [("Content-Type", "text/plain; charset=utf-8"), ("Content-Length", str(len(text)))]
        if refusal.status == 405:
            fields.append(("Allow", "GET, HEAD"))
        if refusal.status == 301:
            fields.append(("Location", urllib.parse.quote("/" + "/".join(parts) + "/")))
        return refusal.status, head_lines(refusal.status, fields), text
    key = (tag, parts[-1])
    head = site.heads.get(key)
    if head is None:
        fields = [("ETag", tag),
                  # Asked again each time, answered "not modified" while it is the same.
                  ("Cache-Control", "no-cache"),
                  ("Last-Modified", email.utils.formatdate(mtime / 1e9, usegmt=True)), ("Vary", "Accept-Encoding")]
        unchanged = head_lines(304, fields)
        fields.append(("Content-Type", TYPES.get(os.path.splitext(parts[-1])[1].lower(), "application/octet-stream")))
        if encoding:
            fields.append(("Content-Encoding", encoding))
        head = site.heads[key] = (unchanged, head_lines(200, fields + [("Content-Length", str(len(body)))]))
    if tag in [t.strip() for t in headers.get("if-none-match", "").split(",")]:
        return 304, head[0], b""
    return 200, head[1], body


class Connection(asyncio.Protocol):
    """One client's requests, kept alive, until it closes, lets a request
    take more than a few seconds to arrive (or waits longer than that for
    the next), or sends what is not HTTP; whatever it meets, quietly."""

    def __init__(self, site):
        self.site = site
        self.buffer = bytearray()
        self.transport = None
        self.deadline = None
        self.waiting = None  # a request looked up again in a moment

    def connection_made(self, transport):
        self.transport = transport
        # Told when bytes wait to go out and when all have gone: a pupil on a
        # slow network takes its time to read an answer, and the few seconds
        # for the next request start only once it has.
        transport.set_write_buffer_limits(high=0)
        self.arm()

    def pause_writing(self):
        self.arm(SEND_SECONDS)

    def resume_writing(self):
        self.arm()

    def connection_lost(self, error):
        if self.deadline:
            self.deadline.cancel()
        if self.waiting:
            self.waiting.cancel()

    def arm(self, seconds=REQUEST_SECONDS):
        """From the first byte awaited to the last header read, a request has
        a few seconds in all; an answer, while it is being sent, far more."""
        if self.deadline:
            self.deadline.cancel()
        self.deadline = asyncio.get_running_loop().call_later(seconds, self.transport.abort)

    def data_received(self, data):
        self.buffer += data
        self.serve()

    def end(self, status):
        self.transport.write(head_lines(status, [("Content-Length", "0"), ("Connection", "close")]) + b"\r\n")
        self.transport.close()

    def serve(self):
        while self.waiting is None and not self.transport.is_closing():
            end = self.buffer.find(b"\r\n\r\n")
            if end < 0:
                if len(self.buffer) > HEAD_LIMIT:
                    self.end(431)
                return
            raw = bytes(self.buffer[:end]).decode("latin-1")
            del self.buffer[:end + 4]
            lines = raw.split("\r\n")
            words = lines[0].split(" ")
            if len(words) != 3 or not words[2].startswith("HTTP/1."):
                self.end(400)
                return
            headers = {}
            for line in lines[1:]:
                name, colon, value = line.partition(":")
                if colon:
                    headers[name.strip().lower()] = value.strip()
            if headers.get("content-length", "0") != "0" or "transfer-encoding" in headers:
                # A request with a body is none a site's reader sends.
                self.end(413)
                return
            self.respond(words, headers, SWAP_RETRIES)

    def respond(self, words, headers, retries):
        self.waiting = None
        method, target, version = words
        done = answer(self.site, method, target, headers)
        if done is None:
            if retries > 0:
                # While the site is rebuilt its folder is swapped for the new
                # one: a file looked up in that instant is looked up again.
                self.waiting = asyncio.get_running_loop().call_later(
                    SWAP_WAIT_SECONDS, self.respond, words, headers, retries - 1)
                return
            done = 404, head_lines(404, [("Content-Length", "0")]), b""
        status, head, body = done
        asked = headers.get("connection", "").lower()
        keep = asked != "close" and (version == "HTTP/1.1" or asked == "keep-alive")
        self.transport.write(head + f"Date: {Dates.now()}\r\nConnection: {'keep-alive' if keep else 'close'}\r\n\r\n"
                             .encode() + (b"" if method == "HEAD" or status == 304 else body))
        if not keep:
            self.transport.close()
            return
        if self.transport.get_write_buffer_size() == 0:
            self.arm()
        # An answer that waited for a swap: the requests that came after it
        # are served now, where serve() left them.
        if self.waiting is None and retries < SWAP_RETRIES:
            self.serve()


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
    site = Site(folder)
    loop = asyncio.new_event_loop()
    # Whatever one connection meets is that connection's: nothing on the terminal.
    loop.set_exception_handler(lambda loop, context: None)
    try:
        server = loop.run_until_complete(loop.create_server(
            lambda: Connection(site), "0.0.0.0" if lan else "127.0.0.1", port, backlog=LISTEN_QUEUE,
            reuse_address=True))
    except OSError as error:
        loop.close()
        if error.errno == errno.EADDRINUSE:
            return refuse(f"port {port} is taken by another program: choose another, as serve {port + 1 if port < 65535 else 8080}")
        if error.errno == errno.EACCES:
            return refuse(f"port {port} needs the administrator (ports below 1024): choose one from 1024 up, as 8080")
        return refuse(f"cannot serve on port {port}: {error.strerror}")
    port = server.sockets[0].getsockname()[1]
    print(f"http://127.0.0.1:{port}/", flush=True)
    if lan:
        addresses = lan_addresses()
        for address in addresses:
            print(f"http://{address}:{port}/", flush=True)
        if not addresses:
            print(f"{NAME}: this computer has no network address besides its own (127.0.0.1)", file=sys.stderr)
    try:
        loop.run_until_complete(server.serve_forever())
    except (KeyboardInterrupt, asyncio.CancelledError):
        pass
    finally:
        server.close()
        loop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
