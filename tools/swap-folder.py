#!/usr/bin/env python3
"""Puts a newly built folder in the place of the one served, in one step:
the two are exchanged (renameat2 with RENAME_EXCHANGE, where the file system
has it) and the old one, now under the new one's name, is removed. A server
that looks a file up in between finds the old folder or the new one, never
none. Where the exchange is not to be had, the old folder is moved aside and
the new one moved in: a moment without a folder, which the site's server
bridges by looking again.

usage: swap-folder.py NEW PLACE"""
import ctypes
import os
import shutil
import sys

RENAME_EXCHANGE = 2
AT_FDCWD = -100


def exchange(first, second):
    """Whether the two paths were exchanged in one step."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        renameat2 = libc.renameat2
    except (OSError, AttributeError):
        return False
    renameat2.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_uint]
    return renameat2(AT_FDCWD, os.fsencode(first), AT_FDCWD, os.fsencode(second), RENAME_EXCHANGE) == 0


def main(arguments):
    if len(arguments) != 2 or not os.path.isdir(arguments[0]):
        print("usage: swap-folder.py NEW PLACE (NEW a folder)", file=sys.stderr)
        return 2
    new, place = arguments
    if not os.path.isdir(place):
        os.rename(new, place)
    elif exchange(new, place):
        shutil.rmtree(new)
    else:
        old = place + ".old"
        shutil.rmtree(old, ignore_errors=True)
        os.rename(place, old)
        os.rename(new, place)
        shutil.rmtree(old)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
