#!/usr/bin/env python3
"""Compiles the program file's resource script with the Windows resource
compiler of MinGW-w64 (where it is present) and reads the compiled record
back: the fixed version 1,0,0,10 of an application, the string table
040904B0 with its six keys and values and the maker's entries, the
translation, and the 32 x 32 icon in 256 colours.

usage: check_version_record.py RESOURCES_DIR"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
resources = sys.argv[1]
windres = shutil.which("x86_64-w64-mingw32-windres")
headers = "/usr/share/mingw-w64/include"
if not windres or not os.path.isfile(os.path.join(headers, "winver.h")):
    print("the MinGW-w64 resource compiler or its headers are missing: skipped")
    sys.exit(SKIP)

with tempfile.TemporaryDirectory() as work:
    compiled = os.path.join(work, "tovalesk.res")
    # The machine's own preprocessor stands in for MinGW's compiler, told it
    # is preprocessing for Windows.
    subprocess.run([windres, "--preprocessor=cpp", f"--preprocessor-arg=-I{headers}", "--preprocessor-arg=-D_WIN32",
                    "--preprocessor-arg=-DRC_INVOKED",
                    "-I", resources, "-O", "res", "-i", os.path.join(resources, "tovalesk.rc"), "-o", compiled],
                   check=True)
    data = open(compiled, "rb").read()


def read_id(blob, at):
    """A resource type or name: 0xFFFF and a number, or a UTF-16 string."""
    if struct.unpack_from("<H", blob, at)[0] == 0xFFFF:
        return struct.unpack_from("<H", blob, at + 2)[0], at + 4
    end = at
    while struct.unpack_from("<H", blob, end)[0] != 0:
        end += 2
    return blob[at:end].decode("utf-16-le"), end + 2


resources_found = {}
at = 0
while at < len(data):
    size, header = struct.unpack_from("<II", data, at)
    kind, after = read_id(data, at + 8)
    name, _ = read_id(data, after)
    resources_found.setdefault(kind, []).append(data[at + header:at + header + size])
    at = (at + header + size + 3) & ~3


def align(n):
    return (n + 3) & ~3


def block(blob, at):
    """One block of a version record: key, value, children."""
    length, value_length, text = struct.unpack_from("<HHH", blob, at)
    end = at + 6
    while struct.unpack_from("<H", blob, end)[0] != 0:
        end += 2
    key = blob[at + 6:end].decode("utf-16-le")
    value_at = align(end + 2)
    value_size = value_length * 2 if text else value_length
    value = blob[value_at:value_at + value_size]
    if text:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], align(value_at + value_size)
    while child < at + length:
        item = block(blob, child)
        children.append(item)
        child = align(child + struct.unpack_from("<H", blob, child)[0])
    return key, value, children


results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + str(detail) if detail else ''}")


RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
check("one version record", len(resources_found.get(RT_VERSION, [])) == 1)
key, fixed, children = block(resources_found[RT_VERSION][0], 0)
check("its key is VS_VERSION_INFO", key == "VS_VERSION_INFO")
(signature, _, file_ms, file_ls, product_ms, product_ls, _, _, _, file_type) = struct.unpack_from("<10I", fixed)
check("the fixed part is signed", signature == 0xFEEF04BD, hex(signature))
check("file version 1,0,0,10", (file_ms, file_ls) == (0x00010000, 0x0000000A), (hex(file_ms), hex(file_ls)))
check("product version 1,0,0,10", (product_ms, product_ls) == (0x00010000, 0x0000000A))
check("the file type is an application", file_type == 1, file_type)
strings = {c[0]: c for c in children}
tables = strings.get("StringFileInfo", (None, None, []))[2]
check("one string table, 040904B0", [t[0] for t in tables] == ["040904B0"], [t[0] for t in tables])
entries = {k: v for k, v, _ in tables[0][2]} if tables else {}
expected = {"FileVersion": "1.00.0010", "ProductVersion": "1.00.0010", "FileDescription": "Tovalesk",
            "ProductName": "Tovalesk", "InternalName": "Tovalesk", "OriginalFilename": "Tovalesk.exe"}
for name, value in expected.items():
    check(f"{name} is {value}", entries.get(name) == value, entries.get(name))
makers = set(entries) - set(expected)
check("three more entries name the maker", len(makers) == 3 and all("Tovalesk" in entries[m] for m in makers),
      sorted(makers))
translation = strings.get("VarFileInfo", (None, None, []))[2]
check("the translation is U.S. English, Unicode",
      translation and struct.unpack("<HH", translation[0][1]) == (0x0409, 1200))
groups = resources_found.get(RT_GROUP_ICON, [])
if groups:
    width, height, colours, _, _, bits = struct.unpack_from("<BBBBHH", groups[0], 6)
    check("the icon is 32 x 32 in 256 colours", (width, height, colours, bits) == (32, 32, 0, 8),
          (width, height, colours, bits))
else:
    check("the icon is in the record", False)
print(f"{results.count(True)} passed, {results.count(False)} failed")
sys.exit(0 if all(results) else 1)
