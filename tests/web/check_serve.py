#!/usr/bin/env python3
"""tools/serve-site.py, as `bash tools/web.sh serve` runs it: the site's files
with the types browsers insist on; no listing and no way out of the folder;
compressed where the client takes it, with an ETag, Cache-Control and "not
modified"; HTTP/1.1 kept alive; crafted paths answered 400 or 404; a class of
half-sent requests cut off while a pupil is still served; the site swapped
for a new build with no file missing; and nothing of it on the terminal. A
bad, taken or privileged port and a missing site each one line and status
2. On loopback only, --lan included (it listens on every address, loopback
among them).

usage: check_serve.py SERVE_SITE"""
import gzip
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.request

from tovalesk_test import Checks, wait_for

SERVE = sys.argv[1]
check = Checks()


def serve(*arguments):
    return subprocess.run([sys.executable, SERVE, *arguments], capture_output=True, text=True, timeout=20)


def fetch(url):
    try:
        with urllib.request.urlopen(url, timeout=10) as answer:
            return answer.status, answer.headers.get("Content-Type"), answer.read()
    except urllib.error.HTTPError as error:
        return error.code, None, b""


def start(site, *flags):
    """The server on any free port: the process and its address."""
    server = subprocess.Popen([sys.executable, SERVE, site, "0", *flags], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def stop(server):
    """Ends the server; what it wrote on its terminal."""
    server.terminate()
    server.wait(timeout=10)
    return server.stderr.read()


with tempfile.TemporaryDirectory() as scratch:
    site = os.path.join(scratch, "site")
    os.makedirs(os.path.join(site, "sub"))
    for name, body in (("index.html", b"<!DOCTYPE html>"), ("tovalesk-engine.wasm", b"\0asm"), ("sub/x.txt", b"x")):
        open(os.path.join(site, name), "wb").write(body)
    open(os.path.join(scratch, "secret.txt"), "w").write("not the site's")
    os.symlink(os.path.join(scratch, "secret.txt"), os.path.join(site, "out.txt"))
    os.symlink(scratch, os.path.join(site, "up"))

    for flags in ([], ["--lan"]):
        server, base = start(site, *flags)
        try:
            what = "with --lan" if flags else "on loopback"
            check(f"{what}: says its loopback address first", base.startswith("http://127.0.0.1:"), base)
            status, kind, body = fetch(base + "tovalesk-engine.wasm")
            check(f"{what}: a site file, as application/wasm", (status, kind, body) == (200, "application/wasm", b"\0asm"),
                  (status, kind))
            check(f"{what}: the index", fetch(base)[0] == 200)
            for path in ("sub/", "out.txt", "up/secret.txt", "../secret.txt", "%2e%2e/secret.txt"):
                check(f"{what}: {path} is not there (404)", fetch(base + path)[0] == 404, fetch(base + path)[0])
        finally:
            stop(server)

    # What a class's browsers ask for, on one kept-alive connection.
    engine = os.urandom(3000) * 20
    with open(os.path.join(site, "tovalesk-engine.wasm"), "wb") as out:
        out.write(engine)
    with gzip.open(os.path.join(site, "tovalesk-engine.wasm.gz"), "wb") as out:
        out.write(engine)
    server, base = start(site)
    port = int(base.rsplit(":", 1)[1].strip("/"))
    try:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        connection.request("GET", "/tovalesk-engine.wasm", headers={"Accept-Encoding": "gzip, deflate, br"})
        answer = connection.getresponse()
        packed = answer.read()
        check("gzip where the client takes it: the .gz beside the file, that unpacks to the file",
              answer.status == 200 and answer.getheader("Content-Encoding") == "gzip" and
              answer.getheader("Content-Type") == "application/wasm" and gzip.decompress(packed) == engine,
              answer.getheader("Content-Encoding"))
        tag = answer.getheader("ETag")
        check("an ETag and Cache-Control on the answer, HTTP/1.1", tag and answer.getheader("Cache-Control") and
              answer.version == 11, (tag, answer.getheader("Cache-Control"), answer.version))
        connection.request("GET", "/tovalesk-engine.wasm", headers={"Accept-Encoding": "gzip", "If-None-Match": tag})
        answer = connection.getresponse()
        check("asked again with its ETag, on the same connection: 304, no body",
              answer.status == 304 and answer.read() == b"", answer.status)
        connection.request("GET", "/tovalesk-engine.wasm", headers={"Accept-Encoding": "gzip;q=0, identity"})
        answer = connection.getresponse()
        check("not taken (q=0): the file itself", answer.getheader("Content-Encoding") is None and
              answer.read() == engine)
        connection.request("HEAD", "/index.html")
        answer = connection.getresponse()
        check("HEAD: the headers alone", answer.status == 200 and answer.read() == b"" and
              answer.getheader("Content-Length") == str(len(b"<!DOCTYPE html>")))
        connection.close()

        # Crafted or broken requests: a status, never a traceback.
        os.makedirs(os.path.join(site, "class"), exist_ok=True)
        with open(os.path.join(site, "class", "index.html"), "w") as out:
            out.write("a folder's own page")
        check("a folder with its own index.html: that page", fetch(base + "class/")[:3:2] == (200, b"a folder's own page"))
        for path, status in (("/index.html%00.png", 400), ("/%ed%a0%80", 400), ("/%ff", 400), ("/a/../../x", 404),
                             ("/sub/x.txt/", 404), ("/class", 301)):
            raw = socket.create_connection(("127.0.0.1", port), timeout=10)
            raw.sendall(f"GET {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
            line = raw.makefile("rb").readline().decode()
            raw.close()
            check(f"{path}: {status}", line.startswith(f"HTTP/1.1 {status}"), line.strip())
        for garbage in (b"\x00\xff\r\n\r\n", b"GET / HTTP/9.9\r\n\r\n", b"GET " + b"a" * 70000 + b"\r\n\r\n"):
            raw = socket.create_connection(("127.0.0.1", port), timeout=10)
            raw.sendall(garbage)
            raw.recv(100)
            raw.close()
        # A pupil who reloads in the middle of a transfer.
        raw = socket.create_connection(("127.0.0.1", port), timeout=10)
        raw.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
        raw.sendall(b"GET /tovalesk-engine.wasm HTTP/1.1\r\nHost: x\r\n\r\n")
        raw.close()

        # A class of half-sent requests: each is cut off after a few seconds,
        # and meanwhile a pupil's request is answered.
        held = []
        for _ in range(300):
            raw = socket.create_connection(("127.0.0.1", port), timeout=30)
            raw.sendall(b"GET /index.html HTTP/1.1\r\nHost: x\r\n")
            held.append(raw)
        check("300 half-sent requests held open: a pupil still gets the index", fetch(base + "index.html")[0] == 200)

        def closed(connection):
            try:
                return connection.recv(1) == b""
            except OSError:
                return True
        check("and each half-sent request is cut off by the server", all(closed(raw) for raw in held))
        for raw in held:
            raw.close()
    finally:
        said = stop(server)
    check("nothing of it on the terminal", said == "", said[-300:])

    # A new build swapped in while a class keeps asking: no file is missing.
    server, base = start(site)
    swapper = os.path.join(os.path.dirname(SERVE), "swap-folder.py")
    missing = []
    answered = [0]
    done = threading.Event()

    def ask():
        while not done.is_set():
            status = fetch(base + "index.html")[0]
            answered[0] += 1
            if status != 200:
                missing.append(status)
    askers = [threading.Thread(target=ask) for _ in range(4)]
    for asker in askers:
        asker.start()
    try:
        for build in range(60):
            new = site + ".new"
            os.makedirs(new)
            with open(os.path.join(new, "index.html"), "w") as out:
                out.write(f"build {build}")
            swapped = subprocess.run([sys.executable, swapper, new, site], capture_output=True, text=True)
            if swapped.returncode != 0:
                missing.append(swapped.stderr)
                break
    finally:
        done.set()
        for asker in askers:
            asker.join()
        stop(server)
    check("60 new builds swapped in under a class's requests: no request missed its file",
          not missing and answered[0] > 60, (answered[0], missing[:3]))

    taken = socket.socket()
    taken.bind(("127.0.0.1", 0))
    taken.listen()
    port = str(taken.getsockname()[1])
    os.makedirs(os.path.join(site, "sub"), exist_ok=True)
    cases = [("a port that is text", [site, "eighty"], "the port must be a whole number"),
             ("a port of other digits", [site, "²"], "the port must be a whole number"),
             ("a negative port", [site, "-1"], "the port must be a whole number"),
             ("an option that is not one", [site, "--fast"], "--fast is not an option"),
             ("a port past 65535", [site, "99999"], "the port must be a whole number"),
             ("a taken port", [site, port], f"port {port} is taken by another program"),
             ("a missing site", [os.path.join(scratch, "none"), "0"], "there is no folder")]
    if os.geteuid() != 0:
        cases.append(("a privileged port", [site, "80"], "port 80 needs the administrator"))
    for name, arguments, says in cases:
        done = serve(*arguments)
        lines = done.stderr.strip().splitlines()
        check(f"{name}: status 2 and one line, no traceback",
              done.returncode == 2 and len(lines) == 1 and says in lines[0], done.stderr.strip())
    taken.close()
check.finish()
