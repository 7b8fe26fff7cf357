#!/usr/bin/env python3
"""Draws the program's icon, 32 x 32 pixels in 256 colours, and writes it as
resources/tovalesk.ico (8 bits per pixel), resources/tovalesk.png (indexed
colour) and resources/tovalesk.xpm (the window's own copy: Qt reads XPM
without consulting any image plugin). The picture: a framed photograph, warm brown, that a cooler second
photograph covers from two opposite corners towards the middle."""
import struct
import zlib
from pathlib import Path

SIZE = 32
OUT = Path(__file__).resolve().parent.parent / "resources"


def pixel(x, y):
    if x in (0, SIZE - 1) or y in (0, SIZE - 1):
        return (40, 40, 110)  # the frame, dark blue
    if x in (1, SIZE - 2) or y in (1, SIZE - 2):
        return (192, 192, 255)  # the window's light blue
    u, v = (x - 2) / 27, (y - 2) / 27
    # The second picture: two rectangles grown from the top-left and the
    # bottom-right corners, cool grey-blue with a soft gradient.
    if (u < 0.45 and v < 0.42) or (u > 0.55 and v > 0.58):
        shade = int(40 * (u + v) / 2)
        return (90 + shade, 120 + shade, 160 + shade)
    # The base picture: a warm gradient like a cup of coffee.
    shade = int(60 * v)
    return (200 - shade, 140 - shade, 80 - shade // 2)


pixels = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
palette = sorted({p for row in pixels for p in row})
assert len(palette) <= 256
palette += [(0, 0, 0)] * (256 - len(palette))
index = {p: i for i, p in enumerate(palette)}


def png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(index[p] for p in row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(p) for p in palette)) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico():
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, 0, 0, 0, 256, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor = b"".join(bytes(index[p] for p in row) for row in reversed(pixels))
    mask = bytes(4 * SIZE)  # fully opaque, 4 bytes a row
    image = header + colours + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 22)
    return directory + image


def xpm():
    used = sorted({p for row in pixels for p in row})
    chars = "".join(chr(c) for c in range(35, 127) if chr(c) not in '"\\')
    code = {p: chars[i // len(chars)] + chars[i % len(chars)] for i, p in enumerate(used)}
    lines = [f"{SIZE} {SIZE} {len(used)} 2"]
    lines += [f"{code[p]} c #{p[0]:02X}{p[1]:02X}{p[2]:02X}" for p in used]
    lines += ["".join(code[p] for p in row) for row in pixels]
    body = ",\n".join('"' + line + '"' for line in lines)
    return ("/* XPM */\n// The program's icon, drawn by tools/make-icon.py.\n"
            "static const char* const tovalesk_xpm[] = {\n" + body + "};\n")


(OUT / "tovalesk.png").write_bytes(png())
(OUT / "tovalesk.xpm").write_text(xpm())
(OUT / "tovalesk.ico").write_bytes(ico())
