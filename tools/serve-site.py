#!/usr/bin/env python3
"""Serves the site's folder over HTTP, with the types a browser insists on
for WebAssembly and ES modules: on 127.0.0.1 for trying it and for its tests,
or with --lan on every address of this computer, for a class on the same
network. Only the site's own files are served: no folder listings, and no
symbolic link that leads out of the folder.

usage: serve-site.py FOLDER [PORT] [--lan]    (PORT 0: any free port; default 8080)
"""
import errno
import functools
import http.server
import os
import socket
import subprocess
import sys

NAME = "serve-site"


class Handler(http.server.SimpleHTTPRequestHandler):
    # Headers and body go out in separate writes; without this, the second
    # small write waits for the first one's delayed acknowledgement (40 ms
    # on Linux), as no real web server lets it.
    disable_nagle_algorithm = True

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".md": "text/markdown; charset=utf-8",
    }

    def send_head(self):
        # A path that leaves the site, through ".." or a symbolic link, is
        # answered as a file that is not there.
        root = os.path.realpath(self.directory)
        real = os.path.realpath(self.translate_path(self.path))
        if real != root and not real.startswith(root + os.sep):
            self.send_error(404, "File not found")
            return None
        return super().send_head()

    def list_directory(self, path):
        self.send_error(404, "File not found")
        return None

    def log_message(self, format, *args):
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


def main(arguments):
    lan = "--lan" in arguments
    rest = [a for a in arguments if a != "--lan"]
    if len(rest) not in (1, 2) or any(a.startswith("-") and a != "--lan" for a in rest):
        print(__doc__, file=sys.stderr)
        return 2
    folder = rest[0]
    if not os.path.isdir(folder):
        return refuse(f"there is no folder {folder} to serve: build the site first with bash tools/web.sh build")
    text = rest[1] if len(rest) == 2 else "8080"
    if not text.isdigit() or int(text) > 65535:
        return refuse(f"the port must be a whole number from 1 to 65535 (or 0 for any free one), not {text!r}")
    port = int(text)
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("" if lan else "127.0.0.1", port), handler)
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
