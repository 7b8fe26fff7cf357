#!/usr/bin/env python3
"""A class on the teacher's server: 30 and 100 pupils, each fetching the
whole site the way a browser does (six kept-alive connections, gzip
accepted), all at the same instant, from `web.sh serve --lan` on loopback,
and beside it Debian's nginx on the same files where it is installed
(gzip_static, keep-alive). For each: the burst's wall time, requests a
second, the 99th percentile of a request's time, and the connection attempts
the kernel dropped (TcpExt ListenDrops); then 1,000 half-sent requests held
open while one more pupil asks for index.html. Rounds alternate the servers;
the figures are medians. Prints JSON.

usage: class_server.py SITE [ROUNDS]"""
import asyncio
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "serve-site.py")
CONNECTIONS_A_PUPIL = 6
PUPILS = (30, 100)


def site_files(site):
    return sorted(name for name in os.listdir(site)
                  if os.path.isfile(os.path.join(site, name)) and not name.endswith(".gz"))


def listen_drops():
    """The kernel's count of connection attempts dropped at a full queue."""
    with open("/proc/net/netstat") as table:
        lines = table.read().splitlines()
    for names, values in zip(lines[::2], lines[1::2]):
        if names.startswith("TcpExt:"):
            row = dict(zip(names.split()[1:], map(int, values.split()[1:])))
            return row.get("ListenDrops", 0)
    return 0


async def fetch_all(port, paths, latencies):
    """One browser connection: its share of the files, one after another."""
    reader, writer = await asyncio.open_connection("127.0.0.1", port)
    try:
        for path in paths:
            started = time.perf_counter()
            writer.write(f"GET /{path} HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip\r\n\r\n".encode())
            await writer.drain()
            length = 0
            while True:
                line = await reader.readline()
                if not line:
                    raise ConnectionError("closed")
                if line in (b"\r\n", b"\n"):
                    break
                name, _, value = line.decode("latin-1").partition(":")
                if name.strip().lower() == "content-length":
                    length = int(value)
            await reader.readexactly(length)
            latencies.append(time.perf_counter() - started)
    finally:
        writer.close()


async def class_burst(port, files, pupils):
    latencies = []
    shares = [files[k::CONNECTIONS_A_PUPIL] for k in range(CONNECTIONS_A_PUPIL)]
    started = time.perf_counter()
    results = await asyncio.gather(*(fetch_all(port, share, latencies)
                                     for _ in range(pupils) for share in shares if share), return_exceptions=True)
    wall = time.perf_counter() - started
    failed = sum(isinstance(r, Exception) for r in results)
    latencies.sort()
    return {"wall_ms": 1000 * wall, "requests_per_s": len(latencies) / wall,
            "p99_ms": 1000 * latencies[min(len(latencies) - 1, int(0.99 * len(latencies)))] if latencies else None,
            "failed_connections": failed}


def half_sent(port, count=1000):
    """Time for one more pupil's index.html while `count` requests hang half-sent."""
    held = []
    try:
        for _ in range(count):
            raw = socket.create_connection(("127.0.0.1", port), timeout=10)
            raw.sendall(b"GET /index.html HTTP/1.1\r\nHost: x\r\n")
            held.append(raw)
        started = time.perf_counter()
        with socket.create_connection(("127.0.0.1", port), timeout=30) as pupil:
            pupil.sendall(b"GET /index.html HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            while pupil.recv(65536):
                pass
        return 1000 * (time.perf_counter() - started)
    except OSError as error:
        return f"failed: {error}"
    finally:
        for raw in held:
            raw.close()


def start_ours(site):
    server = subprocess.Popen([sys.executable, SERVE, site, "0", "--lan"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    port = int(server.stdout.readline().strip().rsplit(":", 1)[1].strip("/"))
    return server, port


def start_nginx(site, work):
    nginx = shutil.which("nginx") or ("/usr/sbin/nginx" if os.path.exists("/usr/sbin/nginx") else None)
    if not nginx:
        return None, None
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    config = os.path.join(work, "nginx.conf")
    with open(config, "w") as out:
        out.write(f"""worker_processes auto; daemon off; pid {work}/nginx.pid; error_log {work}/error.log;
events {{ worker_connections 4096; }}
http {{
  access_log off; sendfile on; keepalive_timeout 65; gzip_static on;
  types {{ text/html html; text/javascript js mjs; application/wasm wasm; image/jpeg jpg; image/png png;
          text/markdown md; }}
  client_body_temp_path {work}; proxy_temp_path {work}; fastcgi_temp_path {work}; uwsgi_temp_path {work};
  scgi_temp_path {work};
  server {{ listen 127.0.0.1:{port} backlog=4096; root {os.path.abspath(site)}; }}
}}
""")
    server = subprocess.Popen([nginx, "-c", config, "-p", work], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return server, port
        except OSError:
            time.sleep(0.05)
    server.terminate()
    return None, None


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    site = arguments[0]
    rounds = int(arguments[1]) if len(arguments) > 1 else 5
    files = site_files(site)
    with tempfile.TemporaryDirectory() as work:
        servers = {"ours": start_ours(site)}
        nginx = start_nginx(site, work)
        if nginx[0]:
            servers["nginx"] = nginx
        figures = {name: {n: [] for n in PUPILS} for name in servers}
        drops = {name: {n: 0 for n in PUPILS} for name in servers}
        try:
            for _ in range(rounds):
                for name, (_, port) in servers.items():
                    for pupils in PUPILS:
                        before = listen_drops()
                        figures[name][pupils].append(asyncio.run(class_burst(port, files, pupils)))
                        drops[name][pupils] += listen_drops() - before
            slow = {name: half_sent(port) for name, (_, port) in servers.items()}
        finally:
            terminal = {}
            for name, (process, _) in servers.items():
                process.terminate()
                process.wait(timeout=10)
                terminal[name] = process.stderr.read()
    out = {"files": len(files), "rounds": rounds}
    for name in servers:
        out[name] = {}
        for pupils in PUPILS:
            runs = figures[name][pupils]
            out[name][f"{pupils}_pupils"] = {
                key: statistics.median(r[key] for r in runs) for key in ("wall_ms", "requests_per_s", "p99_ms")}
            out[name][f"{pupils}_pupils"]["failed_connections"] = sum(r["failed_connections"] for r in runs)
            out[name][f"{pupils}_pupils"]["listen_drops"] = drops[name][pupils]
        out[name]["index_with_1000_half_sent_ms"] = slow[name]
    out["ours"]["terminal"] = terminal["ours"][-500:]
    if "nginx" in out:
        out["ratios_ours_to_nginx"] = {
            f"{pupils}_pupils": {key: out["ours"][f"{pupils}_pupils"][key] / out["nginx"][f"{pupils}_pupils"][key]
                                 for key in ("wall_ms", "requests_per_s", "p99_ms")} for pupils in PUPILS}
    print(json.dumps(out, indent=2))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
