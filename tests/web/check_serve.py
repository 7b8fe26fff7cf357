#!/usr/bin/env python3
"""tools/serve-site.py, as `bash tools/web.sh serve` runs it: the site's files
with the types browsers insist on; no listing and no way out of the folder;
a bad, taken or privileged port and a missing site each one line and status
2. On loopback only, --lan included (it listens on every address, loopback
among them).

usage: check_serve.py SERVE_SITE"""
import os
import socket
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

from tovalesk_test import Checks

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


with tempfile.TemporaryDirectory() as scratch:
    site = os.path.join(scratch, "site")
    os.makedirs(os.path.join(site, "sub"))
    for name, body in (("index.html", b"<!DOCTYPE html>"), ("tovalesk-engine.wasm", b"\0asm"), ("sub/x.txt", b"x")):
        open(os.path.join(site, name), "wb").write(body)
    open(os.path.join(scratch, "secret.txt"), "w").write("not the site's")
    os.symlink(os.path.join(scratch, "secret.txt"), os.path.join(site, "out.txt"))
    os.symlink(scratch, os.path.join(site, "up"))

    for flags in ([], ["--lan"]):
        server = subprocess.Popen([sys.executable, SERVE, site, "0", *flags], stdout=subprocess.PIPE, text=True)
        try:
            base = server.stdout.readline().strip()
            what = "with --lan" if flags else "on loopback"
            check(f"{what}: says its loopback address first", base.startswith("http://127.0.0.1:"), base)
            status, kind, body = fetch(base + "tovalesk-engine.wasm")
            check(f"{what}: a site file, as application/wasm", (status, kind, body) == (200, "application/wasm", b"\0asm"),
                  (status, kind))
            check(f"{what}: the index", fetch(base)[0] == 200)
            for path in ("sub/", "out.txt", "up/secret.txt", "../secret.txt", "%2e%2e/secret.txt"):
                check(f"{what}: {path} is not there (404)", fetch(base + path)[0] == 404, fetch(base + path)[0])
        finally:
            server.terminate()
            server.wait(timeout=10)

    taken = socket.socket()
    taken.bind(("127.0.0.1", 0))
    taken.listen()
    port = str(taken.getsockname()[1])
    cases = [("a port that is text", [site, "eighty"], "the port must be a whole number"),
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
