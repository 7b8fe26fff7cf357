#!/usr/bin/env python3
"""Reads built binaries with readelf and checks that each is hardened:
position-independent, full RELRO (a read-only relocation segment and
immediate binding), a stack protector, _FORTIFY_SOURCE's checked functions,
a stack that cannot execute, and no library search path of its own (an
empty entry in one is the current directory).

usage: check_hardening.py BINARY..."""
import re
import subprocess
import sys

from tovalesk_test import Checks


def readelf(*flags, binary):
    return subprocess.run(["readelf", "-W", *flags, binary], capture_output=True, text=True, check=True).stdout


check = Checks()
for binary in sys.argv[1:]:
    header = readelf("-h", binary=binary)
    segments = readelf("-l", binary=binary)
    dynamic = readelf("-d", binary=binary)
    symbols = readelf("--dyn-syms", binary=binary)
    stack = re.search(r"GNU_STACK\s+(?:\S+\s+){5}(\S+)", segments)
    results = {
        "position-independent executable": "DYN (Position-Independent Executable" in header,
        "read-only relocations": "GNU_RELRO" in segments,
        "immediate binding": re.search(r"\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW", dynamic) is not None,
        "stack protector": "__stack_chk_fail" in symbols,
        # A binary that calls none of these has nothing for _FORTIFY_SOURCE to check.
        "fortified functions": re.search(r"__\w+_chk@", symbols) is not None
        or re.search(r"\b(v?s?n?printf|fprintf|strn?cpy|strn?cat|fgets|read|gets)@", symbols) is None,
        "no executable stack": stack is not None and "E" not in stack.group(1),
        "no RPATH or RUNPATH": re.search(r"\((RPATH|RUNPATH)\)", dynamic) is None,
    }
    for name, ok in results.items():
        check(f"{binary}: {name}", ok)
check.finish()
