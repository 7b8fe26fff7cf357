#!/usr/bin/env python3
"""Compiles the program file's resource script with the Windows resource
compiler of MinGW-w64 (where it is present), reads the compiled record back
as text with the same compiler (windres -O rc), and checks it: the fixed
version of an application, the string table 040904B0 with its six keys and
values and the maker's entries, the translation, and the 32 x 32 icon in 256
colours.

usage: check_version_record.py VERSION_RECORD.rc"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from tovalesk_test import Checks

SKIP = 77
record = sys.argv[1]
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
                    "--preprocessor-arg=-DRC_INVOKED", "-O", "res", "-i", record, "-o", compiled], check=True)
    text = subprocess.run([windres, "-J", "res", "-O", "rc", "-i", compiled], capture_output=True, text=True,
                          check=True).stdout

check = Checks()
versions = re.findall(r"^\d+ VERSIONINFO$", text, re.MULTILINE)
check("one version record", len(versions) == 1, versions)
fixed = lambda key: (re.search(rf"^\s*{key}\s+(.+)$", text, re.MULTILINE) or [None, None])[1]
check("file version 1,0,0,10", fixed("FILEVERSION") == "1, 0, 0, 10", fixed("FILEVERSION"))
check("product version 1,0,0,10", fixed("PRODUCTVERSION") == "1, 0, 0, 10", fixed("PRODUCTVERSION"))
check("the file type is an application", fixed("FILETYPE") == "0x1", fixed("FILETYPE"))
tables = re.findall(r'BLOCK "StringFileInfo"\s+BEGIN\s+BLOCK "([0-9A-Fa-f]+)"', text)
check("one string table, 040904B0", tables == ["040904B0"], tables)
entries = dict(re.findall(r'VALUE "(\w+)", "([^"]*)"', text))
expected = {"FileVersion": "1.00.0010", "ProductVersion": "1.00.0010", "FileDescription": "Tovalesk",
            "ProductName": "Tovalesk", "InternalName": "Tovalesk", "OriginalFilename": "Tovalesk.exe"}
for name, value in expected.items():
    check(f"{name} is {value}", entries.get(name) == value, entries.get(name))
makers = set(entries) - set(expected)
check("three more entries name the maker", len(makers) == 3 and all("Tovalesk" in entries[m] for m in makers),
      sorted(makers))
check("the translation is U.S. English, Unicode", re.search(r'VALUE "Translation", 0x409, 1200', text) is not None)
# A group icon lists each image as "width height colours pad", planes, bits.
icons = re.findall(r'"\\(\d{3})\\(\d{3})\\(\d{3})\\(\d{3})", (\d+), (\d+),', text)
sizes = [(int(w, 8), int(h, 8), int(c, 8), int(bits)) for w, h, c, _, _, bits in icons]
check("the icon is 32 x 32 in 256 colours", sizes == [(32, 32, 0, 8)], sizes)
check.finish()
